#pragma once

#include "data/Record.h"

/// The names of one kind of option.
class QvMOption : public Ref {
public:
    /// The option table. Its kinds are `OptionKey::ATK` and `OptionKey::ITEM`.
    enum class OptionType { None = 0, Attack = 1, Item = 2 };
    /// How the value is written beside the name. Any other number hides it.
    enum class Display { Hidden = 0, Plus = 1, Percent = 2 };

    bool init(const Json* item);

    OptionType type = OptionType::None;  ///< "t"
    QvInt kind;                          ///< "k"
    std::string name;                    ///< "n"
    std::string shortName;               ///< "sn": up to three characters, for the icon
    QvEnum<Display> display;             ///< "d"
};
