// Peak memory after downloading a package of 512 MiB into its file, against that after one of 64 MiB, from a server
// on this machine. The aim is at most 1.1: memory does not grow with the package. QUENTHAL_BENCH_HOLD=1 holds each
// answer whole instead, as a download did before it went into its file.

#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "support/Ratio.h"

using namespace eng;

namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kSmallMiB = 64;
constexpr std::size_t kFactor = 8;
constexpr std::size_t kChunk = 256 * 1024;

/// The most memory that the process has held so far, in MiB.
double peakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    throw std::runtime_error("the peak memory cannot be read");
}

/// Serves "/N" as N MiB, in pieces, with its length stated.
class PackageServer {
public:
    PackageServer() {
        server.Get(R"(/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            const std::size_t size = std::stoul(request.matches[1]) * kMiB;
            response.set_content_provider(size, "application/zip",
                                          [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                              const std::string chunk(std::min(kChunk, length), 'p');
                                              return sink.write(chunk.data(), chunk.size());
                                          });
        });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~PackageServer() {
        server.stop();
        thread.join();
    }
    PackageServer(const PackageServer&) = delete;
    PackageServer& operator=(const PackageServer&) = delete;

    std::string address;

private:
    httplib::Server server;
    std::thread thread;
};

void download(const std::string& url, const std::string& file, bool hold) {
    HttpRequest request{.url = url, .answerLimit = kSmallMiB * kFactor * kMiB, .saveTo = hold ? "" : file};
    const HttpResponse response = http::sendAndWait(std::move(request));
    if (!response.succeeded || response.status != 200) throw std::runtime_error("the package did not arrive");
    if (hold && !files::write(file, response.body)) throw std::runtime_error("the package cannot be kept");
}

void packageDownload(benchmark::State& state) {
    const char* held = std::getenv("QUENTHAL_BENCH_HOLD");
    const bool hold = held && std::string(held) == "1";
    std::string folder = std::filesystem::temp_directory_path() / "quenthal-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder can be made");
    files::setRoots(folder, folder);
    const PackageServer server;
    for ([[maybe_unused]] auto iteration : state) {
        download(server.address + "/" + std::to_string(kSmallMiB), folder + "/small.zip", hold);
        const double small = peakMiB();
        download(server.address + "/" + std::to_string(kSmallMiB * kFactor), folder + "/large.zip", hold);
        state.counters["small_peak_mib"] = small;
        state.counters["large_peak_mib"] = peakMiB();
        bench::reportRatio(state, peakMiB() / small);
    }
    http::shutDown();
    files::removeDirectory(folder);
}

BENCHMARK(packageDownload)->Name("package-download")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
