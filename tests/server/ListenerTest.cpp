// The listener on a real socket, against clients that hold on to their connections.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <future>
#include <thread>

#include "server/HttpsListener.h"
#include "server/ServerTest.h"
#include "server/base/Crypto.h"

namespace server {
namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr const char* kMenu = "/quenthal/menu.json";

/// A connection of the test's own, that sends exactly what it is given.
class RawConnection {
public:
    /// From the loopback address `source`, which Linux routes like 127.0.0.1, when it is given.
    RawConnection(int port, bool handshake, const char* source = nullptr)
        : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (source != nullptr) {
            sockaddr_in from{.sin_family = AF_INET};
            inet_pton(AF_INET, source, &from.sin_addr);
            bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from);
        }
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (!connected || !handshake) return;
        tls = SSL_new(context());
        SSL_set_fd(tls, socket);
        connected = SSL_connect(tls) == 1;
    }
    ~RawConnection() {
        if (tls != nullptr) SSL_free(tls);
        close(socket);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// Whether the bytes could be sent; what has arrived stays there to be read.
    bool send(std::string_view bytes) {
        return connected && SSL_write(tls, bytes.data(), static_cast<int>(bytes.size())) > 0;
    }

    bool closedByServer() const { return closed; }
    int descriptor() const { return socket; }

    /// What arrives before the server closes the connection or the time is over.
    std::string receive(std::chrono::milliseconds wait) {
        std::string received;
        const Clock::time_point end = Clock::now() + wait;
        std::array<char, 4096> buffer{};
        while (connected && Clock::now() < end) {
            pollfd watched{socket, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            // Bytes that the library has taken from the socket but not yet deciphered count too: the socket shows none.
            if (SSL_has_pending(tls) == 0 && poll(&watched, 1, static_cast<int>(left.count())) <= 0) continue;
            const int count = SSL_read(tls, buffer.data(), static_cast<int>(buffer.size()));
            if (count > 0) {
                received.append(buffer.data(), count);
            } else if (SSL_get_error(tls, count) != SSL_ERROR_WANT_READ) {
                closed = true;
                break;
            }
        }
        return received;
    }

private:
    static SSL_CTX* context() {
        static SSL_CTX* const kContext = [] {
            SSL_CTX* made = SSL_CTX_new(TLS_client_method());
            // Else a read that meets only the server's session tickets would wait for more, and send nothing.
            SSL_CTX_clear_mode(made, SSL_MODE_AUTO_RETRY);
            return made;
        }();
        return kContext;
    }

    int socket;
    SSL* tls = nullptr;
    bool connected = false;
    bool closed = false;
};

class Listener : public ServerTest {
protected:
    static constexpr ConnectionLimits kLimits = {.connections = 8,
                                                 .handshakeSeconds = 2,
                                                 .idleSeconds = 1,
                                                 .requestSeconds = 1,
                                                 .answerSeconds = 2,
                                                 .requestsPerConnection = 1000};
    /// Far more than any answer takes, and far less than the old failures took.
    static constexpr double kPromptly = 3;
    static constexpr std::chrono::milliseconds kLongWait = seconds(10);

    Listener()
        : folder(testing::TempDir() + "listener-test-" + std::to_string(getpid())),
          listener(certificate(), 0, kLimits, [this](const HttpRequest& request) { return gateway->respond(request); }),
          serving([this] { listener.run(); }) {}

    ~Listener() override {
        listener.stop();
        serving.join();
        std::filesystem::remove_all(folder);
    }

    CertificateFiles certificate() {
        std::filesystem::create_directories(folder);
        return ensureCertificate(folder);
    }

    std::unique_ptr<httplib::SSLClient> client() const {
        auto made = std::make_unique<httplib::SSLClient>("127.0.0.1", listener.port());
        made->enable_server_certificate_verification(false);
        made->set_connection_timeout(seconds(10));
        made->set_read_timeout(seconds(10));
        return made;
    }

    struct Fetched {
        int status = 0;
        double seconds = 0;
    };

    /// What a client that has just come gets for the publisher's menu.
    Fetched fetchAsNewcomer() const {
        const Clock::time_point start = Clock::now();
        const httplib::Result result = client()->Get(kMenu);
        return {result ? result->status : 0, std::chrono::duration<double>(Clock::now() - start).count()};
    }

    /// The status line of what a raw connection gets for these bytes, or "" when the server only closes it.
    std::string statusFor(const std::string& request) const {
        RawConnection connection(listener.port(), true);
        connection.send(request);
        return statusLine(connection.receive(kLongWait));
    }

    static std::string statusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

    /// The request as a client sends it, on a connection that it closes after the answer.
    static std::string onTheWire(const HttpRequest& request) {
        return "POST /" + request.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nACCESS-NONCE: " + request.nonce +
               "\r\nACCESS-SIGNATURE: " + request.signature +
               "\r\nACCESS-PROTOCOL: 1\r\nContent-Length: " + std::to_string(request.body.size()) +
               "\r\nConnection: close\r\n\r\n" + request.body;
    }

    /// The answer's "stat", or 0 when none came.
    int statOf(const std::string& answer) const {
        const size_t body = answer.find("\r\n\r\n");
        if (body == std::string::npos) return 0;
        return number(parseObject(crypto::xorWith(answer.substr(body + 4), world->settings.responseKey)), "stat");
    }

    std::filesystem::path folder;
    HttpsListener listener;
    std::thread serving;
};

/// Holds connections open in its way until it is destroyed.
class Hostile {
public:
    virtual ~Hostile() = default;
};

/// Connects and never begins the handshake.
class Idle : public Hostile {
public:
    Idle(int port, int count) {
        for (int i = 0; i < count; ++i) connections.push_back(std::make_unique<RawConnection>(port, false));
    }

private:
    std::vector<std::unique_ptr<RawConnection>> connections;
};

/// Connects and never sends a byte, and connects again as soon as the server ends a connection.
class Reopening : public Hostile {
public:
    Reopening(int port, int count)
        : opener([this, port, count] {
              std::vector<std::unique_ptr<RawConnection>> connections;
              std::vector<pollfd> watched;
              for (int i = 0; i < count; ++i) {
                  connections.push_back(std::make_unique<RawConnection>(port, false));
                  watched.push_back({connections.back()->descriptor(), POLLIN, 0});
              }
              while (!stopping.load()) {
                  if (poll(watched.data(), watched.size(), 50) <= 0) continue;
                  for (size_t i = 0; i < watched.size(); ++i) {
                      if (watched[i].revents == 0) continue;
                      connections[i] = std::make_unique<RawConnection>(port, false);
                      watched[i].fd = connections[i]->descriptor();
                      ++reopened;
                  }
              }
          }) {}
    ~Reopening() override {
        stopping = true;
        opener.join();
    }

    std::atomic<int> reopened = 0;

private:
    std::atomic<bool> stopping = false;
    std::thread opener;
};

/// Shakes hands and sends a request a byte at a time.
class Trickling : public Hostile {
public:
    Trickling(int port, int count)
        : sender([this, port, count] {
              for (int i = 0; i < count; ++i) connections.push_back(std::make_unique<RawConnection>(port, true));
              const std::string request =
                  "GET /quenthal/menu.json HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(1000, 's') + "\r\n\r\n";
              for (const char byte : request) {
                  for (auto& connection : connections) connection->send({&byte, 1});
                  if (stopping.load()) return;
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
          }) {}
    ~Trickling() override {
        stopping = true;
        sender.join();
    }

private:
    std::vector<std::unique_ptr<RawConnection>> connections;
    std::atomic<bool> stopping = false;
    std::thread sender;
};

/// Keeps connections that ask one request after another.
class Hammering : public Hostile {
public:
    Hammering(const std::function<std::unique_ptr<httplib::SSLClient>()>& client, int count) {
        for (int i = 0; i < count; ++i) {
            senders.emplace_back([this, connection = client()] {
                connection->set_keep_alive(true);
                while (!stopping.load()) {
                    if (const httplib::Result result = connection->Get(kMenu); result && result->status == 200) {
                        ++answered;
                    }
                }
            });
        }
    }
    ~Hammering() override {
        stopping = true;
        for (std::thread& sender : senders) sender.join();
    }

    std::atomic<int> answered = 0;

private:
    std::atomic<bool> stopping = false;
    std::vector<std::thread> senders;
};

TEST_F(Listener, OneMoreClientIsAnsweredPromptlyWhileOthersHoldEveryConnection) {
    constexpr int kHostile = 3 * kLimits.connections;
    const int port = listener.port();
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<Hostile>()>>> kinds = {
        {"idle before the handshake", [&] { return std::make_unique<Idle>(port, 10 * kHostile); }},
        {"idle and opened again when ended", [&] { return std::make_unique<Reopening>(port, 10 * kHostile); }},
        {"headers a byte at a time", [&] { return std::make_unique<Trickling>(port, kHostile); }},
        {"requests back to back", [&] { return std::make_unique<Hammering>([this] { return client(); }, kHostile); }},
    };
    for (const auto& [kind, open] : kinds) {
        SCOPED_TRACE(kind);
        const std::unique_ptr<Hostile> hostile = open();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int newcomer = 0; newcomer < 3; ++newcomer) {
            const Fetched fetched = fetchAsNewcomer();
            EXPECT_EQ(fetched.status, 200);
            EXPECT_LT(fetched.seconds, kPromptly);
        }
        if (const auto* hammering = dynamic_cast<const Hammering*>(hostile.get())) EXPECT_GT(hammering->answered, 0);
        if (const auto* reopening = dynamic_cast<const Reopening*>(hostile.get())) EXPECT_GT(reopening->reopened, 0);
    }
}

TEST_F(Listener, ARequestThatTricklesIsCutOffAndOneThatStopsGets408) {
    const std::string post = "POST /Home/bank_in HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n";
    EXPECT_EQ(statusFor(post + std::string(10, 'a')), "HTTP/1.1 408 Request Timeout");

    // A byte every 200 ms never lets a read time out, but the time for the whole request runs out.
    for (const std::string& head : {post, std::string("GET /quenthal/menu.json HTTP/1.1\r\nHost: x\r\nX-Slow: ")}) {
        RawConnection connection(listener.port(), true);
        connection.send(head);
        const Clock::time_point start = Clock::now();
        for (int sent = 0; sent < 100 && !connection.closedByServer(); ++sent) {
            EXPECT_EQ(connection.receive(std::chrono::milliseconds(200)), "");
            connection.send("a");
        }
        EXPECT_TRUE(connection.closedByServer()) << head;
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(),
                  kLimits.idleSeconds + kLimits.requestSeconds + kPromptly);
    }
}

