/*
 * Turns request parameters into checked values, fills answers from the player's state and keeps
 * slow password hashing out of an endpoint's run. The first call of hashPassword or
 * matchesPassword throws a PasswordWork, which perform completes. When the endpoint is called anew
 * with it as its work, the same call returns the result, so whatever stands before that call runs
 * both times.
 */
#include "server/endpoints/Call.h"

#include <algorithm>
#include <charconv>

#include "server/base/Crypto.h"
#include "server/game/Records.h"

namespace server {
namespace {

int asInteger(const Json& value, int low = INT_MIN, int high = INT_MAX) {
    // Compared as doubles, since the widest unsigned numbers would wrap as integers.
    require(value.is_number_integer() && value.get<double>() >= low && value.get<double>() <= high,
            status::kBadRequest);
    return value.get<int>();
}

std::string asText(const Json& value) {
    require(value.is_string(), status::kBadRequest);
    return value.get<std::string>();
}

// The number must fill the text: "12" gives 12, while "12a" stops before the end and gives 0.
// Empty text and a number beyond int leave the id at 0. A value that is no text refuses the
// request.
int asId(const Json& value) {
    const std::string digits = asText(value);
    const char* end = digits.data() + digits.size();
    int id = 0;
    return std::from_chars(digits.data(), end, id).ptr == end ? id : 0;
}

Params asParams(const Json& value) {
    require(value.is_object(), status::kBadRequest);
    // Params keeps a reference, so the document must outlive it.
    return Params(value);
}

}  // namespace

size_t characterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character, so a two-byte letter counts once.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

int Params::integer(const char* key, int low, int high) const { return asInteger(member(object, key), low, high); }

std::string Params::text(const char* key) const { return asText(member(object, key)); }

std::string Params::label(const char* key, int longest) const {
    std::string value = text(key);
    const size_t characters = characterCount(value);
    // Unsigned, so that the bytes of a multi-byte character, 0x80 and up, are not taken as
    // negative and refused.
    const bool printable = std::ranges::all_of(value, [](unsigned char byte) { return byte >= ' '; });
    require(characters >= 1 && characters <= static_cast<size_t>(longest) && printable, status::kBadRequest);
    return value;
}

int Params::id(const char* key) const { return asId(member(object, key)); }

Params Params::nested(const char* key) const { return asParams(member(object, key)); }

std::vector<int> Params::integers(const char* key) const {
    std::vector<int> values;
    for (const Json& value : list(key)) values.push_back(asInteger(value));
    return values;
}

std::vector<int> Params::ids(const char* key) const {
    std::vector<int> values;
    for (const Json& value : list(key)) values.push_back(asId(value));
    return values;
}

std::vector<Params> Params::objects(const char* key) const {
    std::vector<Params> values;
    for (const Json& value : list(key)) values.push_back(asParams(value));
    return values;
}

const Json& Params::list(const char* key) const {
    constexpr size_t kLongestList = 200;
    const Json& value = member(object, key);
    // Null passes because a loop over it makes no rounds, which is how an absent list comes out
    // empty.
    require(value.is_null() || (value.is_array() && value.size() <= kLongestList), status::kBadRequest);
    return value;
}

void Call::send(std::initializer_list<State> parts) {
    for (const State part : parts) {
        switch (part) {
            case State::User: answer["u"] = records::user(world, player); break;
            case State::Mob: answer["m"] = records::mob(world, player); break;
            case State::Bag: answer["i"] = player.bag; break;
            case State::Storage: answer["ib"] = records::storage(player); break;
            case State::Counters: answer["pd"] = records::params(player); break;
            case State::Collectibles: answer["md"] = player.collectibles; break;
        }
    }
}

void PasswordWork::perform() {
    // Uses only its own fields, so it can run outside the turn.
    if (hash.empty()) {
        newHash = crypto::hashPassword(password);
    } else {
        matches = crypto::matchesPassword(hash, password);
    }
}

std::string Call::hashPassword(const std::string& password) const {
    // Work that was a check, or was for another password, does not count, and a new hash is asked
    // for.
    if (work != nullptr && work->hash.empty() && work->password == password) return work->newHash;
    throw PasswordWork{.password = password, .hash = {}, .transferId = {}};
}

bool Call::matchesPassword(const std::string& hash, const std::string& password, const std::string& transferId) const {
    // No hash means that no password is set. It must not reach the work either, as perform takes
    // an empty hash as a wish for a new one.
    if (hash.empty()) return false;
    // The password may have been set anew while the work was done; then it is checked against the new one.
    if (work != nullptr && work->hash == hash && work->password == password) return work->matches;
    throw PasswordWork{.password = password, .hash = hash, .transferId = transferId};
}

}  // namespace server
