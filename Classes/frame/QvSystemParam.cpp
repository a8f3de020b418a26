/*
 * Turns the stored parameters into JSON text and back, and derives the request token from the
 * account code. Three tables, one for each field type, pair a key with a pointer to its member.
 * `load` and `convert` walk the same tables, so a new field of one of these types needs a single
 * entry to be both read and written. The account code is handled apart, through its setter and
 * getter.
 */
#include "frame/QvSystemParam.h"

#include <algorithm>

#include "frame/QvCodec.h"
#include "frame/QvSettings.h"

using namespace eng;

namespace {

template <class Field>
struct Stored {
    const char* key;
    Field QvSystemParam::*field;
};

constexpr Stored<QvInt> kCounters[] = {
    {"reboot", &QvSystemParam::reboot},
    {"package", &QvSystemParam::package},
    {"patch", &QvSystemParam::patch},
    {"tutorial", &QvSystemParam::tutorial},
};
constexpr Stored<int> kNumbers[] = {
    {"have_helper", &QvSystemParam::have_helper},
    {"mode_speed", &QvSystemParam::mode_speed},
    {"mode_controller", &QvSystemParam::mode_controller},
    {"mode_summon_effect", &QvSystemParam::mode_summon_effect},
};
constexpr Stored<std::vector<int>> kLists[] = {
    {"tutorial_popup", &QvSystemParam::tutorial_popup},
    {"have_equip", &QvSystemParam::have_equip},
    {"set_equip", &QvSystemParam::set_equip},
};

// A value of another type counts as 0, so a stored text "3" reads as 0 and not as 3.
int numberOf(const Json& item) { return item.type == Json::Type::Number ? item.intValue : 0; }

}  // namespace

void QvSystemParam::load(const Json* document) {
    if (const Json* item = json::member(document, "code")) setCode(item->stringValue);
    for (const auto& [key, field] : kCounters) {
        if (const Json* item = json::member(document, key)) this->*field = numberOf(*item);
    }
    for (const auto& [key, field] : kNumbers) {
        if (const Json* item = json::member(document, key)) this->*field = numberOf(*item);
    }
    for (const auto& [key, field] : kLists) {
        const Json* list = json::member(document, key);
        // An absent key leaves the list as it was. A present one empties it first, so loading
        // twice does not append the entries again.
        if (!list) continue;
        (this->*field).clear();
        for (const Json& item : json::items(list)) (this->*field).push_back(numberOf(item));
    }
}

std::string QvSystemParam::convert() const {
    ValueMap map{{"code", getCode()}};
    for (const auto& [key, field] : kCounters) map[key] = (this->*field).asValue();
    for (const auto& [key, field] : kNumbers) map[key] = this->*field;
    for (const auto& [key, field] : kLists) map[key] = ValueVector((this->*field).begin(), (this->*field).end());
    return Qv::encodeJSON(map);
}

std::string QvSystemParam::makeToken(const std::string& issued) const {
    constexpr std::size_t kUnusedStart = 16;
    const std::string accountCode = getCode();
    // The first 16 characters stay out of the token: a code of 20 characters contributes its last
    // 4. `substr` throws when the start lies past the end, so the start is capped: a code of 10
    // characters starts at 10 and gives an empty tail.
    const std::string tail = accountCode.substr(std::min(kUnusedStart, accountCode.size()));
    return Qv::MD5(issued + "%" + QvSettings::get().request.tokenWord + "%" + tail);
}
