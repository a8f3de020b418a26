// The real server under 8, 32 and 128 clients, each a player on a kept connection that moves money between purse and
// bank as fast as its answers come: requests a second and the latency of each, and the throughput at 128 clients
// against that at 8. The server stands in for one player's machine, so the aim is only that it holds: at least 0.5.
//
// Then the same beside 128 connections from another address that guess transfer passwords back to back, each on
// accounts of its own, and how soon a client that has just come is answered, and an owner's transfer carried out,
// beside 16, 32, 64 and 128 of them. Then transfers for unknown IDs from 9 and from 64 addresses of 8 connections each,
// beside which owners, each on a device of its own, transfer; and 32 of them from the players' own address, beside
// which a player's plain calls are timed. Last, a flood of idle connections
// far beyond the limit, each opened again as soon as the server ends it: how many fresh clients are answered, and how
// soon. Loopback only; each round ends after a number of requests or seconds, whichever comes first.
//
// `floods` times a player's plain calls and owners' transfers alone and beside connections that send a transfer and
// close at once, from one address and from 16, and beside 140 and 200 addresses of one kept connection each that send
// transfers back to back (first, as a request that the server leaves waiting would hold up what follows): its ratio is
// the median plain call beside the worst of the first two over that alone.

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "process/LocalServer.h"
#include "server/base/Crypto.h"
#include "server/base/Json.h"
#include "server/base/Settings.h"
#include "support/Ratio.h"

namespace {

using namespace server;
using Clock = std::chrono::steady_clock;

constexpr int kClientCounts[] = {8, 32, 128};
constexpr int kMostRequestsPerRound = 20'000;
constexpr auto kLongestRound = std::chrono::seconds(5);
constexpr int kStartingMoney = 1'000'000;

constexpr int kGuessersBesideLoad = 128;
constexpr int kGuesserCounts[] = {16, 32, 64, 128};
/// Linux routes all of 127/8 to the loopback device, so the guessers can come from an address of their own.
constexpr const char* kGuessersAddress = "127.0.0.2";
/// Enough that the guessers never run out within a round, though each account takes only five wrong passwords.
constexpr int kGuessAccounts = 192;
constexpr const char* kTransferPassword = "135790";
constexpr int kWrongTriesPerAccount = 5;
/// Past the time for which wrong passwords count, so that each round of guessing finds every account open.
constexpr int kLockoutSeconds = 16 * 60;
constexpr int kFreshCalls = 20;
/// Each on an account of its own, as an owner transfers only a few times an hour.
constexpr int kTransfers = 10;
/// So that the guessers have their time beside the newcomers.
constexpr auto kFreshPause = std::chrono::milliseconds(100);
constexpr auto kLongestFreshRound = std::chrono::seconds(8);

/// Addresses that send transfers for IDs drawn at random, none of which is ever locked, each on so many connections.
constexpr int kFlooderAddressCounts[] = {9, 64};
constexpr int kFloodersPerAddress = 8;
/// Connections of the players' own address that send such transfers, beside which its plain calls are timed.
constexpr int kHashersOfOwnAddress = 32;
constexpr int kPlainCalls = 20;
constexpr int kFirstDrawnId = 200'000'000;
constexpr int kLastDrawnId = 999'999'999;

constexpr int kFloodConnections = 2000;

/// Addresses and connections of each that send transfers and drop them unread, and addresses that each keep one
/// connection sending transfers; beside each, a player's plain calls and owners' transfers are timed.
struct FloodShape {
    const char* name;
    int addresses;
    int perAddress;
    bool dropping;
};
constexpr FloodShape kFloodShapes[] = {
    {"drop1x400", 1, 400, true}, {"drop16x32", 16, 32, true}, {"kept140", 140, 1, false}, {"kept200", 200, 1, false}};
constexpr int kHonestTransfers = 12;
constexpr const char* kPlayersAddress = "127.0.4.1";
constexpr auto kFloodSettling = std::chrono::seconds(1);

std::string encrypt(const std::string& plain, const std::string& key, const std::string& vector) {
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    std::string cipher(plain.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, bytes(key), bytes(vector));
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(cipher.data()), &body, bytes(plain),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(cipher.data()) + body, &tail);
    EVP_CIPHER_CTX_free(context);
    cipher.resize(body + tail);
    return crypto::base64Encode(cipher);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A request as the wire carries it.
struct Signed {
    std::string wirePath;
    httplib::Headers headers;
    std::string body;
    std::string signature;
};

Signed sign(const Settings& settings, const std::string& path, Json params) {
    const std::string nonce = std::to_string(std::time(nullptr));
    params["nonce"] = std::stoll(nonce);
    const std::string plain = params.dump();
    std::string wirePath = path;
    wirePath[0] = static_cast<char>(std::toupper(wirePath[0]));
    const std::string prefix = nonce + settings.nonceSeparator;
    const std::string signature = crypto::md5(prefix + wirePath + settings.pathSeparator + settings.signatureSalt +
                                              settings.saltSeparator + plain);
    const std::string key =
        crypto::md5(prefix + settings.keyFirstPart + settings.keySeparator + settings.keySecondPart);
    return {.wirePath = "/" + wirePath,
            .headers = {{"ACCESS-NONCE", nonce}, {"ACCESS-SIGNATURE", signature}, {"ACCESS-PROTOCOL", "1"}},
            .body = encrypt(plain, key, settings.vector),
            .signature = signature};
}

/// One player's device, speaking the wire protocol on a connection of its own.
class Client {
public:
    Client(const Settings& settings, int port, std::string code, std::string source = {})
        : settings(settings), port(port), account(std::move(code)), source(std::move(source)) {
        reconnect();
    }

