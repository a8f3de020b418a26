/*
 * Turns the command line into options and at most one script, then runs it; without a script the
 * commands come from standard input. A standard exception ends the program with its message on the
 * error output and a failing exit code.
 */
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "driver/Run.h"

namespace {

constexpr const char* kUsage =
    "usage: scripts/drive [--home DIR] [--seed N] [--player new|veteran] [--size WxH] [--shots DIR] [--trace] "
    "[--check-shots] [SCRIPT]\nThe commands are described in docs/driver.md.\n";

void run(const std::vector<std::string>& arguments) {
    driver::Options options;
    std::string script;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (!arguments[index].starts_with("--")) {
            if (!script.empty()) throw driver::Failure("only one script can be run");
            script = arguments[index];
            continue;
        }
        const bool hasNext = index + 1 < arguments.size();
        driver::Words value(hasNext ? arguments[index + 1] : "");
        options.take(arguments[index], value);
        // An emptied value shows that the option took the next argument, which is then skipped:
        // `--seed 7` uses up the 7, while `--trace a.txt` leaves a.txt to be read as the script.
        if (hasNext && value.empty()) ++index;
    }
    driver::Run run(options);
    script.empty() ? run.play(std::cin, "input") : run.playFile(script);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help")) return std::fputs(kUsage, stdout) < 0;
    try {
        run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
