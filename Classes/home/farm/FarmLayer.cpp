/*
 * Loads the player's plots from the server and shows each one as a list row and a bed in the
 * field. A successful answer replaces `plots`, and refreshFarm then clears the selection and the
 * beds and has the list rebuild its rows, with scrollCreateMenu making each bed along with its
 * row. Taps go through onPlot, which selects a plot, opens the seed picker or harvests. Both kinds
 * of harvest share sendCrop and onCropAnswer, which plays the animation before the goods appear. A
 * countdown ticks once a second beside this; it and the taps on the rows stand still while the hub
 * waits.
 */
#include "home/farm/FarmLayer.h"

#include <algorithm>
#include <cmath>

#include "data/store/QvDItem.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "flow/dialogs/CapacityPurchase.h"
#include "flow/dialogs/ItemSelectLayer.h"
#include "flow/dialogs/QvItemGetLayer.h"
#include "home/farm/PlotViews.h"
#include "net/QvApiFarm.h"
#include "net/QvHttp.h"

namespace {

constexpr HelpPage kHelp{.number = 9, .pageId = "77560e96d21c23aca2d68cbb6bac669b", .underOverlay = false};
constexpr const char* kHarvestTitle = "收穫道具";
constexpr const char* kHarvestNowTitle = "立刻收穫";

/// Also its tag.
constexpr int kHarvestNowZ = 21;
/// Where the selected bed rests, from the middle of the screen.
constexpr Vec2 kFocus{-200, -150};
/// Below and left of the selected bed, and left of the girl and her talk button, which keep to the bottom: on a taller
/// screen the middle lies higher, and the button would come down on them.
constexpr Vec2 kHarvestNowAt{-300, -230};

constexpr int kSowSound = 31;      // Of the home's group.
constexpr int kHarvestSound = 32;  // This and the next are of the farm's.
constexpr int kWelcomeSound = 106;

std::string askToAddPlot(int /*articleValue*/, int price, int koban) {
    return Qv::format("追加田地需要\n小判 %d 枚。\n可以嗎？\n\n（持有小判 %d 枚）", price, koban);
}

// scrollMenuCount takes its limit from this record and startAddFarm makes the purchase with it, so
// the offering row and the purchase go by the same parameters.
constexpr CapacityPurchase kPlotPurchase{
    .capacity = QvParamData::Keys::FarmPlots,
    .limitGroup = QvParamMaster::Group::Farm,
    .limitKey = QvParamMaster::Keys::MaxFarmPlots,
    .title = "追加田地",
    .tooDearFormat = "小判不夠。\n追加田地需要\n小判 %d 枚。\n\n（持有小判 %d 枚）",
    .question = askToAddPlot,
    .boughtText = "追加田地！",
};

}  // namespace

// Rounds up, so a started block costs a whole koban: at 10 minutes per koban, 600 seconds cost 1
// and 601 cost 2. A setting of zero or less counts as one minute, which keeps the divisor above
// zero.
int FarmLayer::getEarlyPrice(int secondsLeft, int minutesPerKoban) {
    const float secondsPerKoban = static_cast<float>(std::max(minutesPerKoban, 1)) * 60;
    return static_cast<int>(std::ceil(static_cast<float>(secondsLeft) / secondsPerKoban));
}

void FarmLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addMainMenu();
    addTalkButton(MainScene::Layers::Farm);
    // The list takes no touches until the first answer has filled it; refreshFarm turns them on.
    addList(boardColumn())->setTouchEnable(false);
    // All beds hang on this one node, so select() can bring a bed to the focus by moving the whole
    // field. It has to exist before the first answer, because refreshFarm empties it.
    plotField = Qv::add(this, Node::create(), At::center(kFocus.x, kFocus.y), 1, kFadingTag);
    plotField->setCascadeOpacity(true);

    startGetFarm();
    showFirstVisitHelp(kHelp);
    scheduler::repeat(this, "countdown", 1, [this] { update(1); });
    MainLayers::onEnterAnimation(delay);
}

void FarmLayer::onExit() {
    // The member is emptied before the loop, so a removal that calls back into the farm cannot
    // change the vector being walked. A dialog that has already closed leaves a null reference and
    // is skipped.
    for (const WeakRef<Node>& dialog : std::exchange(dialogs, {})) {
        if (dialog) dialog->removeFromParent();
    }
    ListScreen::onExit();
}

void FarmLayer::playOpenSE() { QvAudio::playSound(SoundGroup::Farm, kWelcomeSound); }

