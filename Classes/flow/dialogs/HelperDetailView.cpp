/*
 * Draws a helper's card when it enters the scene: the frame and heading once, then the page that
 * the shared index names. Each tap on the frame moves that index on and comes back through
 * `resetDetail`, which clears the old page before drawing the next. A card made from an owned
 * helper also shows its growth, and its level decides which options look unlocked. A card made
 * from a master alone counts as level 1.
 */
#include "flow/dialogs/HelperDetailView.h"

#include "data/store/QvDHelper.h"

namespace {

constexpr const char* kSheet = "100/014.plist";

}  // namespace

HelperDetailView* HelperDetailView::create(QvMHelper* master) { return makeInit<HelperDetailView>(master); }

// The owned helper is stored only after `init` has run, so `init` can't use it. `onEnter` is the
// first place that may ask whether there is one.
HelperDetailView* HelperDetailView::create(QvOHelper* helper) {
    HelperDetailView* card = helper ? create(helper->master.get()) : nullptr;
    if (card) card->helper = helper;
    return card;
}

bool HelperDetailView::init(QvMHelper* helperMaster) {
    master = helperMaster;
    return master && init();
}

void HelperDetailView::onEnter() {
    PagedCard::onEnter();
    frames::addSheet(kSheet);
    addFrame("106/200.pvr.ccz");
    addHeading(master->createSprite(), master->name, master->rarity);
    if (helper) addGrowth();
    resetDetail();
}

void HelperDetailView::onExit() {
    frames::removeSheet(kSheet);
    PagedCard::onExit();
}

void HelperDetailView::resetDetail() {
    const Page page = clearPage();
    switch (page) {
        case Icons: drawIcons(); break;
        case Texts: drawTexts(); break;
        default: addDescription(master->description);
    }
    addPageDots(page);
}

int& HelperDetailView::storedPage() const { return QvDHelper::getInstance()->detailPage; }

int HelperDetailView::level() const { return helper ? helper->getLevel() : 1; }

void HelperDetailView::addGrowth() {
    // At the top level the level text turns red and the bar below stays empty, whatever experience
    // the helper holds.
    const bool fullyGrown = level() >= master->maxLevel;
    Qv::addLabel(this, Qv::format("%s%d", "等級", level()), 27,
                 {.color = fullyGrown ? Color3{255, 90, 80} : kWhite, .align = TextAlign::Left}, At::top(0, -115), 6);
    Qv::addLabel(this, Qv::format("%s %d%%", "親密度", helper->intimacy), 20,
                 {.color = {249, 196, 182}, .align = TextAlign::Right}, At::top(175, -85), 7);
    Qv::addLabel(this, Qv::format("%s%d", "經驗", helper->experience), 18,
                 {.color = {249, 233, 196}, .align = TextAlign::Right}, At::top(150, -145), 8);

    constexpr At kBarPlace = At::top(80, -165);
    Qv::addSprite(this, "100.014.10.png", kBarPlace, 9);
    ProgressBar* bar = Qv::add(this, ProgressBar::create(Qv::makeSprite("100.014.11.png")), kBarPlace, 10);
    bar->setPercentage(fullyGrown ? 0 : helper->getExpPercent());
}

void HelperDetailView::drawIcons() {
    Node* area = addIconArea();
    float x = kFirstIconX;
    for (const QvMHelperOption& option : master->options) {
        Sprite* icon = Qv::add(area, option.createIcon(), At::point(x, 0));
        // An option without a picture takes no room, because `x` moves on only after this check.
        // If the second of three has none, the others stand at 40 and 100.
        if (!icon) continue;
        x += kIconPitch;
        if (option.level > level()) {
            icon->setOpacity(60);
        } else {
            settle(icon);
        }
    }
}

void HelperDetailView::drawTexts() {
    Node* area = addTextArea();
    if (master->options.empty()) addNoCharmsLine(area);
    int line = 0;
    for (const QvMHelperOption& option : master->options) {
        // A locked option keeps its line: its text is dimmed, and the level that unlocks it is
        // written over the same place.
        const At place = linePlace(line++);
        Label* text = Qv::addLabel(area, option.getOptionText(), 22, {.align = TextAlign::Left}, place);
        if (option.level <= level()) continue;
        text->setOpacity(50);
        Qv::addLabel(area, Qv::format("等級%d開啟!", option.level), 18,
                     {.color = {240, 170, 160}, .align = TextAlign::Left}, place);
    }
}
