/*
 * Takes the player from the list of gachas through a draw and back. On entering, the gacha data is
 * requested, then the banner pictures are checked, and after both refreshView fills the hidden
 * list and picks a gacha to show. A draw goes from checkGacha's question to startGacha's request,
 * and its rewards to a GachaAnimationLayer whose onFinish leads back to refreshView or, in the
 * tutorial, to the menu. selectedGacha is what the draw buttons act on, and the main scene's wait
 * flag marks the time when taps should be held off.
 */
#include "commerce/shrine/LotteryGachaLayer.h"

#include <algorithm>

#include "commerce/shrine/GachaAnimationLayer.h"
#include "commerce/shrine/LotteryMenuLayer.h"
#include "commerce/shrine/ShrineParts.h"
#include "commerce/shrine/ShrineRules.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDPresent.h"
#include "data/store/QvDUser.h"
#include "engine/anim/AnimationPlayer.h"
#include "flow/Tutorial.h"
#include "flow/hub/MainTalkLayer.h"
#include "frame/QvTracking.h"
#include "frame/QvWebviewLayer.h"
#include "net/QvApiPoint.h"
#include "net/QvHttp.h"
#include "net/QvResouce.h"

namespace {

constexpr char kBannerFolder[] = "120";
/// Of the banner and the draw buttons.
constexpr int kDetailTag = 2;
constexpr int kAnimationZ = 99;

constexpr float kLeftButtonX = 205;
constexpr float kMiddleButtonX = 325;
constexpr float kRightButtonX = 445;

bool inTutorial() { return QvSystem::getInstance()->getTutorialStep() != TutorialStep::None; }

}  // namespace

void LotteryGachaLayer::onEnter() {
    ListScreen::onEnter();
    // Loaded with the screen, because GachaAnimationLayer plays this set without loading it;
    // onExit removes it again.
    animations::addData("008/ev_101.ssbp");
}

void LotteryGachaLayer::onExit() {
    gachaList.clear();
    animations::removeData(GachaAnimationLayer::kAnimationData);
    ListScreen::onExit();
}

void LotteryGachaLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    if (!inTutorial()) addBackButtonTo<LotteryMenuLayer>();
    getMainScene()->getTalkLayer()->endTalk();
    addStand(delay);
    // Stays hidden until checkResouceGacha reveals it, since its cells wait for both the data and
    // the pictures.
    ShrineParts::conceal(addList({.viewWidth = 500, .cellSize = {490, 150}, .place = At::center(-265, -70, 1)}));
    startGetGacha();
    ListScreen::onEnterAnimation(delay);
}

void LotteryGachaLayer::onExitAnimation(float) {
    // The tag comes off first, so that a showDetail during the fade does not find these parts
    // again.
    for (Node* part : getChildrenByTag(kDetailTag)) {
        part->setTag(Tag::None);
        part->runAction(act::fadeOut(0.1f));
    }
    ListScreen::onExitAnimation(0.15f);
}

void LotteryGachaLayer::addStand(float fadeSeconds) {
    Qv::fadeIn(Qv::addSprite(this, "106.100.2.png", At::center(320, -30, 0), 1, kFadingTag), fadeSeconds);
    for (const bool onRight : {false, true}) {
        QvSprite* fox = QvSprite::createOrBlank("106/101");
        Qv::add(this, fox, At::center(onRight ? 600 : 40, -230, 0), 2, kFadingTag);
        fox->setScale(2);
        fox->setFlippedX(onRight);
        fox->runAnimation("idle", QvSprite::kEndless);
        Qv::fadeIn(fox, fadeSeconds);
    }
}

void LotteryGachaLayer::startGetGacha() {
    QvApiPoint::getMasterGacha(request([this](int code) {
        if (QvHttp::checkStatusCode(code, this, [this] { startGetGacha(); })) checkResouceGacha();
    }));
}

void LotteryGachaLayer::checkResouceGacha() {
    const auto onChecked = [this](int code) {
        if (!QvHttp::checkStatusCode(code, this, [this] { checkResouceGacha(); })) return;
        // Cells can be made from here on, as they take their pictures from the folder just
        // checked.
        refreshView();
        scrollList->reveal(0.15f);
    };
    QvResouce::getInstance()->checkListAndDownload(kBannerFolder, request(onChecked));
}

