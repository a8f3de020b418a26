/*
 * Tests the http client against a real HTTPS server that runs on a thread of the same process,
 * bound to the loopback address. The fixture makes a self-signed certificate with openssl, has the
 * client trust it and starts the server, whose routes echo, stall, flood or break off. A request
 * goes out through send(), and its callback notes path and response in shared fields during a
 * later frame, so a test has to run frames before it looks at them. The handlers report back
 * through the client ports and the count of flooded bytes.
 */
#include "engine/platform/Http.h"

#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/platform/Files.h"
#include "support/StageTest.h"

using namespace eng;
using namespace testing;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

class HttpTest : public StageTest {
protected:
    HttpTest() : certificate(makeCertificate("server", "IP:127.0.0.1")) {
        http::setTrustedCertificate(certificate);
        listen("server");
    }

    ~HttpTest() override {
        // Comes before the server stops: joining its thread waits for a handler that still sits in
        // "/slow", which can take 30 seconds.
        release();
        stopServer();
        // Both settings belong to the http module and outlive the fixture, so they are set back
        // for the next test in this process.
        http::setTrustedCertificate("");
        http::setStallLimit(30s);
    }

    std::string makeCertificate(const std::string& name, const std::string& host) const {
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN={1} "
            "-addext subjectAltName={2} -keyout {0}{1}.key -out {0}{1}.pem 2>/dev/null",
            home, name, host);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return home + name + ".pem";
    }

    // May be called again, but only after stopServer(): assigning to a thread that was not joined
    // ends the process.
    void listen(const std::string& name) {
        server = std::make_unique<httplib::SSLServer>((home + name + ".pem").c_str(), (home + name + ".key").c_str());
        server->Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            // A connection that is kept open shows the same remote port for each request, so the
            // size of this set counts connections.
            clientPorts.insert(request.remote_port);
            response.status = 418;
            // The nonce that send() gives is "7", so the answer is one byte longer than the
            // request's body.
            response.body = request.get_header_value("ACCESS-NONCE") + request.body;
        });
        server->Get("/file", [](const auto&, httplib::Response& response) {
            response.set_content(std::string(kFileBytes, 'f'), "application/octet-stream");
        });
        server->Get("/slow", [this](const auto&, auto&) { released.wait_for(30s); });
        // Writes for as long as the client takes it, with or without saying how long the answer is.
        const auto flood = [this](bool statesLength, int status = 200) {
            return [this, statesLength, status](const auto&, httplib::Response& response) {
                response.status = status;
                const auto provide = [this](std::size_t, httplib::DataSink& sink) {
                    const std::string chunk(kFloodChunk, 'x');
                    // A write fails once the client has closed the connection, which ends the
                    // flood early; otherwise it stops at 1 GiB. Chunks that were not taken are not
                    // counted.
                    while (floodWritten < kFloodBytes && sink.write(chunk.data(), chunk.size())) {
                        floodWritten += chunk.size();
                    }
                    return false;
                };
                if (statesLength) {
                    response.set_content_provider(kFloodBytes, "text/plain",
                                                  [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                      return provide(offset, sink);
                                                  });
                } else {
                    response.set_chunked_content_provider("text/plain", provide);
                }
            };
        };
        server->Get("/flood", flood(false));
        server->Get("/flood-with-length", flood(true));
        server->Get("/refusing-flood", flood(false, 500));
        server->Get("/cut", [](const auto&, httplib::Response& response) {
            // States 100 bytes, sends 4 and gives up, so the connection ends 96 bytes short of
            // what the header said.
            response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("part", 4);
                return false;
            });
        });
        // Binding before the thread starts makes the port known here, so the address is complete
        // before anything is sent.
        address = "https://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server->listen_after_bind(); });
        for (int tries = 0; tries < 5000 && !server->is_running(); ++tries) std::this_thread::sleep_for(1ms);
    }

    // The client goes first, so that its open connections do not keep the server's handlers busy
    // while the thread is joined. The client can be used again afterwards.
    void stopServer() {
        http::shutDown();
        server->stop();
        thread.join();
    }

    /// Lets "/slow" answer.
    void release() { gate = {}; }

    // An empty body makes it a GET, anything else a POST. A limit of 0 sets none: the first test
    // gets 300,001 bytes through with it.
    void send(const std::string& path, const std::string& body = "", std::uint64_t answerLimit = 0,
              const std::string& saveTo = "", std::uint64_t refusalLimit = 0) {
        const auto method = body.empty() ? HttpRequest::Method::Get : HttpRequest::Method::Post;
        http::send({method,
                    address + path,
                    {"ACCESS-NONCE: 7", "Content-Type: application/octet-stream"},
                    body,
                    answerLimit,
                    saveTo,
                    refusalLimit},
                   [=, this](const HttpResponse& response) {
                       // Runs in a later frame, when send() has long returned, hence the copy of
                       // the path in the capture.
                       answered.push_back(path);
                       last = response;
                   });
    }

    // Sends one request and sees it through. The transfer is over after waitUntilIdle(), yet the
    // callback must not have run until frames do; then exactly one answer may have come, so a
    // stray callback of an earlier request fails here too.
    HttpResponse fetch(const std::string& path, const std::string& body = "", std::uint64_t answerLimit = 0,
                       const std::string& saveTo = "", std::uint64_t refusalLimit = 0) {
        answered.clear();
        send(path, body, answerLimit, saveTo, refusalLimit);
        http::waitUntilIdle();
        EXPECT_THAT(answered, IsEmpty());
        runFrames(2);
        EXPECT_THAT(answered, ElementsAre(path));
        return last;
    }

    // For tests in which "/slow" is still open and waitUntilIdle() would wait for it. Gives up
    // silently after 10,000 frames, so the caller has to check what was answered.
    void runUntilAnswered() {
        for (int frame = 0; frame < 10'000 && answered.empty(); ++frame) {
            std::this_thread::sleep_for(1ms);
            runFrames(1);
        }
    }

    std::string certificate;
    // Replacing the promise abandons the old one, which makes `released` ready with an error that
    // waiting does not throw. Unlike set_value(), this can be done twice, as when a test and then
    // the destructor release. It must be declared before `released`, which is taken from it.
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future();
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    std::string address;
    std::set<int> clientPorts;
    static constexpr std::size_t kFileBytes = 300'000;
    static constexpr std::size_t kFloodChunk = 64 * 1024;
    static constexpr std::size_t kFloodBytes = std::size_t{1} << 30;
    // Atomic because a server thread adds to it while the test's thread resets and reads it.
    std::atomic<std::size_t> floodWritten = 0;
    std::vector<std::string> answered;
    HttpResponse last;
};

