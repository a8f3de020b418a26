/*
 * Leads to the two boxes of presents, after making sure that the store's data is current. On entry
 * it goes straight to startEnter when checkUpdate allows it, and otherwise asks the server first
 * and reaches startEnter from the answer.
 */
#include "home/presents/HomePresentMenuLayer.h"

#include "data/store/QvDPresent.h"
#include "flow/hub/Badge.h"
#include "home/HomeMenuLayer.h"
#include "home/presents/HomePresentLayer.h"
#include "net/QvApiPresent.h"
#include "net/QvHttp.h"

namespace {

void _createBadge(Node* entry, int count) { Badge::addCount(entry, count, At::top(-20, -30, 1)); }

}  // namespace

void HomePresentMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeMenuLayer>();
    QvDPresent::getInstance()->checkUpdate() ? startEnter() : startGetPresent();
    MainLayers::onEnterAnimation(delay);
}

void HomePresentMenuLayer::startGetPresent() {
    const auto onAnswer = [this](int code) {
        // When the status check fails, no entries are added, so a box cannot be opened on data
        // that was not loaded.
        if (QvHttp::checkStatusCode(code, getMainScene())) startEnter();
    };
    QvApiPresent::getData(request(onAnswer, getMainScene()));
}

// The keeper's line depends on the presents of the store as a whole, but both entries are added
// even when there are none; the badge on each takes the count of its own box.
void HomePresentMenuLayer::startEnter() {
    if (QvDPresent::getInstance()->getCount() < 1) {
        say(kTeahouseKeeper, Face::Calm, kNoPresentsLine);
    } else {
        say(kTeahouseKeeper, Face::Happy, "有給村長的禮包哦！\n能收到東西總是開心的。\n限期禮包請儘快查收！");
    }

    int index = 0;
    for (const auto type : {QvOPresent::PresentType::Common, QvOPresent::PresentType::Personal}) {
        QvMenuChild* entry = addEntryTo<HomePresentLayer>(HomePresentLayer::getBoxName(type), index++, type);
        _createBadge(entry, static_cast<int>(HomePresentLayer::getPresents(type).size()));
    }
}
