#pragma once

#include "data/OptionKey.h"
#include "data/master/QvMOption.h"

/// One option (a charm or an item effect) with its strength.
class QvOOption {
public:
    using OptionType = QvMOption::OptionType;

    static const QvOOption Null;

    QvOOption() = default;
    /// Belongs to no table, so it has no names.
    QvOOption(int kind, int value) : kind(kind), value(value) {}
    QvOOption(OptionKey::ATK key, int value) : type(OptionType::Attack), kind(static_cast<int>(key)), value(value) {}
    QvOOption(OptionKey::ITEM key, int value) : type(OptionType::Item), kind(static_cast<int>(key)), value(value) {}
    bool init(OptionType table, const Json* item);

    /// The option in the owner's member "o"; empty when there is none.
    static QvOOption make(OptionType table, const Json* owner);
    /// The options in an array member of the owner, unmerged.
    static std::vector<QvOOption> makeVector(OptionType table, const Json* owner, std::string_view member = "o");

    /// Adds the value to the first option of that kind, or appends. Ward keys are always appended, empty options never.
    static void pushOption(std::vector<QvOOption>& options, QvOOption option);
    /// The value of the first option of that kind; 0 when there is none.
    static int getValue(const std::vector<QvOOption>& options, int kind);
    static int getValue(const std::vector<QvOOption>& options, OptionKey::ATK key);
    static int getValue(const std::vector<QvOOption>& options, OptionKey::ITEM key);

    /// The table is not compared.
    bool operator==(const QvOOption& other) const;
    bool empty() const { return *this == Null; }
    OptionKey::ATK attackKey() const { return static_cast<OptionKey::ATK>(static_cast<int>(kind)); }
    OptionKey::ITEM itemKey() const { return static_cast<OptionKey::ITEM>(static_cast<int>(kind)); }

    /// These are empty for an option without a master.
    std::string getName() const;
    std::string getNameShort() const;
    /// The name with the value, as the master wants it written.
    std::string getOptionText() const;

    /// The paper charm with the short name, hanging from its anchor.
    Sprite* createIcon() const;
    Sprite* createIcon(Color3 nameColor) const;
    static Sprite* createIcon(const QvOOption& option) { return option.createIcon(); }
    /// The picture of a free slot.
    static Sprite* createIconSlot();

    OptionType type = OptionType::None;  ///< Given by the reader.
    QvInt kind;                          ///< "k"
    QvInt value;                         ///< "v"
};
