// The real server under 8, 32 and 128 clients, each a player on a kept connection that moves money between purse and
// bank as fast as its answers come: requests a second and the latency of each, and the throughput at 128 clients
// against that at 8. The server stands in for one player's machine, so the aim is only that it holds: at least 0.5.
// Loopback only; each round ends after a number of requests or seconds, whichever comes first.

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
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

/// One player's device, speaking the wire protocol on a connection of its own.
class Client {
public:
    Client(const Settings& settings, int port, std::string code)
        : settings(settings), port(port), account(std::move(code)) {
        reconnect();
    }

    /// A connection that was kept idle through another round would have been closed by the server.
    void reconnect() {
        connection = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
        connection->enable_server_certificate_verification(false);
        connection->set_keep_alive(true);
        // As the game's client does; else the body would wait for the acknowledgement of the headers.
        connection->set_tcp_nodelay(true);
    }

    /// The answer's "stat", or 0 when there was no readable and rightly signed answer.
    int call(const std::string& path, Json params) {
        const bool byCode = path == "auth/check";
        params[byCode ? "code" : "token"] = byCode ? account : token();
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
        const httplib::Headers headers = {
            {"ACCESS-NONCE", nonce}, {"ACCESS-SIGNATURE", signature}, {"ACCESS-PROTOCOL", "1"}};
        const httplib::Result result =
            connection->Post("/" + wirePath, headers, encrypt(plain, key, settings.vector), "application/octet-stream");
        if (!result || result->status != 200) return 0;
        const Json answer = parseObject(crypto::xorWith(result->body, settings.responseKey));
        if (text(answer, "xa") != crypto::md5(signature + "||" + settings.responseSalt)) return 0;
        if (answer.contains("xx")) seed = text(answer, "xx");
        return number(answer, "stat");
    }

private:
    std::string token() const {
        return crypto::md5(seed + "%" + settings.tokenWord + "%" + account.substr(account.size() / 2));
    }

    const Settings& settings;
    int port;
    std::unique_ptr<httplib::SSLClient> connection;
    std::string account;
    std::string seed;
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
                latencies[index].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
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

void load(benchmark::State& state) {
    // A connection that the server has closed is reported by the client as a failure, not as a signal.
    signal(SIGPIPE, SIG_IGN);
    const auto home = std::filesystem::temp_directory_path() / fmt::format("quenthal-load-{}", getpid());
    std::filesystem::create_directories(home);
    const std::string clientSettings = home / "settings.json";
    const LocalServer localServer(home / "server", 1, clientSettings);
    const Settings settings = Settings::load(clientSettings);
    const int port = settings.port;

    httplib::SSLClient control("127.0.0.1", port);
    control.enable_server_certificate_verification(false);
    std::vector<std::unique_ptr<Client>> clients;
    for (int index = 0; index < *std::ranges::max_element(kClientCounts); ++index) {
        const auto made = control.Post("/test/player", R"({"kind": "new"})", "application/json");
        if (!made || made->status != 200) throw std::runtime_error("the server made no player");
        const std::string code = text(Json::parse(made->body), "code");
        const Json money = {{"code", code}, {"set", {{"money", kStartingMoney}}}};
        control.Post("/test/state", money.dump(), "application/json");
        clients.push_back(std::make_unique<Client>(settings, port, code));
        if (clients.back()->call("auth/check", Json::object()) != 200) throw std::runtime_error("no account check");
    }

    for ([[maybe_unused]] auto iteration : state) {
        std::map<int, double> throughput;
        for (const int count : kClientCounts) {
            const Round round = playRound(clients, count);
            throughput[count] = round.requestsPerSecond;
            state.counters[fmt::format("rps_{}", count)] = round.requestsPerSecond;
            state.counters[fmt::format("p50_ms_{}", count)] = round.medianMilliseconds;
            state.counters[fmt::format("p99_ms_{}", count)] = round.slowestPercentMilliseconds;
            state.counters[fmt::format("fewest_{}", count)] = static_cast<double>(round.fewestRequests);
            state.counters[fmt::format("failed_{}", count)] = round.failures;
        }
        bench::reportRatio(state, throughput.at(128) / throughput.at(8));
    }
    std::filesystem::remove_all(home);
}

BENCHMARK(load)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
