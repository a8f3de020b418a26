#pragma once

#include <string>

#include "engine/core/Value.h"

/// What the server is told about the current floor when it fails. Parts that were never built are left out.
eng::ValueMap makeFloorReport(int code, const std::string& message);
