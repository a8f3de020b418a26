/*
 * Draws toasts and a modal sheet as children of the running scene. A new toast finds the last one
 * by its tag, a new sheet through `shownSheet`. A sheet answers from `onExit`, so a tap and the
 * end of the scene take the same path: a tap only sets `choice` and removes the sheet.
 */
#include "native/Overlay.h"

#include "engine/Engine.h"
#include "frame/QvSystem.h"

using namespace eng;

namespace overlay {

namespace {

constexpr int kSheetLayer = 100'000;
// One above the sheet, so that a toast stays visible over it. The number serves as the toast's tag
// too.
constexpr int kToastLayer = kSheetLayer + 1;
constexpr Color3 kSlate{38, 42, 56};
constexpr Color3 kAccent{58, 122, 196};

Label* addLabel(Node* parent, const std::string& text, float size, float maxWidth) {
    Label* label = parent->addChild(make<Label>());
    label->setTtf(QvSystem::getFontName(), size);
    label->setAlignment(TextAlign::Center);
    label->setMaxLineWidth(maxWidth);
    label->setText(text);
    return label;
}

/// A block of colour that is placed by its middle.
Node* addBlock(Node* parent, Color4 color, Size size) {
    Node* block = parent->addChild(ColorLayer::create(color, size));
    block->setIgnoreAnchor(false);
    return block;
}

class Sheet : public ColorLayer {
public:
    Sheet(const std::string& title, const std::string& message, const std::vector<std::string>& captions,
          std::function<void(int)> answer)
        : ColorLayer({0, 0, 0, 170}), answer(std::move(answer)) {
        Node* panel = addBlock(this, kSlate, {760, 320});
        panel->placeCenter();
        addLabel(panel, title, 32, 700)->placeTop(0, -50);
        addLabel(panel, message, 24, 700)->placeCenter(0, 10);
        for (const std::string& caption : captions) {
            Node* button = addBlock(panel, kAccent, {160, 60});
            // `buttons.size()` is this button's index, as it is added only below. The row is
            // centred: two captions give -90 and 90, three give -180, 0 and 180.
            button->placeBottom(180 * (buttons.size() - (captions.size() - 1) / 2.0f), 60);
            addLabel(button, caption, 24, 0)->placeCenter();
            buttons.push_back(button);
        }
    }

    void onEnter() override {
        ColorLayer::onEnter();
        // Claiming every touch, also those beside the buttons, keeps them from the game below.
        addTouchListener({.swallow = true,
                          .onBegan = [](const Touch&) { return true; },
                          .onEnded = [this](const Touch& touch) { onTap(touch); }});
    }

    void onExit() override {
        ColorLayer::onExit();
        // Emptied before the call, so that the callback cannot be run twice, even if it opens or
        // closes a sheet itself.
        if (answer) std::exchange(answer, {})(choice);
    }

    void closeWithoutAnswer() {
        // Must come before the removal, or `onExit` would report `kDismissed`.
        answer = {};
        removeFromParent();
    }

private:
    void onTap(const Touch& touch) {
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            const Rect area = buttons[index]->getWorldTransform().apply(Rect({}, buttons[index]->getContentSize()));
            if (!area.contains(touch.startLocation) || !area.contains(touch.location)) continue;
            choice = static_cast<int>(index);
            // Removal may destroy this sheet, so nothing may touch its members afterwards.
            return removeFromParent();
        }
    }

    std::function<void(int)> answer;
    std::vector<Node*> buttons;
    int choice = kDismissed;
};

WeakRef<Sheet> shownSheet;

}  // namespace

void showToast(const std::string& text) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    scene->removeChildByTag(kToastLayer);
    Node* toast = addBlock(scene, {kSlate, 235}, {});
    toast->setZOrder(kToastLayer);
    toast->setTag(kToastLayer);
    toast->setCascadeOpacity(true);

    // At the foot of the screen, below the lower roller of a dialog's paper, which ends 40 above it.
    constexpr Size kPadding{40, 10};
    constexpr float kFootRoom = 6;
    Label* label = addLabel(toast, text, 20, 900);
    const Size size{label->getContentSize().width + kPadding.width, label->getContentSize().height + kPadding.height};
    toast->setContentSize(size);
    // Placed by its middle, hence half the height: a label 24 high makes a toast of 34, with its
    // middle at 23 and its foot at 6.
    toast->placeBottom(0, kFootRoom + size.height / 2);
    label->placeCenter();
    toast->runAction(act::sequence({act::delay(3), act::fadeOut(0.3f), act::removeSelf()}));
}

void showSheet(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answer) {
    closeSheet();
    Scene* scene = Director::getInstance()->getRunningScene();
    // Without a scene the caller still gets its answer, at once.
    if (!scene) return answer(kDismissed);
    shownSheet = scene->addChild(make<Sheet>(title, message, buttons, std::move(answer)), kSheetLayer);
}

void closeSheet() {
    if (shownSheet) shownSheet->closeWithoutAnswer();
}

}  // namespace overlay
