// A page of a talk read with its line breaks, one holding eight times as many as the other. The work must be linear,
// or nearly, in the line breaks: the aim is at most 10.

#include "engine/core/Json.h"
#include "flow/talk/QvTalkLayer.h"
#include "support/Ratio.h"

namespace {

constexpr int kSmall = 25'000;
constexpr int kFactor = 8;

/// A talk of one page, whose message is line breaks and characters, as written in the file.
JsonDocument talkOf(int breaks) {
    std::string message;
    for (int line = 0; line < breaks; ++line) message += R"(來\\n)";
    return json::parse(R"({"d":[{"t":{"n":"狐","m":")" + message + R"("}}]})");
}

void read(const JsonDocument& document) {
    const QvTalkLayer::TL_Talk talk = QvTalkLayer::TL_Talk::create(document.get());
    if (talk.pages.size() != 1 || talk.pages.front().text.message.find('\\') != std::string::npos) {
        throw std::runtime_error("the line breaks were not read");
    }
}

void textEscapes(benchmark::State& state) {
    const JsonDocument large = talkOf(kSmall * kFactor);
    const JsonDocument small = talkOf(kSmall);
    bench::compare(state, {.work = [&] { read(large); }}, {.work = [&] { read(small); }});
}

BENCHMARK(textEscapes)->Name("text-escapes")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
