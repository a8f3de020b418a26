#pragma once

#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

#include "server/game/Refusal.h"
#include "server/game/World.h"

namespace server {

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

/// Whole parts of the player's state that an answer can carry.
enum class State { User, Mob, Bag, Storage, Counters, Collectibles };

/// One request in progress. The player is saved afterwards unless a Refusal is thrown.
struct Call {
    /// Adds the parts to the answer as they are now.
    void send(std::initializer_list<State> parts);

    World& world;
    const Content& content;
    Player& player;  ///< empty for an endpoint that anyone may call
    Params params;
    Json answer = {{"stat", status::kOk}};
};

}  // namespace server
