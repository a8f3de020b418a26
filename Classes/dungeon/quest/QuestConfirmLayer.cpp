/*
 * Builds the sheet on which the player checks quest, belongings, helper and health before setting
 * out. The start button runs depart, which makes a system check; startQuest then sends the
 * request, and onStartAnswer enters the dungeon or says why it cannot. Medicine goes from a picker
 * through a question to useItem, and its success redraws the status part alone. Both paths share
 * the main scene's wait flag, which depart sets and the medicine steps check.
 */
#include "dungeon/quest/QuestConfirmLayer.h"

#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/quest/Departure.h"
#include "dungeon/quest/HealthReading.h"
#include "flow/dialogs/ItemSelectLayer.h"
#include "flow/hub/MainLayers.h"
#include "flow/talk/QvTalkLayer.h"
#include "net/QvApiItem.h"
#include "net/QvApiQuest.h"
#include "net/QvApiRescue.h"
#include "net/QvHttp.h"

namespace {

constexpr int kStatusTag = 2;
constexpr int kPictureZ = 10;
constexpr int kButtonZ = 30;
constexpr TextStyle kLeft{.align = TextAlign::Left};
constexpr char kNothing[] = "空";
constexpr char kUseItem[] = "使用道具";

int tutorialStep() { return QvSystem::getInstance()->getTutorialStep(); }

/// Null without a mob or its picture.
QvSprite* addWalker(Node* parent, const QvMMob* mob, At at, int z, int tag = Tag::None) {
    QvSprite* walker = mob ? QvSprite::create(mob->getPathImage()) : nullptr;
    if (!walker) return nullptr;
    Qv::add(parent, walker, at, z, tag);
    // Anchored at the middle of its lower edge, so `at` is where the figure stands, whatever the
    // picture's height.
    walker->setAnchorPoint({0.5f, 0});
    walker->setScale(2);
    walker->runAnimation("walk_1", QvSprite::kEndless);
    return walker;
}

/// A new player has not been to the shrine yet, and so is handed their first helper here.
QvOHelper* ownHelper() {
    QvDHelper* helpers = QvDHelper::getInstance();
    if (tutorialStep() != TutorialStep::Registered) return helpers->getHavingHelper();
    // With no helpers to choose from there is nothing to hand over, and addHelper writes the empty
    // mark instead.
    if (helpers->getHelper().empty()) return nullptr;
    helpers->setHavingHelper(helpers->getHelper().front(), true);
    return helpers->getHavingHelper();
}

}  // namespace

void QuestConfirmLayer::onEnterAnimation(float delay) {
    // A rescue needs its quest as well, because the headings, the helper and startQuest read it.
    if (!quest) return close();
    // The paper comes first because the other parts are attached to it, and refreshMobStatus does
    // nothing while `frame` is null.
    frame = addPaper(140);
    addHeadings();
    addCloseButton(frame, At::top(-50, 0, 1), kButtonZ)->setAnchorPoint({1, 0.5f});
    refreshMobStatus();
    addBelongings();
    addHelper();
    addStartButton();
    playFirstVisitTalk();
    MainModalLayers::onEnterAnimation(delay + 0.1f);
}

void QuestConfirmLayer::addHeadings() {
    using namespace DialogParts;
    Sprite* plate = Qv::addSprite(frame, "100/126.pvr.ccz", At::top(0, 50), 10);
    plate->setCascadeOpacity(true);
    Qv::addCaption(plate, "任務出發確認", 27, {90, 45, 42}, 3);

    Qv::addLabel(frame, rescue ? kRescueQuestName : quest->name, 27, kQuestNameStyle, At::top(-250, -50));
    // For a quest from floor 1 to 5 the line ends in "1層 >> 5層"; for a rescue on floor 3 it ends
    // in "3層" instead.
    const std::string floors = Qv::format("%s %d%s >> %d%s", mapName(quest), quest->firstFloor, "層",
                                          rescue ? rescue->floor : quest->lastFloor, "層");
    Qv::addLabel(frame, floors, 25, kPlaceStyle, At::top(-250, -90));
}

