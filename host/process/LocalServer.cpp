/*
 * Runs the server as a child process and points the client's settings at it. The child's standard
 * input and output become the channel, over which the server reports its port in its first line;
 * the settings can only be written after that.
 */
#include "process/LocalServer.h"

#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <stdexcept>

#include "embedded/BuildPaths.h"
#include "engine/platform/Files.h"

namespace {

std::function<int(Channel)> serverProgram(const std::string& state, std::uint32_t seed, const std::string& content) {
    // Made before the fork, where a failure can still throw to the caller.
    if (!eng::files::createDirectory(state)) throw std::runtime_error("cannot make " + state);
    return [state, content = content.empty() ? std::string(buildpaths::kContent) + "/server" : content,
            seed = std::to_string(seed)](const Channel& channel) {
        // The copies made by `dup2` stay open across `execl`, while the channel's own socket
        // closes.
        dup2(channel.getSocket(), STDIN_FILENO);
        dup2(channel.getSocket(), STDOUT_FILENO);
        execl(buildpaths::kServer, buildpaths::kServer, "--settings", buildpaths::kSettings, "--content",
              content.c_str(), "--state", state.c_str(), "--port", "0", "--test", "--seed", seed.c_str(), nullptr);
        // Reached only if `execl` fails. The child's end then closes, `readLine` gives nothing,
        // and the constructor throws.
        return EXIT_FAILURE;
    };
}

std::string deriveSettings(const std::string& port, const std::string& certificate) {
    std::string text = eng::files::readText(buildpaths::kSettings);
    text = std::regex_replace(text, std::regex(R"(//127\.0\.0\.1:\d+)"), "//127.0.0.1:" + port);
    return std::regex_replace(text, std::regex(R"re(("trustedCertificate":\s*)"[^"]*")re"),
                              "$1\"" + certificate + "\"");
}

}  // namespace

LocalServer::LocalServer(const std::string& stateFolder, std::uint32_t seed, const std::string& clientSettings,
                         const std::string& contentFolder)
    : process(serverProgram(stateFolder, seed, contentFolder)) {
    const std::string ready = "listening ";
    const std::string greeting = process.getChannel().readLine().value_or("");
    if (!greeting.starts_with(ready)) throw std::runtime_error("the server did not start");
    // From "listening 40123" this takes "40123".
    eng::files::write(clientSettings, deriveSettings(greeting.substr(ready.size()), stateFolder + "/certificate.pem"));
}