TEST_F(Listener, ALengthIsOneNumberWithinTheLimit) {
    const auto post = [this](std::initializer_list<const char*> lengths) {
        std::string request = "POST /Nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
        for (const char* length : lengths) request += std::string("Content-Length: ") + length + "\r\n";
        return statusFor(request + "\r\n12345");
    };
    EXPECT_EQ(post({"-1"}), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(post({"5", "6"}), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(post({"+5"}), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(post({"99999999999999999999"}), "HTTP/1.1 413 Payload Too Large");
    EXPECT_EQ(post({"600000"}), "HTTP/1.1 413 Payload Too Large");
    EXPECT_EQ(post({"5", "5"}), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(post({"5"}), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(post({}), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(statusFor("PUT /Nothing HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n12345"),
              "HTTP/1.1 405 Method Not Allowed");
}

TEST_F(Listener, TheAddressThatARequestComesFromIsTheOneThatItsSocketShows) {
    const auto registerFrom = [this](const char* source) {
        ++clientTime;
        const HttpRequest registration = request("auth/regist", {{"mob", 1}});
        RawConnection connection(listener.port(), true, source);
        connection.send(onTheWire(registration));
        return statOf(connection.receive(kLongWait));
    };
    for (int players = 0; players < 5; ++players) EXPECT_EQ(registerFrom("127.0.0.2"), status::kOk);
    EXPECT_EQ(registerFrom("127.0.0.2"), status::kAgainstRules);
    EXPECT_EQ(registerFrom("127.0.0.3"), status::kOk);
}

/// Sends whole transfers from a few addresses, each on a connection of its own that it closes at once, never reading
/// the answer: far more than an address has in hand.
class Dropping {
public:
    template <typename Request>
    Dropping(int port, int count, const Request& request) {
        for (int index = 0; index < count; ++index) {
            droppers.emplace_back([this, port, index, transfer = request] {
                for (int sent = 0; !stopping.load(); ++sent) {
                    RawConnection connection(port, true, kSources[index % kSources.size()]);
                    if (connection.send(transfer(200'000'000 + index * 100'000 + sent))) ++dropped;
                }
            });
        }
    }
    ~Dropping() {
        stopping = true;
        for (std::thread& dropper : droppers) dropper.join();
    }

    static constexpr std::array kSources = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    std::atomic<int> dropped = 0;

private:
    std::atomic<bool> stopping = false;
    std::vector<std::thread> droppers;
};

TEST_F(Listener, TransfersSentAndDroppedAtOnceFromSeveralAddressesHoldUpNoOneElse) {
    constexpr int kDroppers = 6 * kLimits.connections;
    const Json nonce = clientTime;
    int dropped = 0;
    {
        const Dropping dropping(listener.port(), kDroppers, [&](int id) {
            return onTheWire(request("auth/replace", {{"key", std::to_string(id)}, {"pass", "000000"}}, nonce));
        });
        // Long enough for a backlog of them to build up, were they left waiting.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        for (int newcomer = 0; newcomer < 3; ++newcomer) {
            const Fetched fetched = fetchAsNewcomer();
            EXPECT_EQ(fetched.status, 200);
            EXPECT_LT(fetched.seconds, kPromptly);
            ++clientTime;
            RawConnection owner(listener.port(), true, "127.0.0.6");
            owner.send(onTheWire(request("auth/replace", {{"key", world->settings.veteranTransferId},
                                                          {"pass", world->settings.veteranTransferPassword}})));
            EXPECT_EQ(statOf(owner.receive(kLongWait)), status::kOk);
        }
        dropped = dropping.dropped;
    }
    EXPECT_GT(dropped, kDroppers * 2);
}

TEST_F(Listener, APlayersKeptConnectionOutlastsAFloodOfConnectionsFromOtherAddresses) {
    // As few connections, but time and calls enough that a player slowed by the flood's handshakes on the same cores
    // is never ended for taking long between calls or for having asked many.
    HttpsListener patient(certificate(), 0,
                          {.connections = kLimits.connections,
                           .handshakeSeconds = kLimits.handshakeSeconds,
                           .idleSeconds = 10,
                           .requestSeconds = 10,
                           .answerSeconds = 10,
                           .requestsPerConnection = 1'000'000},
                          [this](const HttpRequest& request) { return gateway->respond(request); });
    std::thread servingPatient([&patient] { patient.run(); });
    const Json nonce = clientTime;
    // Its own address holds only this one, which has been served more than any of the flood's: each connection that
    // it opens is counted, so that one that the server ends shows.
    auto player = std::make_unique<httplib::SSLClient>("127.0.0.1", patient.port());
    player->enable_server_certificate_verification(false);
    player->set_keep_alive(true);
    player->set_read_timeout(kLongWait);
    int opened = 0;
    player->set_socket_options([&opened](socket_t) { ++opened; });
    const auto call = [&player] {
        const httplib::Result result = player->Get(kMenu);
        return result ? result->status : 0;
    };
    for (int warming = 0; warming < 20; ++warming) ASSERT_EQ(call(), 200);
    ASSERT_EQ(opened, 1);
    {
        const Dropping dropping(patient.port(), 6 * kLimits.connections, [&](int id) {
            return onTheWire(request("auth/replace", {{"key", std::to_string(id)}, {"pass", "000000"}}, nonce));
        });
        // Calls back to back while the flood's addresses take many times the connections there are.
        const Clock::time_point end = Clock::now() + seconds(3);
        int calls = 0;
        for (; Clock::now() < end && opened == 1; ++calls) EXPECT_EQ(call(), 200) << "call " << calls;
        EXPECT_EQ(opened, 1) << "after " << calls << " calls";
        EXPECT_GT(dropping.dropped, 6 * kLimits.connections);
    }
    player.reset();
    patient.stop();
    servingPatient.join();
}

TEST_F(Listener, AnAddressHasThreeHandshakesUnderWayAtOnceAndTheNextWaitsForOneOfThem) {
    constexpr int kHandshakesPerAddress = 3;
    // Room for all of them, so that none is ended to make room.
    HttpsListener roomy(certificate(), 0,
                        {.connections = 32,
                         .handshakeSeconds = 10,
                         .idleSeconds = 10,
                         .requestSeconds = 10,
                         .answerSeconds = 10,
                         .requestsPerConnection = 10},
                        [this](const HttpRequest& request) { return gateway->respond(request); });
    std::thread servingRoomy([&roomy] { roomy.run(); });
    const int port = roomy.port();
    // Each sends its greeting and reads nothing of the answer, so that its handshake stays under way
    // however soon the server answers: the client never sends the finish that the server waits for.
    SSL_CTX* const context = SSL_CTX_new(TLS_client_method());
    std::vector<std::unique_ptr<RawConnection>> stalled;
    std::vector<SSL*> greetings;
    for (int index = 0; index < kHandshakesPerAddress; ++index) {
        stalled.push_back(std::make_unique<RawConnection>(port, false, "127.0.0.7"));
        greetings.push_back(SSL_new(context));
        BIO* const nothingRead = BIO_new(BIO_s_mem());
        BIO_set_mem_eof_return(nothingRead, -1);
        SSL_set_bio(greetings.back(), nothingRead, BIO_new_socket(stalled.back()->descriptor(), BIO_NOCLOSE));
        EXPECT_EQ(SSL_get_error(greetings.back(), SSL_connect(greetings.back())), SSL_ERROR_WANT_READ);
    }
    // The last of them, at the bound, is answered.
    pollfd last{stalled.back()->descriptor(), POLLIN, 0};
    EXPECT_EQ(poll(&last, 1, 10'000), 1);

    auto next = std::async(std::launch::async, [port] { return RawConnection(port, true, "127.0.0.7").send("G"); });
    EXPECT_EQ(next.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "one too many";
    EXPECT_TRUE(RawConnection(port, true, "127.0.0.8").send("G")) << "another address is not touched";
    SSL_free(greetings.front());
    stalled.front().reset();
    ASSERT_EQ(next.wait_for(seconds(10)), std::future_status::ready);
    EXPECT_TRUE(next.get());

    for (size_t index = 1; index < greetings.size(); ++index) SSL_free(greetings[index]);
    SSL_CTX_free(context);
    stalled.clear();
    roomy.stop();
    servingRoomy.join();
}

}  // namespace
}  // namespace server
