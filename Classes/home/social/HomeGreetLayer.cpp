/*
 * Fetches the greetings from other players and lists them, each row with the time since it was
 * sent and a stamp. The answer fills greetList, then showPlayers builds the rows from it and
 * announce chooses the keeper's words.
 */
#include "home/social/HomeGreetLayer.h"

#include "data/store/QvDUser.h"
#include "home/HomeMenuLayer.h"
#include "net/QvApiHome.h"

namespace {

Sprite* makeStamp(int number) {
    constexpr auto kKind = QvMMedia::MediaKey::Stamp;
    Sprite* stamp = Sprite::create(QvMMedia::getImagePath(kKind, number));
    // When no sprite can be made for the number, picture 0 stands in, so the row still gets a
    // stamp.
    return stamp ? stamp : Qv::makeSprite(QvMMedia::getImagePath(kKind, 0));
}

}  // namespace

bool HomeGreetLayer::init() {
    const QvOUser* player = QvDUser::getData();
    // Without a player record the greetings count as not new.
    hasNewGreet = player && player->newGreetings > 0;
    return PlayerListScreen::init();
}

void HomeGreetLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<HomeMenuLayer>();
    startGetGreet();
    MainLayers::onEnterAnimation(delay);
}

void HomeGreetLayer::startGetGreet() {
    const auto show = [this](int code, const RecordList<QvOGreet>& greetings) {
        if (!arrivedOrBackTo<HomeMenuLayer>(code)) return;
        greetList = greetings;
        showPlayers();
        announce();
    };
    QvApiHome::getGreet(request(show, getMainScene()));
}

void HomeGreetLayer::announce() {
    // Emptiness is tested first, so an empty list gets these words even when hasNewGreet is set.
    if (greetList.empty()) {
        say("沒有收到足跡呢……\n相信明天一定會有！");
    } else if (hasNewGreet) {
        say(kTeahouseKeeper, Face::Happy, "其他村子的村長\n發來了足跡！\n得回禮才行呢！");
    } else {
        say("可以查看其他村子的村長\n發來的足跡！");
    }
}

QvMenuChild* HomeGreetLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index >= scrollMenuCount()) return nullptr;
    QvOGreet* greeting = greetList[index];
    QvMenuChild* row = createRow(greeting, Qv::toTimeString(greeting->age, true) + "前");
    Qv::add(row, makeStamp(greeting->stamp), At::center(-55, -5, 1));
    return row;
}
