#include "flow/dialogs/CountSelectLayer.h"

#include "frame/CounterObject.h"

namespace {

constexpr Color4 kTextOutline{135, 85, 120};

// The prompt would stand at 100 above the board's middle and the dial with its button at the middle; but the dial's
// up button, 100 above the dial, would then lie on the end of the prompt. The prompt goes up and the row of the dial
// and the button goes down, so that the up button passes under the prompt.
constexpr float kPromptY = 130;
constexpr float kDialRowY = -20;

}  // namespace

void CountSelectLayer::onEnter() {
    MainModalLayers::onEnter();
    if (counterCallback) counter = counterCallback();
}

void CountSelectLayer::onEnterAnimation(float delay) {
    Sprite* board = addRisingBoard(2);
    addCloseButton(board, At::top(-15, 0, 1), 0)->setAnchorPoint({1, 0.5f});
    Qv::addLabel(board, counter.message, 25, Qv::outlined(kTextOutline, 3), At::center(0, kPromptY));
    addDial(board);

    const auto confirm = [this] {
        callIfSet(selectCallback, dial->getCount());
        close();
    };
    QvMenuChild* ok = Qv::addButton(board, menu, "100.010.4.png", At::center(380, kDialRowY), 10,
                                    unlessWaiting(Sound::Confirm, confirm));
    Qv::addCaption(ok, "確定", 32, {115, 95, 85});
    MainModalLayers::onEnterAnimation(delay);
}

void CountSelectLayer::addDial(Node* board) {
    dial = CounterObject::create(counter.digits, counter.value);
    dial->setMax(counter.max);
    dial->setPadding(counter.padding);
    dial->setCascadeOpacity(true);
    Qv::add(board, dial, At::center(140, kDialRowY), 30);
    Qv::addLabel(dial, counter.unit, 32, {.align = TextAlign::Left, .outline = kTextOutline, .outlineWidth = 3},
                 At::point(dial->getRightPos() + 8, -15));
}
