#pragma once

#include <functional>
#include <vector>

#include "data/master/QvMMultiItem.h"
#include "net/ResultCode.h"

class QvMGacha;
class QvMShop;

/// The koban shop and the gacha.
class QvApiPoint {
public:
    using ArticleCallback = std::function<void(int code, QvMShop* article)>;
    using BuyCallback = std::function<void(int code, const QvMMultiItem& goods)>;
    using GachaCallback = std::function<void(int code, const std::vector<QvMMultiItem>& rewards)>;

    static void getMasterShop(const ResultCallback& callback);
    /// The article is null or lives for the frame; hold a `RefPtr` to keep it.
    static void getMasterShopOne(int articleId, const ArticleCallback& callback);
    static void getMasterGacha(const ResultCallback& callback);
    /// A refusal may bring a new article list too.
    static void buy(const QvMShop* article, const BuyCallback& callback);
    static void gacha(const QvMGacha* gacha, int count, const GachaCallback& callback);
    static void addFarm(const ResultCallback& callback);
};