TEST_F(HttpTest, PassesBinaryBodiesWhateverTheStatusOverOneConnection) {
    // The s suffix keeps the zero byte, so the first body is three bytes long and not one.
    for (const std::string& body : {"a\0\xFF"s, std::string(300'000, '\0')}) {
        const HttpResponse response = fetch("/echo", body);
        EXPECT_TRUE(response.succeeded);
        EXPECT_EQ(response.status, 418);
        EXPECT_TRUE(response.body == "7" + body);
    }
    EXPECT_THAT(clientPorts, SizeIs(1));
}

TEST_F(HttpTest, AnAnswerAsLongAsTheLimitPassesWhole) {
    const std::string body(100'000, 'a');
    // The echo is 100,001 bytes long: a limit of 100,001 lets it pass, and the 100,000 below
    // refuses it.
    const HttpResponse response = fetch("/echo", body, body.size() + 1);
    EXPECT_TRUE(response.succeeded);
    EXPECT_FALSE(response.tooLarge);
    EXPECT_EQ(response.body.size(), body.size() + 1);
    EXPECT_TRUE(fetch("/echo", body, body.size()).tooLarge);
}

TEST_F(HttpTest, AnAnswerPastTheLimitIsRefusedLongBeforeItHasArrived) {
    constexpr std::uint64_t kLimit = 1 << 20;
    // The socket's buffers take some of what is sent after the end.
    constexpr std::size_t kMostSent = 64 << 20;
    // With a stated length the header alone can tell that the answer is too long; without one the
    // client has to count what arrives.
    for (const std::string path : {"/flood", "/flood-with-length"}) {
        floodWritten = 0;
        const HttpResponse response = fetch(path, "", kLimit);
        EXPECT_TRUE(response.tooLarge) << path;
        EXPECT_FALSE(response.succeeded) << path;
        EXPECT_THAT(response.body, IsEmpty()) << path;
        EXPECT_LT(floodWritten, kMostSent) << path;
    }
    EXPECT_TRUE(fetch("/echo", "x", kLimit).succeeded);
}

TEST_F(HttpTest, ARefusalIsHeldOnlyUpToItsOwnLimit) {
    constexpr std::uint64_t kRefusalLimit = 64 << 10;
    constexpr std::size_t kMostSent = 64 << 20;
    // As a package is asked for: a limit far above the whole flood, with the body going into a file.
    const HttpResponse refusal = fetch("/refusing-flood", "", 2 * kFloodBytes, home + "kept", kRefusalLimit);
    EXPECT_EQ(refusal.status, 500);
    EXPECT_TRUE(refusal.tooLarge);
    EXPECT_FALSE(refusal.succeeded);
    EXPECT_THAT(refusal.body, IsEmpty());
    EXPECT_LT(floodWritten, kMostSent);
    EXPECT_FALSE(files::exists("kept"));

    // Within it, a refusal comes whole; an answer of 200 is held to the answer's limit alone.
    const std::string body(kRefusalLimit / 2, 'a');
    EXPECT_EQ(fetch("/echo", body, 0, "", kRefusalLimit).body, "7" + body);
    // Twice 32,768 bytes and the nonce make 65,537, one more than the limit.
    EXPECT_TRUE(fetch("/echo", body + body, 0, "", kRefusalLimit).tooLarge);
    EXPECT_TRUE(fetch("/file", "", kFileBytes, "", kRefusalLimit).succeeded);
}

TEST_F(HttpTest, ACutAnswerHasAStatusButHasNotSucceeded) {
    const HttpResponse response = fetch("/cut");
    EXPECT_FALSE(response.succeeded);
    // The status comes with the header, before the body breaks off, so it cannot stand for success
    // on its own.
    EXPECT_EQ(response.status, 200);
}

TEST_F(HttpTest, AFileAnswerGoesIntoItsFileAndReplacesItOnlyWhenWhole) {
    const std::string path = home + "kept";
    writeFile("kept", "old");
    // Cut, too long, and refused.
    const struct {
        const char* route;
        std::uint64_t limit;
        bool saved;
    } cases[] = {{"/cut", 0, true}, {"/flood-with-length", kFloodChunk, false}, {"/missing", 0, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.route);
        const HttpResponse response = fetch(each.route, "", each.limit, path);
        // Either half may hold alone: the cut answer has status 200, and "/missing" can arrive
        // whole with another status.
        EXPECT_FALSE(response.succeeded && response.status == 200);
        // For the cut answer `saved` is true although the old file stays, so it tells of a
        // replaced file only together with `succeeded`.
        EXPECT_EQ(response.saved, each.saved);
        EXPECT_EQ(files::read("kept"), "old");
    }

    const HttpResponse response = fetch("/file", "", kFileBytes, path);
    EXPECT_TRUE(response.succeeded && response.saved);
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(files::read("kept"), std::string(kFileBytes, 'f'));
    // Neither the failed transfers nor the finished one may leave a partial file behind.
    EXPECT_TRUE(std::filesystem::is_empty(home + "drafts"));
}

TEST_F(HttpTest, RefusesAnUntrustedCertificateAndATrustedOneOfAnotherHost) {
    const std::string other = makeCertificate("other", "DNS:elsewhere.example");
    for (const std::string& trusted : {""s, other}) {
        http::setTrustedCertificate(trusted);
        EXPECT_FALSE(fetch("/echo", "secret").succeeded);
    }
    stopServer();
    // The loop left this certificate trusted, so now just the host is wrong: it names
    // elsewhere.example, and the address is 127.0.0.1.
    listen("other");
    EXPECT_FALSE(fetch("/echo", "secret").succeeded);
    // The handler did not run once, so the body was not handed to a server that failed the check.
    EXPECT_THAT(clientPorts, IsEmpty());
}

TEST_F(HttpTest, ASlowTransferHoldsUpNoOther) {
    send("/slow");
    send("/echo", "x");
    runUntilAnswered();
    EXPECT_THAT(answered, ElementsAre("/echo"));
    EXPECT_TRUE(http::isBusy());
}

TEST_F(HttpTest, AServerThatSaysNothingFailsTheTransferAfterTheStallLimit) {
    http::setStallLimit(1s);
    const auto start = std::chrono::steady_clock::now();
    send("/slow");
    runUntilAnswered();
    ASSERT_THAT(answered, ElementsAre("/slow"));
    EXPECT_FALSE(last.succeeded);
    // The route itself would hold out for 30 seconds, so an end before 10 comes from the limit of
    // 1 second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(fetch("/echo", "x").succeeded);
}

TEST_F(HttpTest, AnswersThatAreInTogetherComeInOrderOfSending) {
    send("/slow");
    send("/echo", "x");
    // Blocks without running a frame, which gives "/echo" time to finish ahead of "/slow" while
    // both callbacks are still to come.
    http::sendAndWait({.url = address + "/none", .headers = {}, .body = {}});
    release();
    http::waitUntilIdle();
    runFrames(1);
    EXPECT_THAT(answered, ElementsAre("/slow", "/echo"));
    EXPECT_FALSE(http::isBusy());
}

TEST_F(HttpTest, ShuttingDownDropsTheCallbacks) {
    send("/slow");
    http::shutDown();
    // The echo's fetch() accepts a single answer, so a surviving callback of "/slow" would show
    // there.
    EXPECT_TRUE(fetch("/echo", "x").succeeded);
}

}  // namespace
