/*
 * Lets the player offer items to one helper, previews the level they would bring and sends them
 * off. The layout builds the board and calls back into createFreeNode, updateNode and updateLabel,
 * which read targetHelper and offerItems. A change to the offering is shown through
 * refreshOffering, which updates one group of elements from those two. When the server accepts,
 * the helper it returns replaces targetHelper, and the list opens again if that one can grow no
 * further.
 */
#include "commerce/shrine/LotteryHelperLevelUpLayer.h"

#include "commerce/shrine/LotteryHelperListLayer.h"
#include "commerce/shrine/ShrineParts.h"
#include "commerce/shrine/ShrineRules.h"
#include "flow/dialogs/ItemSelectLayer.h"
#include "flow/hub/ItemSlots.h"
#include "flow/hub/MainTalkLayer.h"
#include "net/QvApiHelper.h"
#include "net/QvHttp.h"

namespace {

// These are compared with the data.id of the layout's elements, so they must agree with the file
// loaded in init.
enum Element { Figure = 1, Name, Level, MaxLevel, Experience, Bar = 7, Hint, Slots, StartButton };

/// The elements that change with the offering.
constexpr int kOfferingGroup = 1;
constexpr char kMaximumReached[] = "已經是最高等級了。\n\n無法選擇\n供奉道具。";

}  // namespace

bool LotteryHelperLevelUpLayer::init() {
    layoutManager = QvLayout::loadManager("106/102.qvl");
    return MainLayers::init();
}

void LotteryHelperLevelUpLayer::onExit() {
    layoutManager = nullptr;
    MainLayers::onExit();
}

void LotteryHelperLevelUpLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButton([this](auto...) { returnToList(); });
    boardNode = Qv::addSprite(this, "100/125.pvr.ccz", At::center(), 0, kFadingTag);
    Qv::fadeIn(boardNode, 0.1f);
    // The board reaches down over the talk box, which would show only the end of the keeper's line.
    MainTalkLayer::hideUnderOnHub(boardNode);
    // Building calls the delegate methods, and they dereference targetHelper, so without setHelper
    // the board stays bare.
    if (targetHelper) layoutManager->build(boardNode, this);
    MainLayers::onEnterAnimation(delay);
}

int LotteryHelperLevelUpLayer::_getExp() const { return ShrineRules::experienceOf(offerItems); }

// A preview that changes nothing: 120 experience and an offering worth 50 give the level for 170.
// With no offering it is the level of the helper as it stands.
int LotteryHelperLevelUpLayer::reachedLevel() const {
    return targetHelper->master->getLevel(targetHelper->experience + _getExp());
}

bool LotteryHelperLevelUpLayer::reachesMaximum() const { return reachedLevel() >= targetHelper->master->maxLevel; }

Color3 LotteryHelperLevelUpLayer::levelColor() const {
    // The maximum is tested first, because reaching it by the offering is a rise as well and would
    // otherwise get the second colour.
    if (reachesMaximum()) return {255, 90, 80};
    return reachedLevel() > targetHelper->getLevel() ? Color3{235, 190, 120} : Color3{245, 245, 245};
}

Node* LotteryHelperLevelUpLayer::createFreeNode(const QvLayout::Data& data) {
    Node* node = nullptr;
    switch (data.id) {
        case Figure: return targetHelper->master->createSprite();
        case Bar: node = ProgressBar::create(Qv::makeSprite(data.name)); break;
        case Slots: node = make<Node>(); break;
        case StartButton: {
            QvMenuChild* button = ShrineParts::makeButton(ShrineParts::kAccepting, "強化開始",
                                                          unlessWaiting(Sound::Confirm, [this] { startHelperEat(); }));
            menu->addChildMenu(button);
            return button;
        }
        default: return nullptr;
    }
    node->setCascadeOpacity(true);
    return node;
}

void LotteryHelperLevelUpLayer::updateNode(const QvLayout::Data& data, Node* node) {
    if (data.id == Slots) fillSlots(node);
    // The bar is found by its type; for the slots the cast gives null and nothing more is done.
    if (auto* bar = dynamic_cast<ProgressBar*>(node)) {
        bar->setPercentage(ShrineRules::growthPercent(*targetHelper, _getExp()));
    }
}

void LotteryHelperLevelUpLayer::updateLabel(const QvLayout::Data& data, Label* label) {
    if (!label) return;
    switch (data.id) {
        case Name: label->setText(targetHelper->master->name); break;
        case Level:
            label->setText(Qv::format(data.text, reachedLevel()));
            label->setColor(levelColor());
            break;
        case MaxLevel: label->setText(Qv::format(data.text, targetHelper->master->maxLevel.get())); break;
        case Experience: label->setText(Qv::format(data.text, _getExp())); break;
        case Hint: label->setText(data.text); break;
        default: break;
    }
}

void LotteryHelperLevelUpLayer::fillSlots(Node* holder) {
    const ItemSlots slots{this, menu, [this] { showItemSelector(); }, [this] { refreshOffering(); }};
    slots.fill(holder, offerItems);
}

void LotteryHelperLevelUpLayer::refreshOffering() { layoutManager->updateWithGroup(kOfferingGroup); }

void LotteryHelperLevelUpLayer::showItemSelector() {
    // Counts the items already chosen, so the picker does not open once they suffice for the last
    // level.
    if (reachesMaximum()) {
        QvAlertLayer::show(this, getTitle(), kMaximumReached);
        return;
    }
    ItemSelectLayer* picker = ItemSelectLayer::createMulti(&offerItems, ItemSlots::kCount);
    picker->selectCallback = [this](QvOItemBox*) { onItemPicked(); };
    addModalLayer(picker);
}

void LotteryHelperLevelUpLayer::onItemPicked() {
    // Redrawn first, so that the level behind the alert already includes the new choice. Closing
    // the alert closes the picker too, as further items would add nothing.
    refreshOffering();
    if (reachesMaximum()) QvAlertLayer::show(this, getTitle(), kMaximumReached, [this] { removeModalLayer(); });
}

void LotteryHelperLevelUpLayer::startHelperEat() {
    if (offerItems.empty()) {
        QvAlertLayer::show(this, getTitle(), "請選擇\n供奉道具。");
        return;
    }
    const auto onAnswer = [this](int code, QvOHelper* helper) {
        setMainSceneWait(true);  // Until the alert of either outcome is closed.
        // onStrengthened dereferences the helper, so a success without one is turned into an error
        // first.
        if (code == ResultCode::Success && !helper) code = ResultCode::ServerError;
        // After a failure this callback lifts the wait; after a success onStrengthened does so
        // when its alert is closed.
        if (QvHttp::checkStatusCode(code, this, [this] { setMainSceneWait(false); })) onStrengthened(helper);
    };
    QvApiHelper::eatItem(targetHelper, offerItems, request(onAnswer));
}

void LotteryHelperLevelUpLayer::onStrengthened(QvOHelper* helper) {
    targetHelper = helper;
    // The items are spent. If they stayed, reachedLevel would add their experience to the new
    // helper, and the alert's callback could take it for fully grown.
    offerItems.clear();
    QvAudio::playSound(Sound::Reward);
    QvAlertLayer::show(this, getTitle(), Qv::format("「%s」\n強化成功！", helper->master->name), [this] {
        setMainSceneWait(false);
        if (reachesMaximum()) {
            returnToList();
        } else {
            refreshOffering();
        }
    });
}

void LotteryHelperLevelUpLayer::returnToList() {
    openScreen<LotteryHelperListLayer>(LotteryHelperListLayer::HelperListMode::Strengthen);
}
