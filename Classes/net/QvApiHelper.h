#pragma once

#include <functional>

#include "data/Record.h"
#include "net/ResultCode.h"

class QvOHelper;
class QvOItem;

/// Helper spirits.
class QvApiHelper {
public:
    /// `helper` is the store's record; null on failure.
    using HelperCallback = std::function<void(int code, QvOHelper* helper)>;

    static void getMaster(const ResultCallback& callback);
    static void getData(const ResultCallback& callback);
    static void eatItem(const QvOHelper* helper, const RecordList<QvOItem>& items, const HelperCallback& callback);
};
