#include "flow/hub/MainTalkLayer.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "flow/hub/MainScene.h"

#include "flow/talk/QvTalkLayer.h"
#include "flow/talk/Typewriter.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

// Each is the tag too.
constexpr int kPortraitZ = 5;
constexpr int kBoxZ = 10;
constexpr int kNameZ = 11;
constexpr int kMessageZ = 12;

constexpr int kBoxShownTimer = 1;
/// A panel that reaches only into the clear strip above the box's name tab leaves it in sight; one that lies on the
/// tab's border would cut it.
constexpr float kSliver = 3;
constexpr char kTypingTimer[] = "MainTalkLayer::_startTalk";

/// The box around what a node shows: a card's buttons hang below it, and of a dialog, which is a layer over the whole
/// screen, only its panels count. A list counts as its frame.
Rect extentOf(const Node& node) {
    if (!node.isVisible()) return {};
    const Rect own = node.getWorldTransform().apply(Rect({}, node.getContentSize()));
    if (dynamic_cast<const ScrollView*>(&node)) return own;
    Rect extent = dynamic_cast<const Layer*>(&node) ? Rect() : own;
    for (const Node* child : node.getChildren()) extent = extent.unionWith(extentOf(*child));
    return extent;
}

}  // namespace

void MainTalkLayer::onEnter() {
    Layer::onEnter();
    nameLabel = Qv::addLabel(this, "", 24, {.color = {240, 240, 240}, .outline = {50, 50, 50}, .outlineWidth = 2},
                             At::point(185, 170), kNameZ, kNameZ);
    messageLabel = Qv::addLabel(this, "", 22, {.color = {35, 35, 35}, .align = TextAlign::Left}, At::point(60, 125),
                                kMessageZ, kMessageZ);
    messageLabel->setAnchorPoint({0, 1});
    messageLabel->setDimensions(500);
    scheduleUpdate();
}

void MainTalkLayer::update(float) {
    std::erase_if(panels, [](const WeakRef<Node>& panel) { return !panel || !panel->isRunning(); });
    const auto areaOf = [](const Node* node) {
        return node ? node->getWorldTransform().apply(Rect({}, node->getContentSize())) : Rect();
    };
    const auto coveredAt = [&](const Rect& area) {
        return std::ranges::any_of(panels, [&](const WeakRef<Node>& panel) {
            const Rect common = extentOf(*panel.get()).intersection(area);
            return panel->isVisible() && common.width > kSliver && common.height > kSliver;
        });
    };
    setVisible(!coveredAt(areaOf(getChildByTag(kBoxZ))));
    // A card that leaves the box free may still lie over the keeper, who stands taller than the box: it would cut
    // them at the neck, so they step out of sight until it goes, and their line stays.
    if (portrait) portrait->setVisible(!coveredAt(areaOf(portrait)));
}

void MainTalkLayer::hideUnder(Node* panel) {
    if (!panel) return;
    panels.emplace_back(panel);
    update(0);
}

void MainTalkLayer::hideUnderOnHub(Node* panel) {
    if (MainScene* hub = QvSystem::getInstance()->mainScene) hub->getTalkLayer()->hideUnder(panel);
}

void MainTalkLayer::changeChar(const std::string& name, int keeperId, int face) {
    const std::string frameName = Qv::format("%s.%d%02d.png", QvTalkLayer::kPortraitFolder, keeperId, face);
    if (frameName == portraitFrame) return;
    removeChar();
    nameLabel->setText(name);
    Qv::fadeIn(nameLabel, 0.1f);

    frames::addSheet(Qv::format("%s/%d.plist", QvTalkLayer::kPortraitFolder, keeperId));
    portrait = Qv::add(this, Sprite::createWithFrameName(frameName), At::point(175, -60), kPortraitZ, kPortraitZ);
    if (!portrait) return;
    portraitFrame = frameName;
    portrait->setNearestFilter();
    portrait->setAnchorPoint({0.5f, 0});
    portrait->setScale(2);
    Qv::fadeIn(portrait, 0.25f);
    portrait->runAction(act::easeIn(act::moveBy(0.35f, {100, 0}), 0.5f));
}

void MainTalkLayer::removeChar() {
    if (!portrait) return;
    portrait->runAction(act::moveBy(0.15f, {-100, 0}));
    Qv::fadeOutAndRemove(std::exchange(portrait, nullptr), 0.15f);
    portraitFrame.clear();
    nameLabel->setText("");
    messageLabel->setText("");
}

void MainTalkLayer::setMassage(const std::string& text) {
    typedBytes = textIndex = 0;
    texts = {text};
}

void MainTalkLayer::startTalk(std::function<void()> onTyped) {
    messageLabel->setText("");
    typedBytes = textIndex = 0;
    endCallback = std::move(onTyped);
    removeSchedule();
    if (getChildByTag(kBoxZ)) {
        _startTalk();
        return;
    }
    Sprite* box = Qv::addPixelArt(this, "090/100.pvr.ccz", At::point(25, 15), kBoxZ, kBoxZ);
    box->setAnchorPoint({0, 0});
    Qv::fadeIn(box, 0.15f);
    Qv::addSchedule(
        this, 0.15f, [this] { _startTalk(); }, kBoxShownTimer);
}

void MainTalkLayer::_startTalk() {
    if (textIndex >= texts.size()) {
        callIfSet(endCallback);
        return;
    }
    const std::string& text = texts[textIndex];
    if (typedBytes >= text.size()) return;
    typedBytes = Typewriter::advance(text, typedBytes);
    // Typed into the line as it stands when whole, so that nothing on it moves as it grows.
    messageLabel->setWholeText(text);
    messageLabel->setText(text.substr(0, typedBytes));
    Qv::addSchedule(
        this, Typewriter::kStepSeconds, [this, length = text.size()] { onTypingStep(length); }, kTypingTimer);
}

void MainTalkLayer::onTypingStep(std::size_t textLength) {
    if (textIndex >= texts.size()) return;
    if (typedBytes >= textLength) {
        typedBytes = 0;
        ++textIndex;
    }
    _startTalk();
}

void MainTalkLayer::removeSchedule() { Qv::removeSchedule(this, kTypingTimer); }

void MainTalkLayer::endTalk() {
    removeChar();
    texts.clear();
    Qv::fadeOutAndRemove(getChildByTag(kBoxZ), 0.1f);
    QvTalkLayer::unloadFile();
}