void FarmLayer::loadResource() { QvAudio::getInstance()->loadWithFileNo(SoundGroup::Farm); }

void FarmLayer::releseResource() { QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Farm); }

void FarmLayer::addModalLayer(MainModalLayers* dialog) {
    keepWithFarm(dialog);
    openDialog(dialog, getMainScene());
}

// Entries whose dialogs have gone are dropped at each addition, so the vector does not keep
// growing during a long stay.
void FarmLayer::keepWithFarm(Node* dialog) {
    std::erase_if(dialogs, [](const WeakRef<Node>& earlier) { return !earlier; });
    dialogs.emplace_back(dialog);
}

// Loading and the countdown.

void FarmLayer::onEnterForeground() {
    MainLayers::onEnterForeground();
    reloadWhenFree();
}

// While the hub waits or another request is running, nothing is sent; the flag stays up and has
// update() try again on a later tick.
void FarmLayer::reloadWhenFree() {
    reloadPending = getMainSceneWait() || QvHttp::getInstance()->isBusy();
    if (!reloadPending) startGetFarm();
}

void FarmLayer::startGetFarm() {
    QvApiFarm::getData(request([this](int code, const Plots& answer) {
        if (!QvHttp::checkStatusCode(code, getMainScene())) return;
        plots = answer;
        refreshFarm(true);
    }));
}

// The old beds must go before the list is refreshed, because scrollCreateMenu adds the new ones to
// the same field under the same tags. In the other order the fresh beds could be swept away with
// the old. Callers set `plots` first, since the rebuild reads it.
void FarmLayer::refreshFarm(bool toStart) {
    clearSelection();
    plotField->removeAllChildren();
    scrollList->refreshView(toStart);
    scrollList->setTouchEnable(true);
}

void FarmLayer::update(float) {
    if (getMainSceneWait() || plots.empty()) return;
    // A tick that retries the reload counts nothing down, as the answer will bring new times.
    if (reloadPending) {
        reloadWhenFree();
        return;
    }
    for (Node* row : scrollList->getContainer()->getChildren()) countDown(row);
}

// The row's tag serves as the plot's index and has to match the tag that addBed gave the bed. The
// row that offers another plot lies past the end of `plots`, so the index is checked before it is
// used.
void FarmLayer::countDown(Node* row) {
    const int index = row->getTag();
    auto* bed = plotField->getChildByTag<QvSprite>(index);
    if (index >= std::ssize(plots) || !bed || plots[index]->remainSeconds < 1) return;

    QvOFarm* plot = plots[index];
    // The time is counted on the record itself, so the row, the bed's stage and the early price
    // all read the same number.
    --plot->remainSeconds;
    PlotViews::showTimeLeft(row, *plot);
    PlotViews::showGrowth(bed, *plot);
    // A plot that ripens while selected loses its selection, and the harvest-now button goes with
    // it. The next tap then selects it again as a ripe one, and a price question still open finds
    // no selected plot.
    if (plot->remainSeconds == 0 && plot == selectedPlot) clearSelection();
}

// The list and the selection.

int FarmLayer::scrollMenuCount() {
    // One extra row offers a purchase while the limit is not reached: with a limit of 9, 4 plots
    // give 5 rows and 9 plots give 9. Without plots there is no row at all, so nothing is offered
    // before the first load.
    const int count = static_cast<int>(plots.size());
    return count > 0 && count < kPlotPurchase.getLimit() ? count + 1 : count;
}

QvMenuChild* FarmLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index >= std::ssize(plots)) {
        QvMenuChild* row = PlotViews::makeAddRow();
        row->onTap = [add = unlessWaiting(Sound::Confirm, [this] { startAddFarm(); })](auto...) { add(); };
        return row;
    }
    // The tap handler holds its own references to the plot and the bed. After a harvest `plots` is
    // replaced while the old rows still stand, and the handlers must not be left with dangling
    // pointers.
    const RefPtr<QvOFarm> plot = plots[index];
    const RefPtr<QvSprite> bed = PlotViews::addBed(plotField, *plot, index);
    QvMenuChild* row = PlotViews::makeRow(*plot, index);
    row->onTap = [this, plot, bed](auto...) { onPlot(plot, bed); };
    return row;
}

