#pragma once

#include <map>

#include "frame/QvCommon.h"

/// A sprite with the named frame animations of "<base>.qvs", over the sheet of the same base name.
class QvSprite : public Sprite {
public:
    static constexpr int kEndless = -1;

    /// These give null when a file or frame cannot be had. `alias` is nearest-neighbour filtering, for pixel art.
    static QvSprite* create(const std::string& baseName, bool alias = true);
    static QvSprite* createOneImage(const std::string& imageName, bool alias = true);
    static QvSprite* createOneFrameName(const std::string& frameName);
    /// As `create`, with a blank sprite that plays nothing in place of null.
    static QvSprite* createOrBlank(const std::string& baseName);
    bool initFile(const std::string& baseName, bool alias = true);

    /// The base, image or frame name that the sprite was made from.
    const std::string& getName() const { return name; }
    int getFrameCount(const std::string& animation) const;
    /// Shows one frame of an animation; a running animation goes on over it.
    void changeTexture(const std::string& animation, int index);
    /// Replaces the animation started last. Gives its length in seconds: 0 when it is endless, or unknown and ignored.
    float runAnimation(const std::string& animation, int loops);

private:
    struct Animation {
        float delay = 0;
        std::vector<std::string> frameNames;
    };

    std::string name;
    std::map<std::string, Animation> animations;
    WeakRef<Action> currentAction;
};
