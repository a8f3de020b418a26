// The commands for waiting, touching and looking, and those that play the phone's part.

#include <cstdio>
#include <filesystem>
#include <regex>

#include "driver/Session.h"
#include "embedded/EmbeddedJava.h"
#include "engine/core/Clock.h"
#include "engine/gfx/Image.h"
#include "engine/platform/Files.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "frame/Qv.h"

using namespace eng;

namespace driver {

namespace {

// Ends `repeatGesture` with a failure when its target never shows, where it would otherwise loop
// forever.
constexpr int kMostRepeats = 200;

/// The height by which a point of the 1136 x 640 design area moves on a screen that is taller in proportion, where the
/// game lays out that area in the middle, and what keeps to the bottom or the top edge moves with it: "bottom" and
/// "top" before the coordinates say that the point is one of those.
float takeLift(Words& words) {
    // On a screen 840 high the spare height is 200: a "bottom" point keeps its y, a "top" point
    // rises by 200 and any other by 100.
    const float spare = Director::getInstance()->getVisibleSize().height - Qv::getResolutionSize().height;
    if (words.takeIf("bottom")) return 0;
    if (words.takeIf("top")) return spare;
    return spare / 2;
}

// Takes the words by value, so that probing them uses up none of the caller's.
bool isPoint(Words words) {
    takeLift(words);
    return words.areNumbers(2);
}

// The lift raises y alone. It is passed in, not taken here, because both ends of a drag share one
// edge word.
Vec2 takePoint(Words& words, float lift) {
    const double x = words.takeNumber();
    return {x, words.takeNumber() + lift};
}

/// Takes "[EDGE] X Y" or a target.
Vec2 takeAim(Session& session, Words& words) {
    // Coordinates are tried first; whatever does not read as a point is a target, and `aimAt`
    // finds its place.
    if (!isPoint(words)) return session.aimAt(words.takeText());
    session.settleBriefly();
    const float lift = takeLift(words);
    return takePoint(words, lift);
}

/// Splits the words at the last "until". The second part is empty when there is none.
std::pair<Words, Words> takeUntil(Words& words) {
    constexpr std::string_view kUntil = " until ";
    // Leaves the caller's words empty, as both parts are returned. "Play until Shop until Bank"
    // gives "Play until Shop" and "Bank".
    const std::string line = std::exchange(words, Words("")).getRest();
    const std::size_t at = line.rfind(kUntil);
    return {Words(line.substr(0, at)), Words(at == std::string::npos ? "" : line.substr(at + kUntil.size()))};
}

/// Makes the gesture once or, with "until TARGET", as often as it takes for the target to show.
void repeatGesture(Session& session, Words& words, const std::function<void(Words&)>& gesture) {
    auto [arguments, goal] = takeUntil(words);
    if (goal.empty()) {
        gesture(arguments);
        // Hands back what the gesture did not take, since `takeUntil` emptied the caller's words.
        words = arguments;
        return;
    }
    const Target target = goal.takeText();
    // Looks before the first gesture too, so that nothing is done when the target already shows.
    // The comma makes the game settle ahead of each look.
    for (int repeats = 0; session.settleBriefly(), !screen::find(target); ++repeats) {
        if (repeats == kMostRepeats) throw Failure("never saw " + target.description);
        // A gesture uses up its words, so each round needs a fresh copy.
        Words again = arguments;
        gesture(again);
    }
}

void tap(Session& session, Words& words) {
    // The aim is taken anew in each round, so that a target that has moved meanwhile is pressed
    // where it is now.
    repeatGesture(session, words, [&](Words& arguments) { session.press(takeAim(session, arguments)); });
}

void drag(Session& session, Words& words) {
    repeatGesture(session, words, [&](Words& arguments) {
        // One edge word stands before all four numbers. With 200 to spare, "top 100 50 100 300"
        // drags from (100, 250) to (100, 500).
        const float lift = takeLift(arguments);
        const Vec2 from = takePoint(arguments, lift);
        const Vec2 to = takePoint(arguments, lift);
        session.settleBriefly();
        session.drag(from, to);
    });
}

// The last word is the duration and all before it the aim, so that a target may contain spaces:
// "Big Button 2.5" presses "Big Button" for 2.5 seconds.
void hold(Session& session, Words& words) {
    const std::string line = std::exchange(words, Words("")).getRest();
    const std::size_t lastSpace = line.rfind(' ');
    if (lastSpace == std::string::npos) throw Failure("an argument is missing");
    const double seconds = Words(line.substr(lastSpace)).takeNumber();
    Words aim(line.substr(0, lastSpace));
    session.press(takeAim(session, aim), seconds);
}

void type(Session& session, Words& words) {
    const std::string text = words.takeText();
    session.settleBriefly();
    if (!TextInput::getFocus()) throw Failure("no edit box has the focus; tap one first");
    // Empties the box first, so that the text replaces the old one. The length is read once,
    // before erasing changes it.
    for (std::size_t left = TextInput::getFocus()->getText().size(); left > 0; --left) TextInput::eraseLast();
    TextInput::insert(text);
    TextInput::pressReturn();
    session.runFrames(1);
}

void wait(Session& session, Words& words) { session.waitFor(words.takeText()); }

void waitGone(Session& session, Words& words) {
    const Target target = words.takeText();
    // The condition is the reverse of finding the target, so a target that was not there to begin
    // with also counts as gone.
    session.waitFor(target.description + " to go", [&] { return !screen::find(target); });
}

// Looks a single time and fails at once if the target shows. For one that has yet to disappear
// there is `waitGone`.
void absent(Session& session, Words& words) {
    session.settleBriefly();
    if (const auto found = screen::find(words.takeText())) throw Failure(found->text + " is on screen");
}

void settle(Session& session, Words&) {
    // A game that keeps moving is an error here, whereas the other commands settle briefly and go
    // on.
    if (!session.settle(Session::kPatience)) throw Failure("the game does not come to rest");
}

void frames(Session& session, Words& words) {
    // The conversion cuts off a fraction: 2.9 runs two frames.
    session.runFrames(static_cast<int>(words.takeNumber()));
    session.holdStill();
}

void seconds(Session& session, Words& words) { session.runSeconds(words.takeNumber()); }

// Serves both "pictures" and "texts", which differ only in the kind that they pass.
void list(Session& session, Sighting::Kind kind) {
    session.settleBriefly();
    std::fputs(screen::describe(kind).c_str(), stdout);
}

void overlaps(Session& session, Words&) {
    session.settleBriefly();
    screen::expectNoOverlaps();
}

void shot(Session& session, Words& words) {
    // The name may contain folders, which are created below. An absolute one takes the place of
    // the shots folder, as `/` on paths does.
    const auto path = std::filesystem::absolute(session.getSetup().options.shots) / words.takeText();
    session.settleBriefly();
    files::createDirectory(path.parent_path());
    if (!files::write(path, Director::getInstance()->capture().encodePng())) throw Failure("cannot write the file");
    // Checked after writing, so that a shot with overlaps is still there to look at when the
    // command fails.
    if (session.getSetup().options.checkShots) screen::expectNoOverlaps();
}

void capture(Session& session, Words& words) {
    const std::string name = words.takeWord();
    const std::string written = words.takeText();
    // Built before the game settles, so that a malformed pattern throws without any wait.
    const std::regex pattern(written);
    session.settleBriefly();
    std::vector<Sighting> texts = screen::look(Sighting::Kind::Text);
    // Goes from the back, so that among several matching texts the last in the order of `look`
    // wins.
    for (; !texts.empty(); texts.pop_back()) {
        std::smatch match;
        // The last group is kept, or the whole match if the pattern has none: on "Level 12",
        // "Level ([0-9]+)" stores "12" and "Level [0-9]+" stores "Level 12".
        if (std::regex_search(texts.back().text, match, pattern))
            return session.setVariable(name, match[match.size() - 1]);
    }
    throw Failure("no text matches " + written);
}

/// The path of a file that the game has downloaded.
std::string downloadedPath(const std::string& name) {
    const std::string path = files::resolve(name);
    // A name may also resolve to a file outside the writable folder. Refusing those keeps both
    // callers from changing anything but stored files.
    if (!path.starts_with(files::getWritablePath())) throw Failure("the device has stored no such file");
    return path;
}

void damageFile(Session& session, Words& words) {
    const std::string name = words.takeText();
    if (!files::write(downloadedPath(name), "damaged")) throw Failure("the file cannot be damaged");
    // Told to the session only once the write has succeeded, and by the name as given, not by the
    // resolved path.
    session.expectDamage(name);
}

void removeFile(Session&, Words& words) {
    if (!files::remove(downloadedPath(words.takeText()))) throw Failure("the file cannot be removed");
}

void heard(Session& session, Words& words) {
    const std::string name = words.takeText();
    const auto isIt = [&](const std::string& played) { return played.find(name) != std::string::npos; };
    session.waitFor("the sound " + name, [&] { return std::ranges::any_of(session.heard, isIt); });
    // Drops the match and every sound before it, so that the next "heard" needs a later one: after
    // a, b and c, hearing b leaves c. The `+ 1` relies on `waitFor` returning only when there is a
    // match.
    session.heard.erase(session.heard.begin(), std::ranges::find_if(session.heard, isIt) + 1);
}

void away(Session& session, Words& words) {
    const double seconds = words.takeNumber();
    session.settleBriefly();
    session.getRuntime().enterBackground();
    // The clock moves while the game is in the background and no frame runs, so that the game
    // meets the whole absence at once when it returns.
    wallclock::advance(seconds);
    session.getRuntime().enterForeground();
    session.runFrames(1);
}

void chooseStoreOutcome(Session&, Words& words) {
    if (!embedded::setStoreOutcome(words.takeWord())) throw Failure("the store has no such outcome");
}

void chooseAdvertOutcome(Session&, Words& words) {
    if (!embedded::setAdvertOutcome(words.takeWord())) throw Failure("the advert has no such outcome");
}

void rescueLink(Session& session, Words& words) {
    session.settleBriefly();
    embedded::openRescueLink(words.takeText());
    session.runFrames(1);
}

void handedOver(Session& session, Words& words) {
    session.settleBriefly();
    const std::string actual = embedded::getHandedOver();
    // A part of the link or text is enough; the failure gives all of it.
    if (actual.find(words.takeText()) == std::string::npos) throw Failure("the last link or shared text is " + actual);
}

// Each command takes its own arguments from the words that follow its name. `list` needs a kind as
// well, so its two entries wrap it to fit the common signature.
const CommandTable kCommands{
    {"absent", absent},
    {"advert", chooseAdvertOutcome},
    {"away", away},
    {"capture", capture},
    {"damage-file", damageFile},
    {"drag", drag},
    {"frames", frames},
    {"handed-over", handedOver},
    {"heard", heard},
    {"hold", hold},
    {"overlaps", overlaps},
    {"pictures", [](Session& session, Words&) { list(session, Sighting::Kind::Picture); }},
    {"remove-file", removeFile},
    {"rescue-link", rescueLink},
    {"seconds", seconds},
    {"settle", settle},
    {"shot", shot},
    {"store", chooseStoreOutcome},
    {"tap", tap},
    {"texts", [](Session& session, Words&) { list(session, Sighting::Kind::Text); }},
    {"type", type},
    {"wait", wait},
    {"wait-gone", waitGone},
};

}  // namespace
}  // namespace driver
