#include "flow/hub/CoverWatch.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "flow/hub/MainScene.h"
#include "frame/QvAlertLayer.h"
#include "frame/QvMenuChild.h"
#include "frame/QvScrollLayer.h"

namespace {

/// How far a panel may reach over an element before it counts as cutting it.
constexpr float kSliver = 2;

Rect boxOf(const Node& node) { return node.getWorldTransform().apply(Rect({}, node.getContentSize())); }

/// The boxes of what a cover shows: of a layer, which spans the screen, only what it holds counts.
void collectPanels(const Node& node, std::vector<Rect>& panels) {
    if (!node.isVisible()) return;
    const Size size = node.getContentSize();
    if (!dynamic_cast<const Layer*>(&node) && size.width > 0 && size.height > 0) panels.push_back(boxOf(node));
    for (const Node* child : node.getChildren()) collectPanels(*child, panels);
}

bool isWatched(const Node& node) {
    return dynamic_cast<const QvMenuChild*>(&node) || dynamic_cast<const QvScrollLayer*>(&node);
}

/// A list shows what its view shows.
Rect shownBoxOf(const Node& element) {
    const auto* list = dynamic_cast<const QvScrollLayer*>(&element);
    const ScrollView* view = list ? list->getScrollView() : nullptr;
    return view ? boxOf(*view) : boxOf(element);
}

/// The labels under the node that stand free: those of a button or a list go out of sight with it.
void collectLabels(Node* node, std::vector<Node*>& labels) {
    if (!node->isVisible() || isWatched(*node)) return;
    if (dynamic_cast<const Label*>(node)) labels.push_back(node);
    for (Node* child : node->getChildren()) collectLabels(child, labels);
}

bool holdsBackButton(const Node& node) {
    if (!node.isVisible()) return false;
    const auto* button = dynamic_cast<const QvMenuChild*>(&node);
    if (button && button->getPictureName() == CoverWatch::kBackFrame) return true;
    return std::ranges::any_of(node.getChildren(), [](const Node* child) { return holdsBackButton(*child); });
}

}  // namespace

void CoverWatch::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void CoverWatch::watch(Node* cover) {
    if (!cover) return;
    covers.emplace_back(cover);
    update(0);
}

void CoverWatch::setCornerButton(Node* button) {
    cornerButton = WeakRef<Node>(button);
    update(0);
}

void CoverWatch::update(float) {
    std::erase_if(covers, [](const WeakRef<Node>& cover) { return !cover || !cover->isRunning(); });
    // An alert that the screen shows lies over it as a dialog does; its scroll's rods reach the hub's title plate.
    if (Node* screen = getParent()) {
        for (Node* child : screen->getChildren()) {
            if (dynamic_cast<const QvAlertLayer*>(child) && !isCover(child)) covers.emplace_back(child);
        }
    }

    // What was hidden comes back first, and what is still cut goes again.
    for (const WeakRef<Node>& element : std::exchange(hidden, {})) {
        if (element) element->setVisible(true);
    }
    Node* screen = getParent();
    if (!screen || covers.empty()) return;

    // Each cover lies over the screen and over the covers opened before it.
    std::vector<Rect> panels;
    bool coverHasBack = false;
    for (std::size_t index = covers.size(); index-- > 0;) {
        Node* cover = covers[index].get();
        if (!panels.empty()) hideUnder(cover, panels);
        if (coverHasBack) hideBackButtons(cover);
        collectPanels(*cover, panels);
        coverHasBack = coverHasBack || holdsBackButton(*cover);
    }
    if (panels.empty()) return;
    hideUnder(screen, panels);
    if (coverHasBack) putOutOfSight(cornerButton.get());
    if (const auto* hub = dynamic_cast<const MainScene*>(screen->getParent())) {
        // The hub's title plate names the screen, and a board or a page window's own plate would lie half over it;
        // the plates of money and koban and the button beside them stand at the top, where a dialog's card, the rod
        // of a scroll or a talk box may reach.
        hideIfCut(hub->getTitlePlate(), panels);
        for (Node* counter : hub->getCounters()) hideIfCut(counter, panels);
    }
}

bool CoverWatch::isCover(const Node* node) const {
    return std::ranges::any_of(covers, [node](const WeakRef<Node>& cover) { return cover.get() == node; });
}

void CoverWatch::hideUnder(Node* layer, const std::vector<Rect>& panels) {
    std::vector<Node*> labels;
    for (Node* element : layer->getChildren()) {
        if (element == this || isCover(element)) continue;
        hideCutPieces(element, panels);
        collectLabels(element, labels);
    }
    // A label that peeks out from under a cover's edge is read cut through its letters.
    for (Node* label : labels) hideIfCut(label, panels);
}

void CoverWatch::hideCutPieces(Node* node, const std::vector<Rect>& panels) {
    if (!node->isVisible()) return;
    if (isWatched(*node)) {
        hideIfCut(node, panels);
        return;
    }
    // A board laid out by a file holds its buttons and slots itself.
    for (Node* child : node->getChildren()) hideCutPieces(child, panels);
}

void CoverWatch::hideIfCut(Node* element, const std::vector<Rect>& panels) {
    if (!element || !element->isVisible()) return;
    const Rect box = shownBoxOf(*element);
    const bool isCut = std::ranges::any_of(panels, [&](const Rect& panel) {
        const Rect common = panel.intersection(box);
        return common.width > kSliver && common.height > kSliver;
    });
    if (isCut) putOutOfSight(element);
}

void CoverWatch::hideBackButtons(Node* node) {
    if (!node->isVisible()) return;
    const auto* button = dynamic_cast<const QvMenuChild*>(node);
    if (button && button->getPictureName() == kBackFrame) {
        putOutOfSight(node);
        return;
    }
    for (Node* child : node->getChildren()) hideBackButtons(child);
}

void CoverWatch::putOutOfSight(Node* element) {
    if (!element || !element->isVisible()) return;
    element->setVisible(false);
    hidden.emplace_back(element);
}
