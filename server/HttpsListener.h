#pragma once

#include <functional>
#include <memory>

#include "server/base/Settings.h"
#include "server/wire/Certificate.h"
#include "server/wire/Http.h"

namespace httplib {
class SSLServer;
}

namespace server {

/// HTTPS on the loopback address, within the limits of the settings.
class HttpsListener {
public:
    /// Called from several threads at once.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Binds the port, or a free one for 0. Throws std::runtime_error when it cannot.
    HttpsListener(const CertificateFiles& files, int port, const ConnectionLimits& limits, const Handler& handler);
    ~HttpsListener();

    int port() const { return boundPort; }

    /// Serves until stop() is called.
    void run();
    /// Ends run(), once it has begun, and every connection.
    void stop();

private:
    std::unique_ptr<httplib::SSLServer> server;
    int listeningSocket = -1;
    int boundPort = 0;
};

}  // namespace server