void QuestConfirmLayer::addBelongings() {
    constexpr TextStyle kCaption{
        .color = {205, 200, 120}, .align = TextAlign::Left, .outline = {80, 80, 50}, .outlineWidth = 3};
    Qv::addLabel(frame, "要帶的東西", 25, Qv::outlined({155, 90, 50}, 3), At::top(250, -35));
    Qv::addLabel(frame, "持有金錢", 24, kCaption, At::top(15, -80));
    Qv::addLabel(frame, "包裹", 24, kCaption, At::top(15, -120));
    Qv::addLabel(frame, "裝備", 24, kCaption, At::top(15, -170));
    Qv::addLabel(frame, "付喪神", 24, kCaption, At::top(350, -170));

    const std::string money = Qv::format("%s %s", Qv::toMoney(QvDUser::getData()->money), "錢");
    Qv::addLabel(frame, money, 23, kLeft, At::top(150, -80));
    const std::string bag = Qv::format("道具數 %d/%d", QvDItem::getInstance()->getCountItem(),
                                       QvDParam::getInstance()->getDataValue(QvParamData::Keys::BagCapacity));
    Qv::addLabel(frame, bag, 23, kLeft, At::top(150, -120));

    // The callback places each piece by its slot: slot 0 at x 70, slot 2 at 280. The returned
    // count only decides whether the empty mark is needed.
    const int carried = QvDEquip::getInstance()->getHavingEquip([this](QvOEquip* piece, int slot) {
        Qv::add(frame, piece->createSprite(QvOEquip::EffectType::WithWear),
                At::top(70 + 105 * static_cast<float>(slot), -240), kPictureZ);
    });
    if (carried == 0) Qv::addLabel(frame, kNothing, 23, kLeft, At::top(100, -205));
}

void QuestConfirmLayer::addHelper() {
    // A helper lent by the quest comes before the player's own. ownHelper can change the stored
    // helper, so it is not called when the quest lends one.
    const QvOHelper* helper = quest->lentHelper ? quest->lentHelper.get() : ownHelper();
    if (!helper) {
        Qv::addLabel(frame, kNothing, 23, kLeft, At::top(430, -205));
        return;
    }
    constexpr At kPlace = At::top(450, -245);
    Qv::add(frame, helper->master->createSprite(), kPlace, kPictureZ);
    if (!quest->lentHelper) return;
    constexpr TextStyle kMark{.color = {250, 90, 70}, .outline = {50, 20, 10}, .outlineWidth = 2};
    Qv::blink(Qv::addLabel(frame, "任務\n限定", 24, kMark, kPlace, kPictureZ + 1), 100, 0.6f, 255, 0.45f);
}

void QuestConfirmLayer::addStartButton() {
    struct Figure {
        int mobId;
        float x;
        float y;
    };
    constexpr Figure kProcession[] = {{1, 10, -55}, {8, 65, -25}, {15, 15, -10}};

    QvMenuChild* button = Qv::addButton(frame, menu, "103.100.52.png", At::bottom(40, 15), kButtonZ,
                                        unlessWaiting(Sound::Depart, [this] { depart(); }));
    button->setCascadeOpacity(true);
    for (const auto& [mobId, x, y] : kProcession) {
        // The lower id is drawn in front: mobs 1, 8 and 15 get z-orders 199, 192 and 185. A figure
        // that cannot be made is left out, and the button still works.
        QvSprite* walker = addWalker(button, QvDMaster::findMob(mobId), At::bottom(x, y, 0), 200 - mobId);
        if (walker) walker->setFlippedX(true);
    }
}

void QuestConfirmLayer::playFirstVisitTalk() {
    constexpr auto kEvent = QvTalkLayer::TalkLayerEvent::QuestConfirm;
    // Nothing here records that the talk was shown, so what ends it is the quest being cleared.
    // Rescues go without it.
    if (rescue || quest->isCleared() || !QvTalkLayer::isExistTalkFile(kEvent, quest->id, 0)) return;
    getMainScene()->addChild(QvTalkLayer::create(kEvent, quest->id, 0), ZOrder::Talk);
}

void QuestConfirmLayer::refreshMobStatus() {
    if (!frame) return;
    // Each part drawn below carries kStatusTag, so a redraw replaces the figure, the lines and the
    // button together. A new part without the tag would pile up with each redraw.
    for (Node* part : frame->getChildrenByTag(kStatusTag)) part->removeFromParent();
    const QvOMob* mob = QvDMob::getData();
    if (!mob) return;

    const auto addLine = [this](const std::string& text, int size, Color3 color, At at) {
        Qv::addLabel(frame, text, size, {.color = color, .align = TextAlign::Left}, at, 1, kStatusTag);
    };
    const HealthReading health(mob->hp, mob->getMaxHp());
    addWalker(frame, mob->master, At::top(-430, -300), kPictureZ, kStatusTag);
    addLine(Qv::format("%s%d", "等級", mob->getLevel()), 22, {225, 170, 120}, At::top(-325, -150));
    addLine(mob->name, 21, Qv::getDefaultColor(), At::top(-330, -180));
    addLine(health.text(), 27, health.color(), At::top(-330, -215));
    // Offered only outside the tutorial and below full health, so the redraw after a complete
    // healing leaves the button out.
    if (tutorialStep() == TutorialStep::None && health.isHurt()) addUseItemButton();
}

