#pragma once

#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "server/game/Refusal.h"
#include "server/game/World.h"

namespace server {

/// How many UTF-8 characters the text holds.
size_t characterCount(std::string_view text);

/// Parameters from outside. A missing, mistyped or out-of-range one refuses the request.
class Params {
public:
    explicit Params(const Json& object) : object(object) {}

    bool has(const char* key) const { return object.contains(key); }
    int integer(const char* key, int low = INT_MIN, int high = INT_MAX) const;
    std::string text(const char* key) const;
    /// A text that other players will see: 1 to `longest` characters, none of them a control character.
    std::string label(const char* key, int longest) const;
    /// A number that the client holds as text; 0 when the text is no number.
    int id(const char* key) const;

    Params nested(const char* key) const;
    /// An absent list is an empty one.
    std::vector<int> integers(const char* key) const;
    std::vector<int> ids(const char* key) const;
    std::vector<Params> objects(const char* key) const;

private:
    const Json& list(const char* key) const;

    const Json& object;
};

/// A password's slow hash, which is not computed in the turn that requests take one at a time, lest it hold up every
/// other request. An endpoint that needs one throws this; it is computed outside the turn, and the endpoint is called
/// anew with it done.
struct PasswordWork {
    std::string password;
    /// The hash to compare with; empty when a new one is wanted.
    std::string hash;
    /// The transfer ID whose password is checked, if any: the check counts as a wrong password unless it matches.
    std::string transferId;
    /// The try that was noted for it before the hash was begun.
    int64_t noted = 0;
    /// What came of it.
    std::string newHash = {};
    bool matches = false;

    void perform();
};

/// Whole parts of the player's state that an answer can carry.
enum class State { User, Mob, Bag, Storage, Counters, Collectibles };

/// One request in progress. The player is saved afterwards unless a Refusal is thrown.
struct Call {
    /// Adds the parts to the answer as they are now.
    void send(std::initializer_list<State> parts);

    /// The password's hash, with a salt of its own. Throws a PasswordWork the first time.
    std::string hashPassword(const std::string& password) const;
    /// Whether the password is the one of the hash. Throws a PasswordWork the first time.
    bool matchesPassword(const std::string& hash, const std::string& password, const std::string& transferId) const;

    World& world;
    const Content& content;
    Player& player;  ///< empty for an endpoint that anyone may call
    Params params;
    /// The address that the request came from.
    const std::string& sender;
    /// The password work that this request has had done, or null.
    const PasswordWork* work = nullptr;
    Json answer = {{"stat", status::kOk}};
};

}  // namespace server
