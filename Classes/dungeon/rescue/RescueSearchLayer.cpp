/*
 * Looks up a rescue request by code and shows its card. The code reaches rescueCode by two roads:
 * editBoxReturn stores what was typed, and takeLinkCode takes one left in QvSystem. Both end in
 * startSearch, whose answer goes through onFound into found, which setDetailView draws.
 */
#include "dungeon/rescue/RescueSearchLayer.h"

#include "dungeon/hud/DialogParts.h"
#include "dungeon/quest/Bathhouse.h"
#include "dungeon/quest/Departure.h"
#include "dungeon/rescue/RescueMenuLayer.h"
#include "net/QvApiRescue.h"
#include "net/QvHttp.h"

namespace {

constexpr int kShortestCode = 8;
constexpr int kLongestCode = 13;
constexpr int kSearchTimer = 0;
constexpr char kPrompt[] = "請輸入救援代碼。";

}  // namespace

void RescueSearchLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<RescueMenuLayer>();
    say(Bathhouse::kMistress, Face::Calm, "可以讓人告訴你救援代碼\n然後你去救援。");
    Qv::addLabel(this, kPrompt, 26, Qv::outlined({60, 50, 50}, 3), At::center(-270, 90, 1), 1);
    addCodeBox();
    addSearchButton();
    // Must come after addCodeBox, because a link's code is written into codeBox.
    takeLinkCode(delay);
    MainLayers::onEnterAnimation(delay);
}

void RescueSearchLayer::onExit() {
    found.reset();
    MainLayers::onExit();
}

void RescueSearchLayer::loadResource() { frames::addSheet(Bathhouse::kSheet); }

void RescueSearchLayer::addCodeBox() {
    codeBox = EditBox::create({250, 50}, "100/091.png");
    codeBox->setFont(QvSystem::getFontName(), 25);
    codeBox->setTextColor(Qv::getDefaultColor());
    codeBox->setMaxLength(kLongestCode);
    codeBox->setReturnKey(EditBox::ReturnKey::Done);
    codeBox->setInputMode(EditBox::InputMode::EmailAddress);
    codeBox->setDelegate(this);
    Qv::add(this, codeBox, At::center(-270, 20, 1), 10);
}

void RescueSearchLayer::addSearchButton() {
    const auto search = [this] {
        // Tests the code stored by the last editBoxReturn, not the box itself. Seven bytes bring
        // up the prompt again, eight start the search.
        if (std::ssize(rescueCode) >= kShortestCode) {
            startSearch();
        } else {
            QvAlertLayer::show(this, getTitle(), kPrompt);
        }
    };
    QvMenuChild* button = Qv::addButton(this, menu, DialogParts::kAccept.frame, At::center(-270, -100, 1), 15,
                                        unlessWaiting(Sound::Confirm, search));
    Qv::addCaption(button, "搜索", 32, DialogParts::kAccept.outline, 4, 5);
}

void RescueSearchLayer::takeLinkCode(float delay) {
    // The exchange empties the shared field, so one link starts one search and a later visit
    // begins with an empty code.
    rescueCode = std::exchange(QvSystem::getInstance()->receiveRescueCode, {});
    if (rescueCode.empty()) return;
    setMainSceneWait(true);
    codeBox->setText(rescueCode);
    const auto search = [this] { startSearch(); };
    // A link's code skips the button's length check; startSearch turns away only an empty one.
    Qv::addSchedule(this, delay, search, kSearchTimer);
}

void RescueSearchLayer::editBoxReturn(EditBox* box) {
    // The filtered text goes back into the box, so that the player sees the very code that will be
    // sent.
    rescueCode = Qv::rejectBanWord(box->getText());
    box->setText(rescueCode);
}

void RescueSearchLayer::startSearch() {
    if (rescueCode.empty()) return;
    const auto onAnswer = [this](int code, QvORescue* rescue) {
        if (code == ResultCode::Success) {
            onFound(rescue);
        } else {
            QvHttp::checkStatusCode(code, this);
        }
    };
    QvApiRescue::getDataWithCode(rescueCode, request(onAnswer, getMainScene()));
}

void RescueSearchLayer::onFound(QvORescue* rescue) {
    constexpr char kNotFound[] = "指定的救援代碼\n未找到救援委託。\n\n可能是救援已結束，\n或已參加救援\n或代碼有誤。";
    // A successful answer may still carry no rescue. Null is stored and drawn too, so that found
    // and the card match the latest search, and the alert then lists the likely reasons.
    found = rescue;
    setDetailView();
    QvAlertLayer::show(this, getTitle(), found ? Qv::format("找到「%s」的\n救援任務了！\n", found->name) : kNotFound);
}

void RescueSearchLayer::setDetailView() { Departure::showRescueCard(*this, found); }
