#include "flow/dialogs/CountSelectLayer.h"

#include "frame/CounterObject.h"

namespace {

constexpr Color4 kTextOutline{135, 85, 120};

}  // namespace

void CountSelectLayer::onEnter() {
    MainModalLayers::onEnter();
    if (counterCallback) counter = counterCallback();
}

void CountSelectLayer::onEnterAnimation(float delay) {
    Sprite* board = addRisingBoard(2);
    addCloseButton(board, At::top(-15, 0, 1), 0)->setAnchorPoint({1, 0.5f});
    Qv::addLabel(board, counter.message, 25, Qv::outlined(kTextOutline, 3), At::center(0, 100));
    addDial(board);

    const auto confirm = [this] {
        callIfSet(selectCallback, dial->getCount());
        close();
    };
    QvMenuChild* ok =
        Qv::addButton(board, menu, "100.010.4.png", At::center(380, 0), 10, unlessWaiting(Sound::Confirm, confirm));
    Qv::addCaption(ok, "確定", 32, {115, 95, 85});
    MainModalLayers::onEnterAnimation(delay);
}

void CountSelectLayer::addDial(Node* board) {
    dial = CounterObject::create(counter.digits, counter.value);
    dial->setMax(counter.max);
    dial->setPadding(counter.padding);
    dial->setCascadeOpacity(true);
    Qv::add(board, dial, At::center(140, 0), 30);
    Qv::addLabel(dial, counter.unit, 32, {.align = TextAlign::Left, .outline = kTextOutline, .outlineWidth = 3},
                 At::point(dial->getRightPos() + 8, -15));
}
