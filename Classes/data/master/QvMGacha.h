#pragma once

#include "data/master/QvMMultiItem.h"
#include "data/master/QvMParam.h"

struct QvMGachaLimit {
    enum class Buttons { Both = 0, TenOnly = 1, SingleOnly = 2 };

    bool init(const Json* item);

    QvInt freePoints;         ///< "f": 1 when free koban may pay too
    QvMParam dayLimit;        ///< "d"
    QvEnum<Buttons> buttons;  ///< "g"
};

/// The terms of a draw of ten or more.
struct QvMGachaOption {
    bool init(const Json* item);

    QvInt fixedPrice;        ///< "p": holds when above 0
    QvInt bonusDraws;        ///< "c" plus the length of "a"
    QvMMultiItem bonusItem;  ///< "i"
};

class QvMGacha : public Ref {
public:
    enum class CostType { None = 0, Point = 1, Soul = 2, Free = 3 };

    /// From this many draws on, `option` applies.
    static constexpr int kMultiDraw = 10;

    bool init(const Json* item);

    /// With the bonus draws.
    int getCount(int draws) const;
    /// Bonus draws are charged for, unless there is a fixed price.
    int getCost(int draws) const;
    std::string getCostText(int draws) const;
    /// Whether today's limit leaves a draw.
    bool checkDaysCount() const;

    QvInt id;  ///< "i"
    CostType costType = CostType::None;
    std::string name;       ///< "n"
    QvInt pointPrice;       ///< "p": koban for one draw
    QvInt soulPrice;        ///< "f": friendship souls for one draw
    QvInt banner;           ///< "b"
    std::string pageId;     ///< "u"
    QvMGachaLimit limit;    ///< "l"
    QvMGachaOption option;  ///< "o"
    std::string endText;    ///< "et"
};