// A plot is growing when it has a seed and at least one second left. Once selected, it ignores
// further taps, without a sound, because only the harvest-now button acts on it. For the others a
// second tap opens the seed picker when there is no seed, and otherwise harvests.
void FarmLayer::onPlot(QvOFarm* plot, QvSprite* bed) {
    if (getMainSceneWait()) return;
    const bool growing = plot->seedItemId != 0 && plot->remainSeconds >= 1;
    if (plot == selectedPlot && growing) return;

    QvAudio::playSound(Sound::Tap);
    if (plot != selectedPlot) {
        select(plot, bed);
        if (growing) addHarvestNowButton(bed);
    } else if (plot->seedItemId == 0) {
        openSeedPicker();
    } else {
        startCrop(bed);
    }
}

void FarmLayer::select(QvOFarm* plot, QvSprite* bed) {
    clearSelection();
    selectedPlot = plot;
    selectedBed.select(bed);
    const Size screen = getContentSize();
    // The field moves against the bed's own offset. On a screen of 1000 by 600 the focus lies at
    // (300, 150); for a bed at (128, 64) the field goes to (172, 86), which puts the bed on the
    // focus.
    const Vec2 target = Vec2(screen.width, screen.height) / 2 + kFocus - bed->getPosition();
    // Two moves that ran together would add up.
    plotField->stopAllActions();
    plotField->runAction(act::easeOut(act::moveTo(0.25f, target), 2.5f));
}

void FarmLayer::clearSelection() {
    selectedPlot = nullptr;
    selectedBed.clear();
    removeChildByTag(kHarvestNowZ);
}

void FarmLayer::addHarvestNowButton(QvSprite* bed) {
    const auto harvest = unlessWaiting(Sound::Confirm, [this, bed = RefPtr(bed)] { startCropEarly(bed); });
    QvMenuChild* button =
        Qv::addButton(this, menu, "100.010.8.png", At::center(kHarvestNowAt.x, kHarvestNowAt.y), kHarvestNowZ, harvest);
    // clearSelection and sendCrop find the button by this tag.
    button->setTag(kHarvestNowZ);
    Qv::addCaption(button, kHarvestNowTitle, 32, {110, 35, 95}, 4, 10);
    button->setOpacity(0);
    button->runActionSafe(act::fadeIn(0.15f));
}

// Sowing.

void FarmLayer::openSeedPicker() {
    auto* picker = make<ItemSelectLayer>();
    picker->setFilter({QvMItem::ItemType::Seed});
    // The picker stays while the seed is planted, so that the hub waits for the answer, and for a failed one it stays
    // to be picked from again.
    picker->closesAtPick = false;
    picker->selectCallback = [this](QvOItemBox* seed) { startSetSeed(seed); };
    addModalLayer(picker);
}

void FarmLayer::startSetSeed(QvOItem* seed) {
    if (!seed || !selectedPlot) return;
    const auto onAnswer = [this, name = seed->master->name](int code, const Plots& answer) {
        if (!QvHttp::checkStatusCode(code, getMainScene())) return;
        QvAudio::playSound(SoundGroup::Home, kSowSound);
        // The alert stands on the hub, so its callback holds the farm weakly and does nothing once
        // the farm is gone. The picker closes only through this callback, while the field beneath
        // it is redrawn at once.
        const auto closePicker = [farm = WeakRef(this)] {
            if (farm) farm->removeModalLayer();
        };
        keepWithFarm(QvAlertLayer::show(getMainScene(), "播種", Qv::format("種下了\n「%s」。", name), closePicker));
        plots = answer;
        refreshFarm(false);
    };
    QvApiFarm::setSeed(selectedPlot, seed, request(onAnswer));
}

// Harvesting.

bool FarmLayer::checkStorageRoom() {
    // Asks for one free place only, whatever the harvest may bring: 99 of 100 passes, 100 of 100
    // shows the alert and stops the harvest.
    const int stored = QvDItem::getInstance()->getCountItemBox();
    const int capacity = QvDParam::getInstance()->getDataValue(QvParamData::Keys::StorageCapacity);
    if (stored < capacity) return true;
    QvAlertLayer::show(getMainScene(), kHarvestTitle,
                       Qv::format("道具倉庫已滿。\n\n(道具倉庫 %d/%d)", stored, capacity));
    return false;
}

void FarmLayer::startCrop(QvSprite* bed) {
    if (!bed || !selectedPlot || selectedPlot->remainSeconds > 0) return;
    if (checkStorageRoom()) sendCrop(QvApiFarm::crop, bed);
}

