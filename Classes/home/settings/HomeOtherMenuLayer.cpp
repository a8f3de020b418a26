/*
 * Builds the settings menu from a fixed table, in which each row carries its caption, the function
 * that a tap runs, and what that function needs. Some rows appear only if the platform
 * configuration switches them on. The list slides in from the right on entry and back out on exit.
 */
#include "home/settings/HomeOtherMenuLayer.h"

#include "frame/PlatformConfigsManager.h"
#include "frame/QvNative.h"
#include "frame/QvWebviewLayer.h"
#include "home/HomeMenuLayer.h"
#include "home/settings/HomeOtherReplaceLayer.h"
#include "home/settings/HomeOtherSoundLayer.h"

namespace {

// The function receives its own row, so one function can serve many rows; showPage, for instance,
// takes both the page and the window title from it.
struct Row {
    const char* caption;
    void (*act)(MainLayers& screen, const Row& row);
    const char* pageId = nullptr;
    bool (PlatformConfigsManager::*isSwitchedOn)() const = nullptr;  ///< Null for a row that is always there.
};

// Only for rows with a pageId. The loading overlay goes up before the window is made and is taken
// down by the window's own load callback.
void showPage(MainLayers& screen, const Row& row) {
    Qv::startLoading(&screen);
    QvWebviewLayer* window = QvWebviewLayer::createWithPage(row.pageId, row.caption);
    window->setBackButton();
    // The overlay lies over the window and its button, so it cannot wait for the window to close.
    window->onLoadEnd = [&screen] { Qv::finishLoading(&screen); };
    screen.addWebPage(window);
}

// Dialog can be any modal layer whose create takes no arguments. The row goes unused, but the
// signature must match that of the other actions.
template <class Dialog>
void showDialog(MainLayers& screen, const Row&) {
    screen.addModalLayer(Dialog::create());
}

void openCommunityPage(MainLayers&, const Row&) { QvNative::openURL(QvSystem::getFBPageURL()); }

void openChat(MainLayers&, const Row&) { QvNative::openURL(QvSystem::getDiscordURL()); }

void offerTitle(MainLayers& screen, const Row& row) {
    QvAlertLayer::show(&screen, row.caption, "要返回標題界面嗎？", Qv::goTitleScene, [] {});
}

// The order here is the order on the screen. A row that has a switch but no page must give nullptr
// for the page, because the fields are filled by position.
constexpr Row kRows[] = {
    {"通知", showPage, "d818cf24702e5d7ea9f6e4edcbc535e3"},
    {"幫助", showPage, "85201d768a24d5317e0046579ba034ac"},
    {"繼承存檔", showDialog<HomeOtherReplaceLayer>, nullptr, &PlatformConfigsManager::getButtonState_RecoverCharaData},
    {"調整聲音", showDialog<HomeOtherSoundLayer>},
    {"製作列表", showPage, "0000914f6fb24cdf39dd4f206ce3dd43"},
    {"版權", showPage, "1e5df5b4795330401037ffa0032dec2b"},
    {"使用條款", showPage, "4dd7454799251b481240f5fe27d118bc"},
    {"Facebook主頁", openCommunityPage, nullptr, &PlatformConfigsManager::getButtonState_HomePage},
    {"Discord討論組", openChat, nullptr, &PlatformConfigsManager::getButtonState_DiscordPage},
    {"返回標題界面", offerTitle},
};

constexpr float kSlide = 50;
constexpr float kSlideSeconds = 0.15f;

}  // namespace

void HomeOtherMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeMenuLayer>();
    say(kTeahouseKeeper, Face::Happy, "這裡可以查看村子規定\n和進行詳細設定～！\n……不過我是不太明白啦。");

    ListShape column = rightColumn({520, 95});
    // The column starts kSlide too far to the right, at an offset of 75, and the move below brings
    // it to its resting offset of 25 while it is being revealed. The two uses of kSlide must stay
    // equal.
    column.place.offset += Vec2(25 + kSlide, 5);
    addList(column)->reveal(kSlideSeconds);
    scrollList->runAction(act::moveBy(kSlideSeconds, {-kSlide, 0}));
    MainLayers::onEnterAnimation(delay + kSlideSeconds);
}

void HomeOtherMenuLayer::onExitAnimation(float) {
    // The list is missing if the screen is left before one was added. The slide takes 0.1 seconds,
    // less than the 0.15 passed on for the exit.
    if (scrollList) scrollList->runAction(act::moveBy(0.1f, {kSlide, 0}));
    MainLayers::onExitAnimation(0.15f);
}

// Counts the switched-off rows too, so that an index always means the same place in the table;
// scrollCreateMenu gives null for those.
int HomeOtherMenuLayer::scrollMenuCount() { return std::size(kRows); }

QvMenuChild* HomeOtherMenuLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index >= scrollMenuCount()) return nullptr;
    const Row& row = kRows[index];
    if (row.isSwitchedOn && !(PlatformConfigsManager::getInstance()->*row.isSwitchedOn)()) return nullptr;
    // Capturing the row by reference is sound because the table is a constant that lives as long
    // as the program.
    return addMenuChild(row.caption, [this, &row] { row.act(*this, row); });
}

QvMenuChild* HomeOtherMenuLayer::addMenuChild(const std::string& caption, std::function<void()> action) {
    QvMenuChild* row = Qv::makeButton("100.015.30.png", unlessWaiting(Sound::Tap, std::move(action)));
    // Lets the caption fade together with the row, since a child does not otherwise follow its
    // parent's opacity.
    row->setCascadeOpacity(true);
    Qv::addLabel(row, caption, 25, {.color = {255, 240, 240}}, At::center());
    return row;
}
