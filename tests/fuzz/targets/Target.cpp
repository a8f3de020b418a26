/*
 * Holds what the targets share: finding a target by name, packing and unpacking the kind byte,
 * choosing and shrinking seed files, and reporting findings. withKind and takeKind are a pair, the
 * first used when seeds are made and the second when an input is read.
 */
#include "fuzz/targets/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/Paths.h"

namespace fuzz {
namespace {

// An upper bound, as the stride is rounded up: 13 files give a stride of 2 and a sample of 7.
constexpr std::size_t kSampledFiles = 12;
constexpr std::size_t kKeptObjects = 6;

/// The step through `count` things that takes at most `wanted`.
std::size_t strideFor(std::size_t count, std::size_t wanted) { return (count + wanted - 1) / wanted; }

void thin(nlohmann::ordered_json& value, Keep keep) {
    if (value.is_array() && !value.empty() && value.front().is_object()) {
        auto kept = nlohmann::ordered_json::array();
        // With Spread, 20 objects give a stride of 4 and keep 0, 4, 8, 12 and 16; with First, the
        // count of kept objects ends the loop after six.
        const std::size_t stride = keep == Keep::Spread ? strideFor(value.size(), kKeptObjects) : 1;
        for (std::size_t at = 0; at < value.size() && kept.size() < kKeptObjects; at += stride)
            kept.push_back(value[at]);
        value = kept;
    }
    if (!value.is_structured()) return;
    // Descends after the cut, so dropped objects cost nothing more. Lists of numbers or strings
    // keep their full length.
    for (auto& child : value) thin(child, keep);
}

}  // namespace

const Target& targetNamed(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &Target::name);
    if (found != std::end(kTargets)) return *found;
    std::string known;
    for (const Target& target : kTargets) known += fmt::format(" {}", target.name);
    fmt::print(stderr, "There is no target \"{}\". There are:{}\n", name, known);
    std::exit(2);
}

std::size_t takeKind(std::string_view& input, std::size_t count) {
    if (input.empty()) return 0;
    // The cast keeps bytes from 128 up from turning negative: 255 % 3 is 0.
    const std::size_t kind = static_cast<unsigned char>(input.front()) % count;
    input.remove_prefix(1);
    return kind;
}

std::string withKind(std::size_t kind, std::string_view text) { return static_cast<char>(kind) + std::string(text); }

std::vector<std::string> sampleFiles(const std::string& folder, std::string_view ending) {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(paths::kContent + ("/" + folder))) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) all.push_back(entry.path());
    }
    // Directories are listed in no fixed order; sorting makes the sample repeatable.
    std::ranges::sort(all);
    std::vector<std::string> sample;
    for (std::size_t at = 0; at < all.size(); at += strideFor(all.size(), kSampledFiles)) sample.push_back(all[at]);
    return sample;
}

std::string thinned(std::string_view text, Keep keep) {
    // Throws on text that is not JSON, so it suits seeds and not changed inputs.
    auto document = nlohmann::ordered_json::parse(text);
    thin(document, keep);
    return document.dump();
}

std::string repeated(std::string_view element, std::size_t count, bool bare) {
    std::string text = bare ? "" : "[";
    for (std::size_t at = 0; at < count; ++at) {
        if (at > 0 && !bare) text += ',';
        text += element;
    }
    return bare ? text : text + "]";
}

void require(bool condition, const char* complaint) {
    if (condition) return;
    fmt::print(stderr, "Finding: {}\n", complaint);
    // Aborting makes the failed check end the process like a crash, which a fuzzer records
    // together with the input.
    std::abort();
}

}  // namespace fuzz
