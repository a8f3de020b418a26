#pragma once

#include <functional>
#include <string>

#include "data/Record.h"
#include "net/ResultCode.h"

class QvMPurchase;

/// Koban from the platform store and from the rewarded advert.
class QvApiPurchase {
public:
    using ProductsCallback = std::function<void(int code, const RecordList<QvMPurchase>& products)>;

    static void getData(const ProductsCallback& callback);
    /// Has a store purchase checked and credited; `AlreadyCredited` for a receipt that was sent before.
    static void finish(const std::string& receipt, const std::string& signature, const ResultCallback& callback);
    static void finishAdchage(const ResultCallback& callback);
};
