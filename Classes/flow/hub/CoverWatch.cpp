#include "flow/hub/CoverWatch.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "flow/hub/MainScene.h"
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

void CoverWatch::watch(Node* cover, Reach reach) {
    if (!cover) return;
    covers.push_back({WeakRef<Node>(cover), reach});
    update(0);
}

void CoverWatch::setCornerButton(Node* button) {
    cornerButton = WeakRef<Node>(button);
    update(0);
}

void CoverWatch::update(float) {
    std::erase_if(covers, [](const Cover& cover) { return !cover.node || !cover.node->isRunning(); });
    std::vector<Rect> panels;
    std::vector<Rect> panelsOverMoney;
    for (const Cover& cover : covers) {
        collectPanels(*cover.node.get(), panels);
        if (cover.reach == Reach::MoneyToo) collectPanels(*cover.node.get(), panelsOverMoney);
    }
    const auto isCut = [](const Node& element, const std::vector<Rect>& by) {
        const Rect box = shownBoxOf(element);
        return std::ranges::any_of(by, [&](const Rect& panel) {
            const Rect common = panel.intersection(box);
            return common.width > kSliver && common.height > kSliver;
        });
    };

    // What was hidden comes back first, and what is still cut goes again.
    for (const WeakRef<Node>& element : std::exchange(hidden, {})) {
        if (element) element->setVisible(true);
    }
    Node* screen = getParent();
    if (!screen || panels.empty()) return;
    const auto hide = [&](Node* element, const std::vector<Rect>& by) {
        if (!element || !element->isVisible() || !isCut(*element, by)) return;
        element->setVisible(false);
        hidden.emplace_back(element);
    };
    for (Node* element : screen->getChildren()) {
        if (isWatched(*element)) hide(element, panels);
    }
    if (const auto* hub = dynamic_cast<const MainScene*>(screen->getParent())) {
        // The hub's title plate names the screen, and a board or a page window's own plate would lie half over it.
        hide(hub->getTitlePlate(), panels);
        for (Node* plate : hub->getMoneyPlates()) hide(plate, panelsOverMoney);
    }
    const bool coverHasBack =
        std::ranges::any_of(covers, [](const Cover& cover) { return holdsBackButton(*cover.node.get()); });
    if (coverHasBack && cornerButton && cornerButton->isVisible()) {
        cornerButton->setVisible(false);
        hidden.emplace_back(cornerButton.get());
    }
}
