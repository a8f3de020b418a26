/*
 * Decides which gachas are listed, whether a draw or a purchase can be paid for and received, and
 * how prices, questions and refusals are worded. No record is changed here: the functions read
 * what they are given and, for storage space and things already owned, the data stores. For a
 * purchase, `purchaseRefusal` comes before `purchaseQuestion`, and both describe a limit through
 * the same helper. The rest turns draw results into animations, pictures and places on the board,
 * and works out a helper's growth.
 */
#include "commerce/shrine/ShrineRules.h"

#include <algorithm>

#include "data/master/QvMGacha.h"
#include "data/master/QvMShop.h"
#include "data/owned/QvOItem.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "frame/QvFormat.h"

namespace ShrineRules {
namespace {

constexpr int kTutorialGacha = 1;

// Both ends belong to the range: 1199 is a daily purchase counter, 1200 is not.
struct KeyRange {
    int first;
    int last;

    constexpr bool holds(int key) const { return key >= first && key <= last; }
};

/// The counters of draws that are never reset, and those of purchases that are reset every day.
constexpr KeyRange kLifetimeDrawCounters{201, 299};
constexpr KeyRange kDailyPurchaseCounters{1100, 1199};

/// What a gacha is paid from.
struct Purse {
    std::string currency;
    int balance = 0;
};

Purse purseFor(const QvMGacha& gacha, const QvOUser& player) {
    switch (gacha.costType) {
        case QvMGacha::CostType::Soul: return {"友情魂", player.friendSouls};
        case QvMGacha::CostType::Point:
            // Only with `freePoints` at 1 does the balance from `getPoint()` count, the one that
            // shop purchases are checked against too. Otherwise `points` alone counts, and the
            // text names it as paid koban.
            if (gacha.limit.freePoints == 1) return {"小判", player.getPoint()};
            return {Qv::format("%s%s", "付費", "小判"), player.points};
        // Leaves an empty currency and a balance of 0, so a draw that costs 0 still passes as
        // affordable.
        default: return {};
    }
}

/// Empty for an article without a limit.
std::string limitLine(const QvMParam& limit) {
    if (limit.empty()) return {};
    // The counter's key alone settles the wording: 1150 reads as a daily limit, 300 as a lasting
    // one.
    const bool daily = kDailyPurchaseCounters.holds(limit.key);
    return Qv::format(daily ? "\n\n(每日限制　%d/%d)\n※每天將重設" : "\n\n(購買限制　%d/%d)", limit.getPlayerValue(),
                      limit.value.get());
}

std::optional<std::string> receivingRefusal(const QvMMultiItem& reward) {
    using Kind = QvMMultiItem::MultiItemType;
    const auto alreadyOwned = [](const std::string& name) { return Qv::format("「%s」\n已持有。", name); };

    if (reward.kind == Kind::Item) {
        const int stored = QvDItem::getInstance()->getCountItemBox();
        const int capacity = QvDParam::getInstance()->getDataValue(QvParamData::Keys::StorageCapacity);
        // The whole reward must fit. With a capacity of 100, 97 stored and 3 more are accepted,
        // but 98 and 3 are refused.
        if (stored + reward.value > capacity) {
            return Qv::format("道具倉庫已滿。\n無法收下。\n\n(道具倉庫　%d/%d)", stored, capacity);
        }
    } else if (reward.kind == Kind::Helper) {
        const QvOHelper* owned = QvDHelper::getInstance()->getHelperWithID(reward.key);
        if (owned) return alreadyOwned(owned->master->name);
    } else if (reward.kind == Kind::Media) {
        // Here `value` is no amount: together with the key it identifies the collectible.
        const QvMMedia* owned = QvDUser::getInstance()->getMedia(QvMMedia::MediaKey{reward.key.get()}, reward.value);
        if (owned) return alreadyOwned(owned->getName());
    }
    return std::nullopt;
}

}  // namespace

bool isListed(const QvMGacha& gacha, bool inTutorial) {
    // The tutorial's gacha is not tested for its days. Any other needs both the tutorial to be
    // over and `checkDaysCount()` to hold.
    return gacha.id == kTutorialGacha ? inTutorial : !inTutorial && gacha.checkDaysCount();
}

std::string drawCaption(const QvMGacha& gacha, int draws) {
    const QvMParam& limit = gacha.limit.dayLimit;
    const std::string cost = gacha.getCostText(draws);
    // A key of 0 or less means that no limit is counted, so the number of draws is shown. With a
    // limit, the first line shows the limit's value instead.
    if (limit.key <= 0) return Qv::format("%d%s\n%s", gacha.getCount(draws), "次", cost);
    // A limit of 10 under key 250 reads "10次 限定". Under a key outside the range it reads "1日 10次
    // 限定".
    if (kLifetimeDrawCounters.holds(limit.key)) return Qv::format("%d%s %s\n%s", limit.value.get(), "次", "限定", cost);
    return Qv::format("1%s %d%s %s\n%s", "日", limit.value.get(), "次", "限定", cost);
}

// With a balance of 500 and a cost of 300 the message ends in "500 >> 200". With a balance of 200
// it states the cost and the 200 held, and for koban it also asks whether to buy more. The caller
// has to look at `affordable` to know which question was asked.
DrawQuestion askAboutDraw(const QvMGacha& gacha, int draws, const QvOUser& player) {
    const int count = gacha.getCount(draws);
    const int cost = gacha.getCost(draws);
    const Purse purse = purseFor(gacha, player);
    const bool affordable = purse.balance >= cost;

    std::string message;
    if (affordable) {
        message = Qv::format("「%s」\n抽選 %d次，可以嗎？\n", gacha.name, count) + "\n" + gacha.getCostText(draws);
        if (gacha.costType != QvMGacha::CostType::Free) {
            message += "\n" + Qv::format("(%s %d >> %d)", purse.currency, purse.balance, purse.balance - cost);
        }
    } else {
        message = Qv::format("「%s」\n抽取 %d次 \n需要", gacha.name, count) +
                  Qv::format("\n\n%s\n(%s%s %d )", gacha.getCostText(draws), "持有", purse.currency, purse.balance) +
                  "\n";
        if (gacha.costType == QvMGacha::CostType::Point) message += "\n要購買小判嗎？";
    }
    return {affordable, Qv::format("%s %d%s", "抽籤", count, "次"), message};
}

std::string fortuneAnimation(int bestRarity) {
    switch (bestRarity) {
        case 5: return "ev_101_4/0";
        case 4: return "ev_101_3/0";
        case 3: return "ev_101_2/0";
        // Every rarity other than 3, 4 and 5 plays this one.
        default: return "ev_101_1/0";
    }
}

int rollBoardPicture(int bestRarity) {
    constexpr int kUncommonPercent = 5;
    // Rarity 4 has a single picture and takes no roll.
    if (bestRarity == 4) return 3;
    // A roll of 1 to 5 gives the rarer picture: 1 instead of 2 from rarity 5 up, and 5 instead of
    // 4 below rarity 4.
    const bool uncommon = rng::between(1, 100) <= kUncommonPercent;
    if (bestRarity >= 5) return uncommon ? 1 : 2;
    return uncommon ? 5 : 4;
}

// Each row is centred for its full width, with 120 between neighbours. Of 10 results, index 7
// falls in column 2 of row 1, at (0, -60). From 11 results on there are six columns, from -300 to
// 300.
Vec2 boardPlace(int index, int count) {
    const int columns = count > 10 ? 6 : 5;
    const int column = index % columns;
    const int row = index / columns;
    return {static_cast<float>(120 * column - 60 * (columns - 1)), static_cast<float>(60 - 120 * row)};
}

std::string priceLine(const QvMShop& article) {
    std::string line = Qv::format("%s %d %s", "小判", article.price.get(), "枚");
    if (!article.limit.empty())
        line += Qv::format("　(%d/%d)", article.limit.getPlayerValue(), article.limit.value.get());
    return line;
}

std::string purchaseQuestion(const QvMShop& article) {
    return Qv::format("「%s」\n要使用小判 %d 枚\n購買嗎？", article.article.getName(), article.price.get()) +
           limitLine(article.limit);
}

// The first obstacle found is the one reported: price, then limit, then room or ownership. A
// balance equal to the price is enough.
std::optional<std::string> purchaseRefusal(const QvMShop& article, const QvOUser& player) {
    if (article.price > player.getPoint()) {
        return Qv::format("購買「%s」\n需要\n小判 %d 枚。", article.article.getName(), article.price.get()) +
               Qv::format("\n\n(持有小判 %d 枚)", player.getPoint());
    }
    if (!article.checkLimit()) return "由於購買限制\n而無法購買。" + limitLine(article.limit);
    return receivingRefusal(article.article);
}

// Each item counts by its rarity alone; an empty offering gives 0.
int experienceOf(const RecordList<QvOItem>& offering) {
    int sum = 0;
    for (const auto& item : offering) {
        sum += QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::HelperExperience, item->master->rarity);
    }
    return sum;
}

float growthPercent(const QvOHelper& helper, int addedExperience) {
    const int level = helper.getLevel();
    // At the highest level there is no next one to measure against.
    if (level >= helper.master->maxLevel) return 0;
    // If the level starts at 100 and the divisor below is 50, a helper with 110 and 20 added has
    // gained 30, which is 60 percent. An offering worth several levels still stops at 100.
    const int gained = helper.experience + addedExperience - helper.master->getExp(level);
    return std::min(100.0f,
                    100 * static_cast<float>(gained) / static_cast<float>(helper.master->getExpWithNextLevel(level)));
}

}  // namespace ShrineRules