void LotteryGachaLayer::refreshView() {
    gachaList.clear();
    for (const auto& gacha : QvDEvent::getInstance()->gachaList) {
        if (ShrineRules::isListed(*gacha, inTutorial())) gachaList.push_back(gacha);
    }
    scrollList->refreshView(true);
    if (gachaList.empty()) return;

    // Keeps the player's choice when the same record is still in the list, and otherwise falls
    // back to the first. The detail is rebuilt either way, because a draw can change what it
    // shows.
    const bool stillListed = std::ranges::find(gachaList, selectedGacha) != gachaList.end();
    showDetail(stillListed ? selectedGacha : gachaList.front(), true);
}

QvMenuChild* LotteryGachaLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount() || !gachaList[index]->checkDaysCount()) return nullptr;
    // The tap closure holds its own reference, so a later clearing of gachaList leaves it valid.
    const RefPtr<QvMGacha> gacha = gachaList[index];

    QvMenuChild* cell = QvMenuChild::create(Qv::format("120/g%db.pvr.ccz", gacha->banner.get()));
    if (!cell) cell = Qv::makeButton("106/0.pvr.ccz");
    cell->onTap = [choose = unlessWaiting(Sound::Tap, [this, gacha] { showDetail(gacha, false); })](auto...) {
        choose();
    };
    return cell;
}

void LotteryGachaLayer::showDetail(QvMGacha* gacha, bool force) {
    // The argument can be selectedGacha itself, as refreshView passes it; the reference in
    // gachaList keeps it alive here. With the selection cleared, the comparison below no longer
    // stops the same gacha from being built again.
    if (force) selectedGacha = nullptr;
    if (gacha == selectedGacha || !gacha->checkDaysCount()) return;

    selectedGacha = gacha;
    for (Node* part : getChildrenByTag(kDetailTag)) part->removeFromParent();
    addBanner();
    if (gacha->limit.dayLimit.key > 0) {
        dayLimitGacha();
    } else {
        addDrawButtons(kLeftButtonX);
    }
}

void LotteryGachaLayer::addBanner() {
    QvMenuChild* banner = QvMenuChild::create(Qv::format("120/g%dp.pvr.ccz", selectedGacha->banner.get()));
    if (!banner) return;
    // Bound to the gacha of this banner rather than to whatever is selected when it is tapped.
    banner->onTap = [this, gacha = selectedGacha](auto...) {
        if (!getMainSceneWait() && !inTutorial()) openOddsPage(*gacha);
    };
    menu->addChildMenu(Qv::add(this, banner, At::center(319, -43, 0), 5, kDetailTag));
}

void LotteryGachaLayer::openOddsPage(const QvMGacha& gacha) {
    QvAudio::playSound(Sound::Tap);
    Qv::startLoading(this);
    QvWebviewLayer* window = QvWebviewLayer::createWithPage(gacha.pageId, gacha.name);
    window->setBackButton();
    // The overlay lies above the window and swallows its touches, so it cannot stay until the window is closed.
    window->onLoadEnd = [this] { Qv::finishLoading(this); };
    addWebPage(window);
}

void LotteryGachaLayer::dayLimitGacha() { addDrawButtons(kMiddleButtonX); }

// With both buttons, the single draw stands at 205, or at 325 under a day limit, and the multiple
// draw at 445. A button on its own ignores singleX and goes to 325.
void LotteryGachaLayer::addDrawButtons(float singleX) {
    switch (selectedGacha->limit.buttons) {
        case QvMGachaLimit::Buttons::Both:
            addDrawButton(1, singleX);
            addDrawButton(QvMGacha::kMultiDraw, kRightButtonX);
            break;
        case QvMGachaLimit::Buttons::TenOnly: addDrawButton(QvMGacha::kMultiDraw, kMiddleButtonX); break;
        case QvMGachaLimit::Buttons::SingleOnly: addDrawButton(1, kMiddleButtonX); break;
    }
}