    /// A connection that was kept idle through another round would have been closed by the server.
    void reconnect() {
        connection = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
        connection->enable_server_certificate_verification(false);
        connection->set_keep_alive(true);
        // As the game's client does; else the body would wait for the acknowledgement of the headers.
        connection->set_tcp_nodelay(true);
        connection->set_read_timeout(std::chrono::seconds(30));
        if (!source.empty()) connection->set_interface(source);
    }

    /// The answer, or null when there was no readable and rightly signed answer.
    Json ask(const std::string& path, Json params) {
        const bool byCode = path == "auth/check";
        if (path != "auth/replace") params[byCode ? "code" : "token"] = byCode ? account : token();
        const Signed request = sign(settings, path, std::move(params));
        const httplib::Result result =
            connection->Post(request.wirePath, request.headers, request.body, "application/octet-stream");
        if (!result || result->status != 200) return {};
        Json answer = parseObject(crypto::xorWith(result->body, settings.responseKey));
        if (text(answer, "xa") != crypto::md5(request.signature + "||" + settings.responseSalt)) return {};
        if (answer.contains("xx")) seed = text(answer, "xx");
        return answer;
    }

    /// The answer's "stat", or 0 when there was no readable and rightly signed answer.
    int call(const std::string& path, Json params) { return number(ask(path, std::move(params)), "stat"); }

private:
    std::string token() const {
        return crypto::md5(seed + "%" + settings.tokenWord + "%" + account.substr(account.size() / 2));
    }

    const Settings& settings;
    int port;
    std::unique_ptr<httplib::SSLClient> connection;
    std::string account;
    std::string source;
    std::string seed;
};

/// The server as the benchmark arranges it, through the routes for tests.
class Arranger {
public:
    explicit Arranger(int port) : control("127.0.0.1", port) { control.enable_server_certificate_verification(false); }

