#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Http.h"
#include "frame/QvInt.h"
#include "frame/TSingleton.h"
#include "net/ResultCode.h"

/// The one gateway to the game server: signs and encrypts requests and checks the answers (docs/protocol.md).
/// It remembers the signature of the last request only, so two requests in flight at once both fail with 407.
class QvHttp : public TSingleton<QvHttp> {
public:
    /// The document is null when the answer did not parse, and lives only while the handler runs.
    using Handler = std::function<void(int code, const Json* document)>;

    /// Returns at once; the handler runs later on the main loop, exactly once.
    void postJSON(const std::string& path, ValueMap params, Handler handler);
    /// Sends a request of `makeRequestData` whose answer the caller reads itself.
    void send(HttpRequest request, http::Callback callback);
    /// Whether a request waits for its answer.
    bool isBusy() const;
    /// Runs the function now, or, while a request is in flight, after the first answer that starts no further one.
    void whenIdle(std::function<void()> work);

    /// Puts "nonce" into the parameters and the request's signature into the slot. The answer may be as long as an
    /// answer of the server may be.
    static HttpRequest makeRequestData(const std::string& base, const std::string& path, ValueMap& params);
    /// The result code. Takes the next token from a rightly signed answer. The document is set whenever the body
    /// parses, even when its signature is wrong. An answer that was too long counts as unreadable.
    static int checkResponse(const HttpResponse* response, JsonDocument& document);
    static std::string responseDecrypt(const std::string& text);
    /// What the answer's status block says: 200 or 501 to 505. A higher restart counter is stored.
    static int checkSystemHeader(const Json* document);

    /// True for 200. Any other code puts its alert over the node: closing a network or clock alert runs `retry`,
    /// closing another returns to the title.
    static bool checkStatusCode(int code, Node* node, const std::function<void()>& retry = {});

    void setSignature(const std::string& text) { signature.set(text); }
    std::string getSignature() const { return signature.get(); }
    void clearSignature() { signature.clear(); }
    void init() { clearSignature(); }

private:
    void runWaitingWork();

    QvMaskedText signature;
    /// Owned by the pending callback, so it also ends when the engine drops the transfer.
    std::weak_ptr<const bool> inFlight;
    std::vector<std::function<void()>> waitingWork;
};
