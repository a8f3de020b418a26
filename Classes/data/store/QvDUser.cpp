/*
 * Holds the player record, the collectibles and the request token, each with its own setter.
 * Collectibles are identified by kind and number together, both when they are merged and when they
 * are looked up. A changed player record is also passed on to the hub, which shows the money.
 */
#include "data/store/QvDUser.h"

#include <set>

#include "data/RecordSupport.h"
#include "flow/hub/MainScene.h"
#include "frame/QvSystem.h"

QvOUser* QvDUser::setData(const Json* item) {
    if (!records::updateSingle(user, item)) return nullptr;
    // There may be no hub scene at this moment; the record is updated regardless.
    if (MainScene* hub = QvSystem::getInstance()->mainScene) hub->refreshMoney();
    return user;
}

void QvDUser::setDataMedia(const Json* array) { records::replaceIfAny(media, array); }

void QvDUser::updateDataMedia(const Json* array) {
    if (!hasChildren(array)) return;
    std::set<std::pair<int, int>> owned;
    for (const QvMMedia* held : media) owned.emplace(held->kind.toInt(), held->number.get());
    for (QvMMedia* gained : QvMMedia::makeVector(array)) {
        // The insertion tells whether the pair is new, and records it at once. So a collectible
        // that comes twice in the same array is added only once.
        if (owned.emplace(gained->kind.toInt(), gained->number.get()).second) media.emplace_back(gained);
    }
    records::sortByKey(media,
                       [](const QvMMedia* owned) { return std::pair(owned->kind.toInt(), owned->number.get()); });
}

QvMMedia* QvDUser::getMedia(QvMMedia::MediaKey kind, int number) const {
    return findRecord(media, [=](const QvMMedia& owned) { return owned.kind == kind && owned.number == number; });
}

void QvDUser::getMedia(QvMMedia::MediaKey kind, const std::function<void(QvMMedia*)>& visit) const {
    const auto isOfKind = [kind](const QvMMedia& owned) { return owned.kind == kind; };
    records::visitIf(media, isOfKind, visit);
}

void QvDUser::setToken(const Json* item) {
    // With null or another type the earlier token stays in force.
    if (item && item->type == Json::Type::String) token.set(item->stringValue);
}

// Built anew on each call from the stored text, which is itself not what is sent.
std::string QvDUser::getToken() const { return QvSystem::getInstance()->param.makeToken(token.get()); }
