#pragma once

#include "frame/QvCommon.h"

/// The overlay of `Qv::startLoading`. It swallows every touch.
class QvLoadingLayer : public Layer {
public:
    bool init() override;
    void onEnter() override;
};