void QuestConfirmLayer::addUseItemButton() {
    const auto pickMedicine = [this] {
        auto* picker = make<ItemSelectLayer>();
        picker->setFilter({QvMItem::ItemType::Medicine});
        picker->selectCallback = [this](QvOItem* item) {
            // A choice made while the main scene is waiting is dropped.
            if (!getMainSceneWait()) startUseItem(item);
        };
        getOwner()->addModalLayer(picker);
    };
    QvMenuChild* button = Qv::addButton(frame, menu, DialogParts::kAlternative.frame, At::bottom(-280, 110), kButtonZ,
                                        unlessWaiting(Sound::Cancel, pickMedicine));
    button->setTag(kStatusTag);
    button->setCascadeOpacity(true);
    Qv::addCaption(button, kUseItem, 24, {65, 125, 95});
}

void QuestConfirmLayer::startUseItem(QvOItem* item) {
    if (!item || !item->master) return;
    // The question belongs to the main scene and can outlast this dialog, so the callback holds a
    // reference to it. It captures the item's master and not the item itself.
    const auto use = [self = RefPtr(this), master = item->master] { self->useItem(master); };
    QvAlertLayer::show(getMainScene(), kUseItem, Qv::format("要使用「%s」嗎？", item->master->name), use, [] {});
}

void QuestConfirmLayer::useItem(const QvMItem* item) {
    // Checked again, because the wait may have begun while the question was open.
    if (getMainSceneWait()) return;
    const auto onAnswer = [this](int code) {
        if (code != ResultCode::Success) {
            QvHttp::checkStatusCode(code, this);
            return;
        }
        QvAudio::playSound(Sound::Heal);
        // Reads the hit points anew from the store, so the number, its colour and the button
        // follow the healing. A failed request leaves the status as it was.
        refreshMobStatus();
    };
    QvApiItem::useBoxItem(item, request(onAnswer, getMainScene()));
}

void QuestConfirmLayer::depart() {
    // Set before the check starts, so that a second tap cannot begin another departure while the
    // answer is pending. A failed check releases it.
    setMainSceneWait(true);
    Qv::startSystemCheck(getMainScene(), [self = RefPtr(this)](int code) {
        // The reference keeps the object alive but not on screen, so a dialog closed in the
        // meantime must not start the quest.
        if (!self->isRunning()) return;
        if (code == ResultCode::Success) {
            self->startQuest();
        } else {
            self->setMainSceneWait(false);
        }
    });
}

void QuestConfirmLayer::startQuest() {
    if (!quest) return;
    const auto onAnswer = request([this](int code) { onStartAnswer(code); }, getMainScene());
    // `quest` is set for a rescue too, so the rescue has to be tested first.
    if (rescue) {
        QvApiRescue::start(rescue, onAnswer);
    } else {
        QvApiQuest::start(quest, onAnswer);
    }
}

void QuestConfirmLayer::onStartAnswer(int code) {
    const auto refuse = [this](const char* reason) {
        // The dialog closes only when the player has answered the alert, and the reference keeps
        // it alive until then.
        QvAlertLayer::show(getMainScene(), "開始任務", reason, [self = RefPtr(this)] { self->close(); });
    };
    switch (code) {
        case ResultCode::Success:
            // Keeps the hub waiting through the 1.2 second change of scene, so that its guarded
            // buttons do not act.
            setMainSceneWait(true);
            if (tutorialStep() == TutorialStep::Registered) {
                // DungeonResult looks for this step after the run and moves it on to QuestCleared.
                QvSystem::getInstance()->setTutorialStep(TutorialStep::Departed);
            }
            Departure::enterDungeon();
            break;
        case ResultCode::QuestInterrupted:
        case ResultCode::EventEnded: refuse("該活動任務\n已經結束。"); break;
        case ResultCode::AlreadyRescued: refuse("救援已經成功\n無法開始任務。"); break;
        default: QvHttp::checkStatusCode(code, this);
    }
}
