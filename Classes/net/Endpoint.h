#pragma once

// The shape that every endpoint call shares. For Classes/net only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Record.h"
#include "net/ResultCode.h"

class QvMMultiItem;
class QvOItem;

namespace api {

/// A key of an answer, and the store operation that takes its item.
struct Key {
    const char* name;
    void (*store)(const Json* item);
};

/// A key whose item goes to a member function of a store: `into<&QvDFriend::setData>("f")`.
template <auto setter>
constexpr Key into(const char* name) {
    return {name, [](const Json* item) {
                [item]<class Store, class Result>(Result (Store::*)(const Json*)) {
                    (Store::getInstance()->*setter)(item);
                }(setter);
            }};
}

// The keys that many endpoints share.

extern const Key kUser;             ///< "u"
extern const Key kMob;              ///< "m"
extern const Key kBag;              ///< "i"
extern const Key kStorage;          ///< "ib"
extern const Key kParams;           ///< "pd", merged
extern const Key kNewPiece;         ///< "e": one piece of equipment, added
extern const Key kAllCollectibles;  ///< "md", replacing
extern const Key kNewCollectibles;  ///< "md", merged
extern const Key kLoginBonus;       ///< "lb"

/// An answer as its handler sees it. Unless it is accepted, which is to say its code is 200, every key reads as
/// absent; so a handler needs no branch for failure, and hands on null records, empty lists and empty goods.
class Answer {
public:
    Answer(int code, const Json* document);

    /// The same answer, accepted with this code too.
    Answer alsoOn(int acceptedCode) const;
    bool accepted() const { return payload != nullptr; }
    /// Whether a document came with a code below the server errors, accepted or not.
    bool isReadable() const { return document && code < ResultCode::ServerError; }

    const Json* root() const { return payload; }
    const Json* operator[](std::string_view key) const { return json::member(payload, key); }
    int number(std::string_view key) const { return json::getInt(payload, key); }
    std::string text(std::string_view key) const { return json::getString(payload, key); }
    QvMMultiItem goods(std::string_view key) const;
    /// Hands each key that is present to its store, in this order.
    void apply(const std::vector<Key>& keys) const;

    int code;

private:
    const Json* document;
    const Json* payload;
};

using Handler = std::function<void(const Answer& answer)>;

/// Sends the parameters as they are. The handler runs exactly once, on the main loop.
void callWithoutToken(const std::string& path, ValueMap params, Handler handler);
/// Sends the parameters with the request token.
void call(const std::string& path, ValueMap params, Handler handler);
/// The handler of the plain endpoint: applies the keys, then reports the code.
Handler applying(std::vector<Key> keys, ResultCallback callback);
/// As `applying`, with a step after the keys that every accepted answer takes.
Handler applying(std::vector<Key> keys, std::function<void()> onAccepted, ResultCallback callback);

/// The master id of each item, in order.
ValueVector itemIds(const RecordList<QvOItem>& items);

/// The "device" of this platform.
inline constexpr int kDeviceAndroid = 2;

}  // namespace api
