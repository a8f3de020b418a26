// The start of a talk's page whose portraits change eight times as often as on another. The work must be linear, or
// nearly, in the number of changes: the aim is at most 10.

#include <filesystem>

#include "GameStage.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/View.h"
#include "flow/talk/QvTalkLayer.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"
#include "support/Ratio.h"

namespace {

constexpr int kSmall = 5'000;
constexpr int kFactor = 8;
constexpr auto kEvent = QvTalkLayer::TalkLayerEvent::DungeonResult;
constexpr int kQuest = 900;
/// The frames before the first page: the layer waits 0.55 s.
constexpr int kFramesBeforePage = 28;
constexpr int kMostFrames = 60;
/// The dimmer, the menu and the frame.
constexpr std::size_t kMostChildrenBeforePage = 3;

/// A talk of one page, whose portraits come and go at every place in turn.
class Talk {
public:
    Talk(int changes, int number) : number(number) {
        std::string portraits;
        for (int change = 0; change < changes; ++change) {
            portraits += Qv::format(R"(%s{"p":%d,"a":%d,"i":"101","d":%d})", change ? "," : "", change % 7 - 3,
                                    change % 4 == 3   ? 1
                                    : change % 3 == 1 ? 2
                                                      : 0,
                                    change % 2);
        }
        const std::string document = R"({"d":[{"c":[)" + portraits + R"(],"t":{"n":"狐","m":"來了"}}]})";
        const std::string path = QvTalkLayer::getTalkFilePath(kEvent, 0, 0, kQuest, number);
        std::filesystem::create_directories(std::filesystem::path(files::getWritablePath() + path).parent_path());
        files::write(files::getWritablePath() + path,
                     Qv::base64encode(Qv::XOR(document, QvSettings::get().asset.talkKey)));
    }

    /// Opens the talk and waits until its page is about to start.
    void prepare() {
        if (layer) layer->removeFromParent();
        layer = QvTalkLayer::create(kEvent, kQuest, number);
        if (!layer) throw std::runtime_error("the talk cannot be read");
        Director::getInstance()->getRunningScene()->addChild(layer.get());
        for (int frame = 0; frame < kFramesBeforePage; ++frame) Director::getInstance()->step();
        childrenBeforePage = layer->getChildren().size();
        if (childrenBeforePage > kMostChildrenBeforePage) throw std::runtime_error("the page started early");
    }

    void startPage() const {
        for (int frame = 0; layer->getChildren().size() == childrenBeforePage; ++frame) {
            if (frame == kMostFrames) throw std::runtime_error("the page did not start");
            Director::getInstance()->step();
        }
    }

private:
    int number;
    RefPtr<QvTalkLayer> layer;
    std::size_t childrenBeforePage = 0;
};

void talkPage(benchmark::State& state) {
    const bench::GameStage stage;
    {
        Talk large(kSmall * kFactor, 1);
        Talk small(kSmall, 2);
        bench::compare(state, {.prepare = [&] { large.prepare(); }, .work = [&] { large.startPage(); }},
                       {.prepare = [&] { small.prepare(); }, .work = [&] { small.startPage(); }});
    }
}

BENCHMARK(talkPage)->Name("talk-page")->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
