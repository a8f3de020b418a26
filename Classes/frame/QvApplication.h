#pragma once

#include "engine/platform/Application.h"

/// The game as the engine starts it. The settings must be loaded before the launch.
class QvApplication : public eng::Application {
public:
    ~QvApplication() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    eng::SurfaceAttributes getSurfaceAttributes() const override;
};
