/*
 * Sends HTTP requests over libcurl and hands the answers back. A request becomes a Transfer on the
 * calling thread, is queued in the Worker, and is driven by the worker's one thread until its
 * promise is fulfilled. `send` waits for that promise through `whenReady`, while `sendAndWait`
 * blocks on it. A transport set in the Client takes the worker's place, and its answers go through
 * the same limits and file saving. The Client also keeps the settings, read when a request starts,
 * and the ticket by which waiting callbacks are counted or dropped.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpInterceptor.h"
#include "engine/platform/WhenReady.h"

namespace eng::http {

namespace {

constexpr long kConnectSeconds = 15;
/// A transfer may take as long as it needs, but not stand still for longer than this.
constexpr std::chrono::seconds kStallLimit{30};
constexpr long kMaxRedirects = 5;
constexpr int kLongestSleepMilliseconds = 1000;

constexpr int kOk = 200;

bool isLoopback(const std::string& url) { return url.find("://127.0.0.1:") != std::string::npos; }

/// The most of the body that is taken, 0 for no bound, once the status is known.
std::uint64_t limitOf(const HttpRequest& request, int status) {
    // With an answer limit of 1000 and a refusal limit of 100, status 200 gives 1000 and status
    // 404 gives 100. An answer limit of 0 is set apart below, because a plain minimum would pick
    // the 0 and lift the bound.
    const bool refusal = status != kOk;
    if (!refusal || request.refusalLimit == 0) return request.answerLimit;
    return request.answerLimit == 0 ? request.refusalLimit : std::min(request.answerLimit, request.refusalLimit);
}

/// One request, from its set-up to its answer.
class Transfer {
public:
    Transfer(HttpRequest wanted, const std::string& trustedCertificate, std::chrono::seconds stallLimit)
        : request(std::move(wanted)) {
        setRequest();
        setConnection(trustedCertificate, stallLimit);
    }
    // libcurl holds pointers to this object and to the body in its request, so a transfer must
    // stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    CURL* getHandle() const { return handle; }
    std::shared_future<HttpResponse> getAnswer() { return answer.get_future(); }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) logging::debug(request.url + ": " + curl_easy_strerror(result));
        if (result == CURLE_FILESIZE_EXCEEDED) tooLarge = true;
        if (tooLarge) body = {};
        bool succeeded = result == CURLE_OK && !tooLarge;
        const bool saved = file.has_value();
        // Commits only a whole answer, as `&&` skips the call after a failure. `saved` still tells
        // the caller that the body went to the draft.
        if (saved) succeeded = succeeded && file->commit();
        answer.set_value({succeeded, static_cast<int>(status), std::move(body), tooLarge, saved});
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::uint64_t limit = limitOf(transfer->request, transfer->status());
        // Anything but the count ends the transfer.
        if (limit != 0 && transfer->received + count > limit) {
            // With a limit of 100 and 90 bytes received, 10 more are taken, but a block of 11 is
            // refused whole.
            transfer->tooLarge = true;
            return 0;
        }
        transfer->received += count;
        if (transfer->savesBody()) return transfer->file->append({bytes, count}) ? count : 0;
        transfer->body.append(bytes, count);
        return count;
    }

    /// Decided at the first bytes of the body, when the status is known.
    bool savesBody() {
        if (file || request.saveTo.empty()) return file.has_value();
        if (status() == kOk) file.emplace(request.saveTo);
        return file.has_value();
    }

    int status() const {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    void setRequest() {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
        // An empty value takes out the header that libcurl would add to larger posts, and with it
        // the wait for the server's go-ahead.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        if (request.method == HttpRequest::Method::Post) {
            // The size is given because the body may hold zero bytes, at which libcurl would
            // otherwise stop. The bytes are not copied, so `request` must outlive the transfer.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        } else {
            // Only a Get follows redirects; a Post gets the redirect itself as its answer. The
            // first address may be plain http, but a redirect must lead to https or the transfer
            // fails.
            curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
            curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        }
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // Refuses an answer whose stated length is too long before any of its body arrives.
        if (request.answerLimit != 0) {
            curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.answerLimit));
        }
    }

    void setConnection(const std::string& trustedCertificate, std::chrono::seconds stallLimit) {
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallLimit.count()));
        // A proxy named by the environment cannot reach this machine's own server.
        if (isLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
        if (!trustedCertificate.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, trustedCertificate.c_str());
            // Drops the default directory of certificates as well, or those in it would still be
            // trusted.
            curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        }
    }

    HttpRequest request;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    std::optional<files::Draft> file;
    std::uint64_t received = 0;
    bool tooLarge = false;
    std::promise<HttpResponse> answer;
};

/// The thread that carries all transfers side by side, over shared connections.
class Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread(&Worker::run, this);
    }
    ~Worker() {
        // Set before the wakeup, or the thread could wake, find nothing changed and sleep again.
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        // Touched only after the join, as the map belongs to the thread. The handles leave `multi`
        // here, before the transfers that own them are destroyed with the members.
        for (const auto& [handle, transfer] : running) curl_multi_remove_handle(multi, handle);
        curl_multi_cleanup(multi);
    }

    std::shared_future<HttpResponse> start(HttpRequest request, const std::string& trustedCertificate,
                                           std::chrono::seconds stallLimit) {
        auto transfer = std::make_unique<Transfer>(std::move(request), trustedCertificate, stallLimit);
        std::shared_future<HttpResponse> answer = transfer->getAnswer();
        const std::scoped_lock lock(mutex);
        arrived.push_back(std::move(transfer));
        // Counted under the same lock as the arrival, so `waitUntilIdle` cannot miss a transfer
        // that is queued but not yet running.
        ++unfinished;
        // A wakeup that comes between two polls makes the next one return at once, so it is not
        // lost.
        curl_multi_wakeup(multi);
        return answer;
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void run() {
        while (!stopping) {
            takeArrivals();
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                // The handle and result are passed by value, because the message is no longer
                // valid once the handle is removed.
                finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
    }

    void takeArrivals() {
        const std::scoped_lock lock(mutex);
        for (std::unique_ptr<Transfer>& transfer : arrived) {
            CURL* handle = transfer->getHandle();
            curl_multi_add_handle(multi, handle);
            running[handle] = std::move(transfer);
        }
        arrived.clear();
    }

    void finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi, handle);
        // Fulfils the promise before `unfinished` drops, so the answers are ready when
        // `waitUntilIdle` returns. The lock is not held yet, so committing a file does not hold up
        // `start`.
        running.extract(handle).mapped()->finish(result);
        const std::scoped_lock lock(mutex);
        --unfinished;
        finished.notify_all();
    }

    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;  ///< The thread's own.
    // Guards `arrived` and `unfinished`.
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> arrived;
    int unfinished = 0;
    std::condition_variable finished;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

struct Client {
    std::unique_ptr<Worker> worker;
    std::string trustedCertificate;
    std::chrono::seconds stallLimit = kStallLimit;
    std::function<HttpResponse(const HttpRequest&)> transport;
    Interceptor interceptor;
    /// Every waiting callback holds a copy, and is dropped when the client has taken another since.
    std::shared_ptr<const bool> ticket = std::make_shared<bool>();
};

Client& client() {
    // Never deleted, so the worker's thread is ended by `shutDown` and not while statics are
    // destroyed.
    static auto* instance = new Client;
    return *instance;
}

/// What a transfer would have made of the answer.
HttpResponse asTransferred(HttpResponse response, const HttpRequest& request) {
    const std::uint64_t limit = limitOf(request, response.status);
    if (limit != 0 && response.body.size() > limit) return {.status = response.status, .tooLarge = true};
    if (request.saveTo.empty() || response.status != kOk) return response;
    files::Draft file(request.saveTo);
    file.append(response.body);
    response.succeeded = response.succeeded && file.commit();
    response.body = {};
    response.saved = true;
    return response;
}

std::shared_future<HttpResponse> start(HttpRequest request) {
    if (client().transport) {
        std::promise<HttpResponse> answer;
        // The transport runs here, on the caller's thread, and the future is ready when `start`
        // returns.
        answer.set_value(asTransferred(client().transport(request), request));
        return answer.get_future();
    }
    if (!client().worker) client().worker = std::make_unique<Worker>();
    return client().worker->start(std::move(request), client().trustedCertificate, client().stallLimit);
}

}  // namespace

void send(HttpRequest request, Callback callback) {
    if (client().interceptor) callback = client().interceptor(request, std::move(callback));
    const std::shared_future<HttpResponse> answer = start(std::move(request));
    whenReady(answer, [answer, callback = std::move(callback), ticket = client().ticket] {
        // Compared before `get`, which would throw for a transfer that `shutDown` destroyed
        // without an answer.
        if (callback && ticket == client().ticket) callback(answer.get());
    });
}

// Passes by the interceptor and takes no ticket, so `isBusy` does not count it.
HttpResponse sendAndWait(HttpRequest request) { return start(std::move(request)).get(); }

// The client's own copy counts as one, so a single waiting callback already makes two.
bool isBusy() { return client().ticket.use_count() > 1; }

void setTrustedCertificate(const std::string& path) { client().trustedCertificate = path; }

void setStallLimit(std::chrono::seconds limit) { client().stallLimit = limit; }

void waitUntilIdle() {
    if (client().worker) client().worker->waitUntilIdle();
}

void shutDown() {
    // The new ticket differs from the one that the waiting callbacks hold, so none of them runs
    // and `isBusy` is false at once.
    client().ticket = std::make_shared<bool>();
    client().worker.reset();
}

void setTransport(std::function<HttpResponse(const HttpRequest&)> transport) {
    client().transport = std::move(transport);
}

void setInterceptor(Interceptor interceptor) { client().interceptor = std::move(interceptor); }

}  // namespace eng::http
