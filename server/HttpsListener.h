#pragma once

#include <functional>
#include <memory>

#include "server/wire/Certificate.h"
#include "server/wire/Http.h"

namespace httplib {
class SSLServer;
}

namespace server {

/// HTTPS on the loopback address.
class HttpsListener {
public:
    /// Called from several threads at once.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Binds the port, or a free one for 0. Throws std::runtime_error when it cannot.
    HttpsListener(const CertificateFiles& files, int port, const Handler& handler);
    ~HttpsListener();

    int port() const { return boundPort; }

    /// Serves for as long as the process lives.
    void run();

private:
    std::unique_ptr<httplib::SSLServer> server;
    int boundPort = 0;
};

}  // namespace server
