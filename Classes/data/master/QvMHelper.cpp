/*
 * Reads a helper and converts between its experience and level on one fixed curve. Its talk lines
 * are not part of its own JSON: they are loaded on demand from a master table and matched by id,
 * so init has to run first.
 */
#include "data/master/QvMHelper.h"

#include <algorithm>

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"
#include "engine/platform/Files.h"
#include "frame/QvCodec.h"
#include "frame/QvFormat.h"
#include "frame/QvSprite.h"

namespace {

constexpr float kCurveSteepness = 7.77f;
constexpr const char* kSavedTalkFile = "6e1c0b7f42d94a53b8a7f3d2c59e8140";

}  // namespace

bool QvMHelper::init(const Json* item) {
    if (!QvMaster::init(item)) return false;
    type = QvInt::JtoI(item, "t");
    rarity = records::readDrawnCount(item, "r");
    description = records::readText(item, "f");
    maxLevel = QvInt::JtoI(item, "mv");
    options = readValues<QvMHelperOption>(json::member(item, "o"));
    // Lines of an earlier id must go, since setTalkWithFile keeps whatever it finds here.
    talks.clear();
    return true;
}

int QvMHelper::getLevel(int experience) const {
    return std::min(records::levelAtExperience(experience, kCurveSteepness), maxLevel.get());
}

int QvMHelper::getExp(int level) const { return records::experienceAtLevel(level, kCurveSteepness); }

// The width of a level, not what is still missing from a given total.
int QvMHelper::getExpWithNextLevel(int level) const { return getExp(level + 1) - getExp(level); }

std::string QvMHelper::getPathImage(int helperId) { return Qv::format("%s/%d", "002", helperId); }

Sprite* QvMHelper::createSprite() const {
    // The ".qvs" file is looked up first; without it, or when no figure results, helper 0 stands
    // in.
    Sprite* figure = files::exists(getPathImage() + ".qvs") ? records::idleFigure(getPathImage()) : nullptr;
    return records::asPixelArt<Sprite>(figure ? figure : records::idleFigure(getPathImage(0)), 2);
}

void QvMHelper::setTalkWithFile() {
    if (!talks.empty()) return;
    const JsonDocument table = QvDMaster::readMasterFile("helper_talk");
    for (const Json& line : json::items(table.get())) {
        if (QvInt::JtoI(&line, "i") == id) talks.emplace_back().init(&line);
    }
    // Stable, so lines with equal thresholds keep the order of the table.
    std::ranges::stable_sort(talks, std::greater(), &QvMHelperTalk::threshold);
}

bool QvMHelper::saveHelperTalk(const Json* lines) {
    ValueVector values;
    for (const QvMHelperTalk& line : readValues<QvMHelperTalk>(lines)) values.emplace_back(line.convertValueMap());
    // An empty list stops before the write, so a file saved earlier stays as it was.
    return !values.empty() && Qv::saveFile(kSavedTalkFile, Qv::valueJSON(std::move(values)));
}
