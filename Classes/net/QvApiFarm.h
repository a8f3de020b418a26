#pragma once

#include <functional>

#include "data/master/QvMMultiItem.h"
#include "net/ResultCode.h"

class QvOFarm;
class QvOItem;

/// The farm. Every call answers with all plots; none on failure.
class QvApiFarm {
public:
    using Plots = RecordList<QvOFarm>;
    using PlotsCallback = std::function<void(int code, const Plots& plots)>;
    using CropCallback = std::function<void(int code, const QvMMultiItem& harvest, const Plots& plots)>;

    static void getData(const PlotsCallback& callback);
    static void setSeed(const QvOFarm* plot, const QvOItem* seed, const PlotsCallback& callback);
    static void crop(const QvOFarm* plot, const CropCallback& callback);
    /// Harvests before time, for koban.
    static void cropEarly(const QvOFarm* plot, const CropCallback& callback);
};
