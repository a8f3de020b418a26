#pragma once

// The toolkit as nearly every screen needs it. Lists, layouts, dials and web pages are included where they are used.

#include "frame/Qv.h"
#include "frame/QvAlertLayer.h"
#include "frame/QvAudio.h"
#include "frame/QvBuilders.h"
#include "frame/QvMenu.h"
#include "frame/QvSprite.h"
#include "frame/QvSystem.h"
