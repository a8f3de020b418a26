/*
 * Handles options as small values: reading them, merging them into lists, and writing or drawing
 * them. An option holds just its table, kind and strength; names and display style are looked up
 * in the master each time they are needed. The table therefore matters for texts and icons, while
 * merging and value lookups go by kind alone. Lists that mix tables would mix up equal kinds.
 */
#include "data/owned/QvOOption.h"

#include <algorithm>

#include "data/store/QvDMaster.h"
#include "frame/QvBuilders.h"

namespace {

using Display = QvMOption::Display;

constexpr Vec2 kHangingAnchor{0.5f, 0.92f};

const QvMOption* masterOf(const QvOOption& option) {
    return QvDMaster::getInstance()->getOption(option.type, option.kind);
}

/// The first three CJK characters, one a line.
std::string asColumn(const std::string& shortName) {
    // Relies on characters that take three bytes in UTF-8. A name of four such characters has 12
    // bytes, of which 9 are shown, cut at 0, 3 and 6 into three lines; one of two characters gives
    // two lines.
    constexpr std::size_t kCharacterBytes = 3;
    const std::size_t shownBytes = std::min(shortName.size(), 3 * kCharacterBytes);
    std::string column;
    for (std::size_t start = 0; start < shownBytes; start += kCharacterBytes) {
        if (start > 0) column += '\n';
        column += shortName.substr(start, kCharacterBytes);
    }
    return column;
}

}  // namespace

const QvOOption QvOOption::Null;

bool QvOOption::init(OptionType table, const Json* item) {
    if (!item) return false;
    type = table;
    kind = QvInt::JtoI(item, "k");
    value = QvInt::JtoI(item, "v");
    return true;
}

QvOOption QvOOption::make(OptionType table, const Json* owner) {
    QvOOption option;
    // The result of `init` can be ignored: without the member it returns early and the option
    // stays as constructed, which is what `empty` tests for.
    option.init(table, json::member(owner, "o"));
    return option;
}

std::vector<QvOOption> QvOOption::makeVector(OptionType table, const Json* owner, std::string_view member) {
    std::vector<QvOOption> options;
    for (const Json& element : json::items(owner, member)) options.emplace_back().init(table, &element);
    return options;
}

void QvOOption::pushOption(std::vector<QvOOption>& options, QvOOption option) {
    if (option.empty()) return;
    const auto held = std::ranges::find(options, option.kind, &QvOOption::kind);
    // Ward options stay separate entries, so their strengths are never summed. For another kind,
    // pushing 10 and then 5 leaves one entry of 15.
    if (held == options.end() || option.attackKey() == OptionKey::ATK::WardKey) {
        options.push_back(std::move(option));
    } else {
        held->value += option.value;
    }
}

int QvOOption::getValue(const std::vector<QvOOption>& options, int kind) {
    for (const QvOOption& option : options) {
        // Stops at the first match, so of several ward entries only the earliest counts.
        if (option.kind == kind) return option.value;
    }
    return 0;
}

int QvOOption::getValue(const std::vector<QvOOption>& options, OptionKey::ATK key) {
    return getValue(options, static_cast<int>(key));
}

int QvOOption::getValue(const std::vector<QvOOption>& options, OptionKey::ITEM key) {
    return getValue(options, static_cast<int>(key));
}

bool QvOOption::operator==(const QvOOption& other) const { return kind == other.kind && value == other.value; }

std::string QvOOption::getName() const {
    const QvMOption* master = masterOf(*this);
    return master ? master->name : "";
}

std::string QvOOption::getNameShort() const {
    const QvMOption* master = masterOf(*this);
    return master ? master->shortName : "";
}

std::string QvOOption::getOptionText() const {
    const QvMOption* master = masterOf(*this);
    if (!master) return {};
    switch (master->display) {
        // A strength of 5 is written "+5" or "+5%"; the other styles show the name alone, without
        // the number.
        case Display::Plus: return Qv::format("%s +%d", master->name, value);
        case Display::Percent: return Qv::format("%s +%d%%", master->name, value);
        default: return master->name;
    }
}

Sprite* QvOOption::createIcon() const { return createIcon(Qv::getDefaultColor()); }

Sprite* QvOOption::createIcon(Color3 nameColor) const {
    Sprite* icon = Qv::makeSprite("100.010.35.png");
    icon->setAnchorPoint(kHangingAnchor);
    // Lets the labels added below fade together with the paper.
    icon->setCascadeOpacity(true);
    const QvMOption* master = masterOf(*this);
    // An option unknown to the master still gives a blank charm, so callers get a sprite and not
    // null.
    if (!master) return icon;

    // Anchored at its top edge, so that a name of fewer lines still begins at the same height.
    Qv::addLabel(icon, asColumn(master->shortName), 23,
                 {.color = nameColor, .outline = {15, 50, 15}, .outlineWidth = 2}, At::top(0, -10), 1)
        ->setAnchorPoint({0.5f, 1});
    if (master->display == Display::Plus || master->display == Display::Percent) {
        Qv::addLabel(icon, value.asString(), 25, {.color = {230, 200, 120}, .outline = {60, 40, 15}, .outlineWidth = 2},
                     At::bottom(0, 10), 2);
    }
    return icon;
}

// Shares the charm's anchor, so a slot and a charm placed at the same position hang alike.
Sprite* QvOOption::createIconSlot() {
    Sprite* slot = Qv::makeSprite("100.010.36.png");
    slot->setAnchorPoint(kHangingAnchor);
    return slot;
}