void LotteryGachaLayer::addDrawButton(int draws, float x) {
    QvMenuChild* button =
        Qv::addButton(this, menu, draws == 1 ? "106.100.3_1.png" : "106.100.3_10.png", At::center(x, -250, 0), kMenuZ,
                      unlessWaiting(Sound::Decide, [this, draws] { checkGacha(draws); }));
    // Without the tag, showDetail would leave this button in place beside those of the next gacha.
    button->setTag(kDetailTag);
    button->setCascadeOpacity(true);
    Qv::addCaption(button, ShrineRules::drawCaption(*selectedGacha, draws), 30, {60, 50, 50});
    button->setScale(0.7f);
    button->runActionSafe(act::easeBackOut(act::scaleTo(0.2f, 1)));
}

void LotteryGachaLayer::checkGacha(int draws) {
    // The buttons can outlive the selection: showRefusal clears it, and a forced showDetail leaves
    // it empty for a gacha that checkDaysCount turns down.
    if (!selectedGacha) return;
    // The wait begins before the question appears. Declining lifts it, and so does going to the
    // shop, while agreeing passes on to startGacha without lifting it here.
    setMainSceneWait(true);
    const ShrineRules::DrawQuestion question = ShrineRules::askAboutDraw(*selectedGacha, draws, *QvDUser::getData());
    const auto dismiss = [this] { setMainSceneWait(false); };
    const auto openKobanShop = [this] {
        getMainScene()->showPurchasePoint();
        setMainSceneWait(false);
    };

    if (question.affordable) {
        QvAlertLayer::show(
            this, question.title, question.message, [this, draws] { startGacha(draws); }, dismiss);
    } else if (selectedGacha->costType == QvMGacha::CostType::Point) {
        // The shop is offered when points are short; a shortage of another currency ends with the
        // notice.
        QvAlertLayer::show(this, question.title, question.message, openKobanShop, dismiss);
    } else {
        QvAlertLayer::show(this, question.title, question.message, dismiss);
    }
}

void LotteryGachaLayer::startGacha(int draws) {
    const auto onAnswer = [this](int code, const std::vector<QvMMultiItem>& rewards) {
        switch (code) {
            case ResultCode::Success: showRewards(rewards); break;
            case ResultCode::SaleEnded:
                showRefusal("現在無法進行\n這個抽籤。\n\n舉辦期已結束。\n\n即將退回上個界面。",
                            [this] { openScreen<LotteryMenuLayer>(); });
                break;
            case ResultCode::DrawLimit: showRefusal("超過了1天可以完成的\n次數限制。"); break;
            default: QvHttp::checkStatusCode(code, this);
        }
    };
    QvApiPoint::gacha(selectedGacha, draws, request(onAnswer));
}

void LotteryGachaLayer::showRewards(const std::vector<QvMMultiItem>& rewards) {
    setMainSceneWait(true);
    QvSystem* system = QvSystem::getInstance();
    // Moves on before the animation starts. inTutorial() stays true with the new step, which is
    // why onRewardsSeen then goes to the menu.
    if (system->getTutorialStep() == TutorialStep::QuestCleared) system->setTutorialStep(TutorialStep::GachaDrawn);

    GachaAnimationLayer* animation = make<GachaAnimationLayer>();
    animation->setGetItem(rewards);
    animation->onFinish = [this] { onRewardsSeen(); };
    addPopup(animation, kAnimationZ);

    // The draw may have added presents, so what the store holds is marked as out of date.
    QvDPresent::getInstance()->setUpdateTime(QvDPresent::kStale);
    // Counted by rewards and not by the button: fewer than two are GACHA_1, two or more GACHA_10.
    if (selectedGacha) QvTracking::eventFirebase(rewards.size() < 2 ? "GACHA_1" : "GACHA_10", selectedGacha->id);
}

void LotteryGachaLayer::onRewardsSeen() {
    setMainSceneWait(false);
    if (inTutorial()) {
        openScreen<LotteryMenuLayer>();
    } else {
        refreshView();
    }
}

void LotteryGachaLayer::showRefusal(const std::string& message, std::function<void()> afterwards) {
    setMainSceneWait(true);
    QvAlertLayer::show(this, getTitle(), message, [this, afterwards = std::move(afterwards)] {
        // Cleared so that tapping the same gacha builds its detail anew. The follow-up runs last,
        // since it may open another screen.
        selectedGacha = nullptr;
        setMainSceneWait(false);
        callIfSet(afterwards);
    });
}
