#pragma once

#include "engine/platform/Http.h"

namespace eng::http {

/// Sees each request of `send` before it leaves, and gives the callback that takes its answer. For tools.
using Interceptor = std::function<Callback(const HttpRequest&, Callback)>;
void setInterceptor(Interceptor interceptor);

}  // namespace eng::http
