#pragma once

#include "data/master/QvMMultiItem.h"
#include "data/master/QvMParam.h"

/// A pack of koban in the platform's store, or the rewarded advert.
class QvMPurchase : public Ref {
public:
    static RecordList<QvMPurchase> makeVector(const Json* array);
    bool init(const Json* item);

    bool isAdChage() const;
    /// Whether the player may still buy it.
    bool checkLimit() const { return limit.allowsMore(); }
    bool isMenuSizeLarge() const;

    std::string productCode;                 ///< "d"
    QvInt order;                             ///< "o": lower first
    QvInt points;                            ///< "p"
    QvInt bonusPoints;                       ///< "b"
    QvInt price;                             ///< "m": in the store's money
    QvInt image;                             ///< "i"
    std::string text;                        ///< "f"
    std::string pageId;                      ///< "u"
    QvMParam limit;                          ///< "l"
    std::vector<QvMMultiItem> bonusRewards;  ///< "s"
    std::string endText;                     ///< "et"
};
