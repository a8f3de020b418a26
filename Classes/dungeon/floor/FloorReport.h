#pragma once

#include <string>

#include "engine/core/Value.h"

/// What the server is told about the current floor when it fails. A part that was never built is an empty list.
eng::ValueMap makeFloorReport(int code, const std::string& message);
