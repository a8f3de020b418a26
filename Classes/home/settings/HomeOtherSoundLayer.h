#pragma once

#include "flow/hub/MainModalLayers.h"

class CounterCell;

/// Sets the levels of music and effects. Each step is heard and saved at once.
class HomeOtherSoundLayer : public MainModalLayers {
public:
    enum class VolumeType { MusicUp, MusicDown, SoundUp, SoundDown };

    static HomeOtherSoundLayer* create() { return make<HomeOtherSoundLayer>(); }
    void onEnter() override;
    void onExit() override;
    void onEnterAnimation(float delay) override;

private:
    struct Dial;

    void addDial(Node* paper, const Dial& dial, int level);
    void _changeVolume(VolumeType type, CounterCell* cell);
};
