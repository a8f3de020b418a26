/*
 * Walks the node tree of the running scene once and gathers the screens, the alerts and the
 * controls in sight. Each node is handed the name of the nearest screen above it, which becomes
 * the first part of its controls' names. What a node is depends on its class alone, so that is
 * looked up in a table which outlives the single look.
 */
#include "soak/Stage.h"

#include <cxxabi.h>

#include <typeindex>

#include "engine/ui/EditBox.h"
#include "frame/QvAlertLayer.h"
#include "frame/QvMenu.h"

namespace soak {

namespace {

/// What is worked out once for each class of node.
struct NodeClass {
    std::string screenName;  ///< Empty for what is no screen.
    bool isMenu = false;
    bool isEditBox = false;
    bool isAlert = false;
};

std::string nameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string whole = name.get();
    // A class in an unnamed namespace demangles to "(anonymous namespace)::Foo"; cutting three
    // characters after the find leaves "Foo".
    const std::size_t unnamed = whole.find(")::");
    return unnamed == std::string::npos ? whole : whole.substr(unnamed + 3);
}

const NodeClass& classOf(const Node* node) {
    // Growing an unordered_map does not move its elements, so `visit` may hold a reference to one
    // while its recursion adds more classes.
    static std::unordered_map<const std::type_info*, NodeClass> known;
    const auto [entry, isNew] = known.try_emplace(&typeid(*node));
    NodeClass& found = entry->second;
    if (!isNew) return found;
    found.isMenu = dynamic_cast<const QvMenu*>(node);
    found.isEditBox = dynamic_cast<const EditBox*>(node);
    found.isAlert = dynamic_cast<const QvAlertLayer*>(node);
    const std::string name = nameOf(typeid(*node));
    // Furniture gets no screen name, so the buttons in it count towards the screen around it.
    const bool isFurniture = found.isMenu || name.starts_with("eng::") || name.starts_with("QvScroll");
    if (dynamic_cast<const Layer*>(node) && !isFurniture) found.screenName = name;
    return found;
}

/// The text of a button that bears just one, without its digits.
std::string captionOf(const Node* button) {
    std::vector<std::string> texts;
    for (const Node* child : button->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) texts.push_back(label->getText());
    }
    if (texts.size() != 1) return {};
    // "Lv 12" and "Lv 13" both become "Lv ", so a changing number makes no new control. In UTF-8,
    // no byte of a longer character matches these.
    std::erase_if(texts.front(), [](char byte) { return byte == '\n' || (byte >= '0' && byte <= '9'); });
    return texts.front();
}

void addControl(Stage& stage, Node* node, const QvMenu* menu, const std::string& name) {
    const Vec2 middle = node->toWorld(Rect({}, node->getContentSize()).center());
    // Only the middle counts: a button partly outside the view is kept as long as its middle is
    // inside.
    if (Rect({}, Director::getInstance()->getVisibleSize()).contains(middle) && node->isShownAt(middle)) {
        stage.controls.push_back({node, menu, middle, name});
    }
}

void addButtons(Stage& stage, const QvMenu* menu, const std::string& screen) {
    if (!menu->getEnable()) return;
    menu->getMenu([&](QvMenuChild* button, int) {
        if (!button->getEnable()) return;
        addControl(stage, button, menu, screen + " " + button->getPictureName() + " " + captionOf(button));
    });
}

void visit(Stage& stage, Node* node, const std::string& screenAround) {
    const NodeClass& type = classOf(node);
    const std::string& screen = type.screenName.empty() ? screenAround : type.screenName;
    if (!type.screenName.empty()) stage.screens.insert(screen);
    if (type.isAlert) stage.alerts.insert(node);
    // The cast holds because `classOf` found the flag by a dynamic_cast on this same class.
    if (type.isMenu) addButtons(stage, static_cast<QvMenu*>(node), screen);
    if (type.isEditBox) addControl(stage, node, nullptr, screen + " edit box");
    for (Node* child : node->getChildren()) visit(stage, child, screen);
}

}  // namespace

Stage Stage::look() {
    Stage stage;
    // Without a running scene the stage stays empty.
    if (Scene* scene = Director::getInstance()->getRunningScene()) visit(stage, scene, "");
    return stage;
}

}  // namespace soak
