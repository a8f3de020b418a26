/*
 * Makes sprites from a single image, a single frame or a JSON description of named animations. For
 * the last, the frames of the sheet are registered first, and each animation is kept as a delay
 * and a list of frame names. These names are turned into frames only when an animation runs or a
 * frame is shown.
 */
#include "frame/QvSprite.h"

namespace {

constexpr float kDefaultDelay = 0.14f;

}  // namespace

QvSprite* QvSprite::create(const std::string& baseName, bool alias) {
    QvSprite* sprite = make<QvSprite>();
    return sprite && sprite->initFile(baseName, alias) ? sprite : nullptr;
}

QvSprite* QvSprite::createOrBlank(const std::string& baseName) {
    QvSprite* sprite = create(baseName);
    return sprite ? sprite : make<QvSprite>();
}

QvSprite* QvSprite::createOneImage(const std::string& imageName, bool alias) {
    QvSprite* sprite = make<QvSprite>();
    if (!sprite || !sprite->showImage(imageName)) return nullptr;
    if (alias) sprite->setNearestFilter();
    sprite->name = imageName;
    return sprite;
}

QvSprite* QvSprite::createOneFrameName(const std::string& frameName) {
    QvSprite* sprite = make<QvSprite>();
    if (!sprite || !sprite->showFrameName(frameName)) return nullptr;
    sprite->name = frameName;
    return sprite;
}

bool QvSprite::initFile(const std::string& baseName, bool alias) {
    name = baseName;
    // Old animations go first, so a failed call leaves none behind.
    animations.clear();
    currentAction = nullptr;

    const JsonDocument description = json::parseFile(baseName + ".qvs");
    if (json::items(description.get()).empty()) return false;
    frames::addSheet(baseName + ".plist");
    Texture* sheet = textures::find(baseName + ".pvr.ccz");
    if (!sheet) return false;
    // The filter is set on the sheet's texture, so it holds for whatever draws from that texture.
    if (alias) sheet->setNearestFilter();

    for (const Json& item : json::items(description.get(), "frame")) {
        // Assigning a fresh entry makes a repeated name replace the earlier animation instead of
        // adding to its frames.
        Animation& animation = animations[item.name] = {json::getFloat(&item, "delay", kDefaultDelay), {}};
        for (const Json& frameName : json::items(&item, "name")) animation.frameNames.push_back(frameName.stringValue);
    }
    const std::string first = json::getString(description.get(), "default");
    if (!first.empty()) showFrameName(first);
    return true;
}

int QvSprite::getFrameCount(const std::string& animation) const {
    const auto found = animations.find(animation);
    return found == animations.end() ? 0 : static_cast<int>(found->second.frameNames.size());
}

void QvSprite::changeTexture(const std::string& animation, int index) {
    // The range check also keeps `[]` from adding an entry: an unknown animation counts 0 frames,
    // so no index passes.
    if (index >= 0 && index < getFrameCount(animation)) showFrameName(animations[animation].frameNames[index]);
}

float QvSprite::runAnimation(const std::string& animation, int loops) {
    const int count = getFrameCount(animation);
    if (count == 0) return 0;
    if (count == 1) changeTexture(animation, 0);

    const Animation& chosen = animations[animation];
    std::vector<SpriteFrame*> shown;
    for (const std::string& frameName : chosen.frameNames) {
        // Names without a frame are skipped, so no null reaches the action.
        if (SpriteFrame* frame = frames::get(frameName)) shown.push_back(frame);
    }
    // Without this the old animation would go on changing the frame beside the new one.
    stopAction(currentAction);
    currentAction = runAction(act::animate(shown, chosen.delay, loops));
    // Five frames of 0.14 s played twice give 1.4 s.
    return loops > 0 ? chosen.delay * static_cast<float>(count) * static_cast<float>(loops) : 0;
}
