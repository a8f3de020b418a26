#pragma once

#include <functional>
#include <vector>

#include "data/master/QvMMultiItem.h"
#include "data/owned/QvOPresent.h"
#include "net/ResultCode.h"

/// The present box.
class QvApiPresent {
public:
    using Presents = RecordList<QvOPresent>;
    using ReceiveCallback = std::function<void(int code, const std::vector<QvMMultiItem>& goods)>;

    static void getData(const ResultCallback& callback);
    /// On success the goods are in the stores and the presents are gone from `QvDPresent`.
    static void receive(QvOPresent::PresentType kind, const Presents& presents, const ReceiveCallback& callback);
    /// Applies the goods of an answer to the stores and appends them to `rewards`.
    static void _receiveItemUpdate(const Json* document, std::vector<QvMMultiItem>& rewards);
};