    Json post(const std::string& route, const Json& order) {
        const std::lock_guard lock(mutex);
        const auto answer = control.Post("/test/" + route, order.dump(), "application/json");
        if (!answer || answer->status != 200) throw std::runtime_error("the server refused /test/" + route);
        return Json::parse(answer->body);
    }

private:
    std::mutex mutex;
    httplib::SSLClient control;
};

struct Round {
    double requestsPerSecond = 0;
    double medianMilliseconds = 0;
    double slowestPercentMilliseconds = 0;
    /// Of the client that was served least: whether every one had its share.
    size_t fewestRequests = 0;
    int failures = 0;
};

Round playRound(std::vector<std::unique_ptr<Client>>& clients, int count) {
    for (int index = 0; index < count; ++index) clients[index]->reconnect();
    std::atomic<int> started = 0;
    std::atomic<int> failures = 0;
    std::vector<std::vector<double>> latencies(count);
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (int index = 0; index < count; ++index) {
        threads.emplace_back([&, index] {
            Client& client = *clients[index];
            for (int step = 0; started++ < kMostRequestsPerRound && Clock::now() - start < kLongestRound; ++step) {
                const Clock::time_point sent = Clock::now();
                const int stat = client.call(step % 2 == 0 ? "home/bank_in" : "home/bank_out", {{"money", 1}});
                latencies[index].push_back(millisecondsSince(sent));
                if (stat != 200) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::vector<double> all;
    size_t fewest = SIZE_MAX;
    for (const auto& some : latencies) {
        all.insert(all.end(), some.begin(), some.end());
        fewest = std::min(fewest, some.size());
    }
    std::ranges::sort(all);
    const auto at = [&all](double share) {
        return all[std::min(all.size() - 1, static_cast<size_t>(share * all.size()))];
    };
    return {static_cast<double>(all.size()) / seconds, at(0.5), at(0.99), fewest, failures.load()};
}

/// Connections that send wrong transfer passwords back to back, five to an account and then the next, as one would
/// who knows the limit. No two take the same account.
class Guessers {
public:
    Guessers(const Settings& settings, int port, const std::vector<std::string>& transferIds, int count) {
        for (int index = 0; index < count; ++index) {
            senders.emplace_back([this, &settings, port, &transferIds, index] {
                Client connection(settings, port, "", kGuessersAddress);
                std::mt19937 draw(index);
                std::uniform_int_distribution<int> digits(0, 999'999);
                while (!stopping.load()) {
                    const std::string& id = transferIds[next++ % transferIds.size()];
                    for (int tries = 0; tries < kWrongTriesPerAccount && !stopping.load(); ++tries) {
                        std::string wrong = fmt::format("{:06}", digits(draw));
                        if (wrong == kTransferPassword) wrong = "000000";
                        const int stat = connection.call("auth/replace", {{"key", id}, {"pass", wrong}});
                        if (stat == 0) connection.reconnect();
                        ++sent;
                    }
                }
            });
        }
    }
    ~Guessers() {
        stopping = true;
        for (std::thread& sender : senders) sender.join();
    }
    Guessers(const Guessers&) = delete;
    Guessers& operator=(const Guessers&) = delete;

    std::atomic<int> sent = 0;

private:
    std::atomic<bool> stopping = false;
    std::atomic<size_t> next = 0;
    std::vector<std::thread> senders;
};

/// Transfers for IDs and passwords drawn at random, none of which is ever locked.
class TransferDraw {
public:
    explicit TransferDraw(size_t seed) : draw(seed) {}

    Json operator()() { return {{"key", std::to_string(ids(draw))}, {"pass", fmt::format("{:06}", digits(draw))}}; }

private:
    std::mt19937 draw;
    std::uniform_int_distribution<int> ids{kFirstDrawnId, kLastDrawnId};
    std::uniform_int_distribution<int> digits{0, 999'999};
};

/// Connections that send transfers for IDs drawn at random back to back, so many from each address.
class Flooders {
public:
    Flooders(const Settings& settings, int port, const std::vector<std::string>& addresses, int perAddress) {
        for (size_t index = 0; index < addresses.size() * perAddress; ++index) {
            senders.emplace_back([this, &settings, port, source = addresses[index / perAddress], index] {
                Client connection(settings, port, "", source);
                TransferDraw draw(index);
                while (!stopping.load()) {
                    const int stat = connection.call("auth/replace", draw());
                    if (stat == 0) connection.reconnect();
                    ++sent;
                    if (stat == 409) ++refused;
                }
            });
        }
    }
    ~Flooders() {
        stopping = true;
        for (std::thread& sender : senders) sender.join();
    }
    Flooders(const Flooders&) = delete;
    Flooders& operator=(const Flooders&) = delete;

    std::atomic<int> sent = 0;
    std::atomic<int> refused = 0;

private:
    std::atomic<bool> stopping = false;
    std::vector<std::thread> senders;
};

/// Connections that each open TLS, send a whole transfer for an ID drawn at random and close without reading the
/// answer, again and again, so many from each address.
class Droppers {
public:
    Droppers(const Settings& settings, int port, const std::vector<std::string>& addresses, int perAddress)
        : context(SSL_CTX_new(TLS_client_method())) {
        for (size_t index = 0; index < addresses.size() * perAddress; ++index) {
            senders.emplace_back([this, &settings, port, source = addresses[index / perAddress], index] {
                TransferDraw draw(index);
                while (!stopping.load()) {
                    if (sendAndDrop(port, source, wire(sign(settings, "auth/replace", draw())))) ++sent;
                }
            });
        }
    }
    ~Droppers() {
        stopping = true;
        for (std::thread& sender : senders) sender.join();
        SSL_CTX_free(context);
    }
    Droppers(const Droppers&) = delete;
    Droppers& operator=(const Droppers&) = delete;

    std::atomic<int> sent = 0;

private:
    static std::string wire(const Signed& request) {
        std::string bytes = "POST " + request.wirePath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (const auto& [name, value] : request.headers) bytes += name + ": " + value + "\r\n";
        return bytes + fmt::format("Content-Type: application/octet-stream\r\nContent-Length: {}\r\n\r\n{}",
                                   request.body.size(), request.body);
    }

    bool sendAndDrop(int port, const std::string& source, const std::string& bytes) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool sent = bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        SSL* tls = SSL_new(context);
        SSL_set_fd(tls, socket);
        sent = sent && SSL_connect(tls) == 1 && SSL_write(tls, bytes.data(), static_cast<int>(bytes.size())) > 0;
        SSL_free(tls);
        close(socket);
        // A server that refuses the connection at once would else be asked again without a pause.
        if (!sent) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return sent;
    }

    SSL_CTX* context;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> senders;
};

/// 127.0.<block>.1 and on: Linux routes all of 127/8 to the loopback device.
std::vector<std::string> loopbackAddresses(int block, int count) {
    std::vector<std::string> addresses;
    for (int index = 0; index < count; ++index) {
        addresses.push_back(fmt::format("127.0.{}.{}", block + index / 250, 1 + index % 250));
    }
    return addresses;
}

struct Fresh {
    double medianMilliseconds = 0;
    double slowestMilliseconds = 0;
    int answered = 0;
    int asked = 0;
};

/// Calls made one after another, each by a client that has just come, for at most so many or so long.
template <typename Ask>
Fresh timeNewcomers(int most, Clock::duration longest, const Ask& ask) {
    std::vector<double> times;
    Fresh fresh;
    const Clock::time_point start = Clock::now();
    for (; fresh.asked < most && Clock::now() - start < longest; ++fresh.asked) {
        const Clock::time_point sent = Clock::now();
        if (ask() == 200) {
            times.push_back(millisecondsSince(sent));
            ++fresh.answered;
        }
        std::this_thread::sleep_for(kFreshPause);
    }
    fresh.medianMilliseconds = median(times);
    fresh.slowestMilliseconds = times.empty() ? 0 : *std::ranges::max_element(times);
    return fresh;
}

/// Clients that have just come, one after another: each connects, checks its account and is gone.
Fresh askAsNewcomers(const Settings& settings, int port, const std::string& code) {
    return timeNewcomers(kFreshCalls, kLongestFreshRound,
                         [&] { return Client(settings, port, code).call("auth/check", Json::object()); });
}

/// Owners who have just come, one after another, each taking an account of its own to this device.
Fresh transferAsOwners(const Settings& settings, int port, std::vector<std::string> transferIds) {
    return timeNewcomers(static_cast<int>(transferIds.size()), kLongestFreshRound, [&] {
        const std::string transferId = transferIds.back();
        transferIds.pop_back();
        return Client(settings, port, "").call("auth/replace", {{"key", transferId}, {"pass", kTransferPassword}});
    });
}

/// Owners who have just come, one after another, each from a device of its own on an address of its own.
Fresh transferFromOwnAddresses(const Settings& settings, int port, std::vector<std::string> transferIds) {
    std::vector<std::string> sources = loopbackAddresses(3, static_cast<int>(transferIds.size()));
    return timeNewcomers(static_cast<int>(transferIds.size()), kLongestFreshRound, [&] {
        const std::string transferId = transferIds.back();
        transferIds.pop_back();
        Client owner(settings, port, "", sources.back());
        sources.pop_back();
        return owner.call("auth/replace", {{"key", transferId}, {"pass", kTransferPassword}});
    });
}

/// Connections that never send a byte, each opened again as soon as the server ends it.
class Flood {
public:
    Flood(int port, int count) : sender([this, port, count] { keepOpen(port, count); }) {}
    ~Flood() {
        stopping = true;
        sender.join();
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    std::atomic<int> reopened = 0;

private:
    static int connectTo(int port) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Not connected yet, as it does not wait: the server's end comes later as a hang-up or an error.
        static_cast<void>(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address));
        return socket;
    }

    void keepOpen(int port, int count) {
        std::vector<pollfd> watched(count);
        for (pollfd& one : watched) one = {connectTo(port), POLLIN, 0};
        std::array<char, 256> ignored{};
        while (!stopping.load()) {
            if (poll(watched.data(), watched.size(), 50) <= 0) continue;
            for (pollfd& one : watched) {
                if (one.revents == 0) continue;
                // Anything but bytes to read is the end; bytes would be an alert before the end.
                if ((one.revents & POLLIN) != 0 && read(one.fd, ignored.data(), ignored.size()) > 0) continue;
                close(one.fd);
                one.fd = connectTo(port);
                ++reopened;
            }
        }
        for (const pollfd& one : watched) close(one.fd);
    }

    std::atomic<bool> stopping = false;
    std::thread sender;
};

std::string newAccount(Arranger& arranger) {
    const Json made = arranger.post("player", {{"kind", "new"}});
    return text(made, "code");
}

/// Accounts with a transfer password set, as those of someone who guesses on accounts of his own.
std::vector<std::string> guessAccounts(Arranger& arranger, const Settings& settings, int port, int count) {
    constexpr int kArrangers = 8;
    std::vector<std::string> transferIds(count);
    std::vector<std::thread> threads;
    threads.reserve(kArrangers);
    for (int part = 0; part < kArrangers; ++part) {
        threads.emplace_back([&, part] {
            for (int index = part; index < count; index += kArrangers) {
                const Json made = arranger.post("player", {{"kind", "new"}});
                Client owner(settings, port, text(made, "code"));
                if (owner.call("auth/check", Json::object()) != 200 ||
                    owner.call("home/set_replace", {{"pass", kTransferPassword}}) != 200) {
                    throw std::runtime_error("no transfer password");
                }
                transferIds[index] = text(made, "transferId");
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    return transferIds;
}

void reportRound(benchmark::State& state, const std::string& suffix, const Round& round) {
    state.counters["rps" + suffix] = round.requestsPerSecond;
    state.counters["p50_ms" + suffix] = round.medianMilliseconds;
    state.counters["p99_ms" + suffix] = round.slowestPercentMilliseconds;
    state.counters["fewest" + suffix] = static_cast<double>(round.fewestRequests);
    state.counters["failed" + suffix] = round.failures;
}

/// The real server in a folder of the benchmark's own, which the benchmark removes at its end.
struct Stage {
    explicit Stage(const char* name) : home(prepare(name)), localServer(home / "server", 1, home / "settings.json") {}

    static std::filesystem::path prepare(const char* name) {
        // A connection that the server has closed is reported by the client as a failure, not as a signal.
        signal(SIGPIPE, SIG_IGN);
        auto made = std::filesystem::temp_directory_path() / fmt::format("quenthal-{}-{}", name, getpid());
        std::filesystem::create_directories(made);
        return made;
    }

    std::filesystem::path home;
    LocalServer localServer;
    Settings settings = Settings::load(home / "settings.json");
    int port = settings.port;
};

void load(benchmark::State& state) {
    const Stage stage("load");
    const Settings& settings = stage.settings;
    const int port = stage.port;

    Arranger arranger(port);
    std::vector<std::unique_ptr<Client>> clients;
    for (int index = 0; index < *std::ranges::max_element(kClientCounts); ++index) {
        const std::string code = newAccount(arranger);
        arranger.post("state", {{"code", code}, {"set", {{"money", kStartingMoney}}}});
        clients.push_back(std::make_unique<Client>(settings, port, code));
        if (clients.back()->call("auth/check", Json::object()) != 200) throw std::runtime_error("no account check");
    }
    const std::vector<std::string> transferIds = guessAccounts(arranger, settings, port, kGuessAccounts);
    const std::string newcomer = newAccount(arranger);

    for ([[maybe_unused]] auto iteration : state) {
        std::map<int, double> throughput;
        for (const int count : kClientCounts) {
            const Round round = playRound(clients, count);
            throughput[count] = round.requestsPerSecond;
            reportRound(state, fmt::format("_{}", count), round);
        }
        for (const int count : kClientCounts) {
            arranger.post("clock", {{"advance", kLockoutSeconds}});
            const Guessers guessers(settings, port, transferIds, kGuessersBesideLoad);
            reportRound(state, fmt::format("_{}_g{}", count, kGuessersBesideLoad), playRound(clients, count));
            state.counters[fmt::format("guesses_{}_g{}", count, kGuessersBesideLoad)] = guessers.sent.load();
        }
        for (const int count : kGuesserCounts) {
            arranger.post("clock", {{"advance", kLockoutSeconds}});
            const Guessers guessers(settings, port, transferIds, count);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const Fresh fresh = askAsNewcomers(settings, port, newcomer);
            state.counters[fmt::format("fresh_p50_ms_g{}", count)] = fresh.medianMilliseconds;
            state.counters[fmt::format("fresh_max_ms_g{}", count)] = fresh.slowestMilliseconds;
            const Fresh transfers =
                transferAsOwners(settings, port, guessAccounts(arranger, settings, port, kTransfers));
            state.counters[fmt::format("transfer_p50_ms_g{}", count)] = transfers.medianMilliseconds;
            state.counters[fmt::format("transfer_max_ms_g{}", count)] = transfers.slowestMilliseconds;
            state.counters[fmt::format("transfers_g{}", count)] = transfers.answered;
            state.counters[fmt::format("guesses_g{}", count)] = guessers.sent.load();
        }
        for (const int addresses : kFlooderAddressCounts) {
            // Set up before the flood, which may well keep the owners from setting their passwords.
            std::vector<std::string> owners = guessAccounts(arranger, settings, port, kTransfers);
            const Flooders flooders(settings, port, loopbackAddresses(1, addresses), kFloodersPerAddress);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const Fresh transfers = transferFromOwnAddresses(settings, port, std::move(owners));
            state.counters[fmt::format("transfer_p50_ms_f{}x8", addresses)] = transfers.medianMilliseconds;
            state.counters[fmt::format("transfer_max_ms_f{}x8", addresses)] = transfers.slowestMilliseconds;
            state.counters[fmt::format("transfers_f{}x8", addresses)] = transfers.answered;
            state.counters[fmt::format("floods_f{}x8", addresses)] = flooders.sent.load();
            state.counters[fmt::format("flood_409_f{}x8", addresses)] = flooders.refused.load();
        }
        {
            const Flooders flooders(settings, port, {"127.0.0.1"}, kHashersOfOwnAddress);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Client& player = *clients.front();
            player.reconnect();
            const Fresh plain = timeNewcomers(kPlainCalls, kLongestFreshRound, [&] {
                const int stat = player.call("mob/get", Json::object());
                if (stat == 0) player.reconnect();
                return stat;
            });
            state.counters[fmt::format("plain_p50_ms_own{}", kHashersOfOwnAddress)] = plain.medianMilliseconds;
            state.counters[fmt::format("plain_max_ms_own{}", kHashersOfOwnAddress)] = plain.slowestMilliseconds;
            state.counters[fmt::format("plain_own{}", kHashersOfOwnAddress)] = plain.answered;
        }
        {
            const Flood flood(port, kFloodConnections);
            std::this_thread::sleep_for(kFloodSettling);
            const Fresh fresh = askAsNewcomers(settings, port, newcomer);
            state.counters["flood_answered"] = fresh.answered;
            state.counters["flood_asked"] = fresh.asked;
            state.counters["flood_p50_ms"] = fresh.medianMilliseconds;
            state.counters["flood_max_ms"] = fresh.slowestMilliseconds;
            state.counters["flood_reopened"] = flood.reopened.load();
        }
        bench::reportRatio(state, throughput.at(128) / throughput.at(8));
    }
    std::filesystem::remove_all(stage.home);
}

BENCHMARK(load)->Iterations(1)->Unit(benchmark::kSecond);
/// Beside each flood in turn, a player's plain calls from an address of its own and owners' transfers, each from an
/// address of its own: how many are answered, and how soon.
void floods(benchmark::State& state) {
    const Stage stage("floods");
    const Settings& settings = stage.settings;
    const int port = stage.port;
    Arranger arranger(port);
    Client player(settings, port, newAccount(arranger), kPlayersAddress);
    if (player.call("auth/check", Json::object()) != 200) throw std::runtime_error("no account check");

    const auto measure = [&](const std::string& name, const std::function<std::function<int()>()>& flood) {
        // Set up before the flood, which may well keep the owners from setting their passwords.
        std::vector<std::string> owners = guessAccounts(arranger, settings, port, kHonestTransfers);
        const auto sent = flood();
        std::this_thread::sleep_for(kFloodSettling);
        player.reconnect();
        const Fresh plain = timeNewcomers(kPlainCalls, kLongestFreshRound, [&] {
            const int stat = player.call("mob/get", Json::object());
            if (stat == 0) player.reconnect();
            return stat;
        });
        const Fresh transfers = transferFromOwnAddresses(settings, port, std::move(owners));
        state.counters["plain_p50_ms_" + name] = plain.medianMilliseconds;
        state.counters["plain_max_ms_" + name] = plain.slowestMilliseconds;
        state.counters["plain_ok_" + name] = plain.answered;
        state.counters["transfer_p50_ms_" + name] = transfers.medianMilliseconds;
        state.counters["transfer_max_ms_" + name] = transfers.slowestMilliseconds;
        state.counters["transfer_ok_" + name] = transfers.answered;
        state.counters["transfer_asked_" + name] = transfers.asked;
        state.counters["flood_sent_" + name] = sent();
        return plain.medianMilliseconds;
    };
    const FloodShape& shape = kFloodShapes[state.range(0)];
    state.SetLabel(shape.name);
    for ([[maybe_unused]] auto iteration : state) {
        const double alone = measure("alone", [] { return [] { return 0; }; });
        std::unique_ptr<Flooders> flooders;
        std::unique_ptr<Droppers> droppers;
        const double beside = measure("beside", [&] {
            const std::vector<std::string> addresses = loopbackAddresses(1, shape.addresses);
            if (shape.dropping) {
                droppers = std::make_unique<Droppers>(settings, port, addresses, shape.perAddress);
                return std::function<int()>([&] { return droppers->sent.load(); });
            }
            flooders = std::make_unique<Flooders>(settings, port, addresses, shape.perAddress);
            return std::function<int()>([&] { return flooders->sent.load(); });
        });
        bench::reportRatio(state, beside / alone);
    }
    std::filesystem::remove_all(stage.home);
}

BENCHMARK(floods)->DenseRange(0, std::size(kFloodShapes) - 1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
