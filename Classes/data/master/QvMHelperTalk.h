#pragma once

#include "data/Record.h"

/// One line of a helper.
class QvMHelperTalk {
public:
    enum class HelperTalkType {
        Walking = 0,
        PickingUp = 1,
        InDanger = 2,
        Hungry = 3,
        SettingOut = 4,
        Paradise = 6,
        HauntedHouse = 7,
    };

    bool init(const Json* item);
    ValueMap convertValueMap() const;

    QvInt helperId;                    ///< "i"
    QvEnum<HelperTalkType> situation;  ///< "t"
    QvInt threshold;                   ///< "f": the intimacy that the line needs
    std::string message;               ///< "m"
};