// Takes only a plot that is still growing, the opposite of startCrop. Storage room is checked
// before the price, so a full storage is reported first.
void FarmLayer::startCropEarly(QvSprite* bed) {
    if (!bed || !selectedPlot || selectedPlot->remainSeconds < 1 || !checkStorageRoom()) return;

    const int minutesPerKoban =
        QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::Farm, QvParamMaster::Keys::MinutesPerKoban);
    const int price = getEarlyPrice(selectedPlot->remainSeconds, minutesPerKoban);
    const int koban = QvDUser::getData()->getPoint();
    if (koban < price) {
        QvAlertLayer::show(
            getMainScene(), kHarvestNowTitle,
            Qv::format("小判不夠。\n想要立刻收穫\n需要小判 %d 枚。\n\n（持有小判 %d 枚）", price, koban));
        return;
    }

    const auto accept = [self = RefPtr(this), bed = RefPtr(bed)] {
        // The captured reference keeps the farm alive but not in the scene, so this tells whether
        // it still stands there.
        if (!self->isRunning()) return;
        if (self->selectedPlot) {
            self->sendCrop(QvApiFarm::cropEarly, bed);
        } else {
            // It has ripened, or the plots were reloaded, while the question stood.
            QvAlertLayer::show(self->getMainScene(), kHarvestNowTitle, "立刻收穫\n失敗了。");
        }
    };
    const std::string question = Qv::format("立刻收穫\n需要小判 %d 枚。\n可以嗎？\n\n（持有小判 %d 枚）", price, koban);
    // The question stands on the hub, and leaves with the farm that it holds.
    keepWithFarm(QvAlertLayer::show(getMainScene(), kHarvestNowTitle, question, accept, [] {}));
}

void FarmLayer::sendCrop(CropCall call, QvSprite* bed) {
    // The button goes before the request is sent, so the same early harvest cannot be ordered
    // twice. The answer's handler keeps the bed alive for the animation.
    removeChildByTag(kHarvestNowZ);
    const auto onAnswer = [this, bed = RefPtr(bed)](int code, const QvMMultiItem& goods, const Plots& answer) {
        onCropAnswer(bed, code, goods, answer);
    };
    call(selectedPlot, request(onAnswer, getMainScene()));
}

void FarmLayer::onCropAnswer(QvSprite* bed, int code, const QvMMultiItem& goods, const Plots& answer) {
    // On failure the old plots are drawn again, and the hub waits until the callback given to
    // checkStatusCode lowers the flag.
    if (code != ResultCode::Success) {
        refreshFarm(false);
        setMainSceneWait(true);
        QvHttp::checkStatusCode(code, getMainScene(), [hub = getMainScene()] { hub->waiting = false; });
        return;
    }
    plots = answer;
    harvestGoods = goods;
    // With goods to show, the redraw is left to showGoods, because refreshFarm would remove the
    // bed that is about to play its harvest.
    harvestGoods.empty() ? refreshFarm(false) : actionCrop(bed);
}

void FarmLayer::actionCrop(QvSprite* bed) {
    if (!bed || harvestGoods.empty()) return;
    constexpr float kSecondsPerFrame = 0.11f;
    // The wait raised here lasts through the animation and ends in the popup's closeCallback.
    // Touches on the list come back earlier, with refreshFarm in showGoods.
    setMainSceneWait(true);
    QvAudio::playSound(SoundGroup::Farm, kHarvestSound);
    scrollList->setTouchEnable(false);
    selectedBed.clear();
    bed->runAnimation("crop", 1);
    // The goods follow when the animation has run once: 10 frames at 0.11 seconds make 1.1
    // seconds.
    const float seconds = static_cast<float>(bed->getFrameCount("crop")) * kSecondsPerFrame;
    Qv::addSchedule(
        this, seconds, [this] { showGoods(); }, "showGoods");
}

void FarmLayer::showGoods() {
    MainScene* hub = getMainScene();
    QvItemGetLayer* popup = QvItemGetLayer::create(harvestGoods);
    popup->setTitle(kHarvestTitle);
    popup->closeCallback = [hub] { hub->waiting = false; };
    hub->addChild(popup, QvItemGetLayer::kZOrder);
    refreshFarm(false);
}

void FarmLayer::startAddFarm() {
    if (!kPlotPurchase.isOffered()) return;
    clearSelection();
    // The purchase's callback brings no plots, so they are asked for again.
    kPlotPurchase.start(this, getMainScene(), [this] { startGetFarm(); });
}
