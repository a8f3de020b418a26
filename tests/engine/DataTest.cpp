/*
 * Checks the text parsers and the file layer that the engine keeps its data in. The JSON tests
 * hold json::parse and json::shapeOf to the same verdict on each text, including hostile nesting
 * and broken UTF-8. The file tests work under `home` and follow a write from its draft to its
 * commit: until then the old content must stand, and afterwards no draft may remain. Some fork a
 * second process and use pipes to fix the order of events between the two. Limits set here hold
 * for the whole process, so each test that changes one puts the default back.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <optional>

#include "engine/core/Base64.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoredSettings.h"
#include "support/StageTest.h"

using namespace eng;
using namespace testing;
using namespace std::string_literals;

namespace {

TEST(JsonTest, KeepsOrderIgnoresCaseAndHoldsNumbersInRange) {
    // "Big" and "big" are the same name to a lookup, and the first one wins, so its 1e30 is what
    // getInt() clamps to INT_MAX.
    const JsonDocument document = json::parse(
        R"({"z": -2.9, "Big": 1e30, "big": 1, "on": true, "text": "\u6751\u0000\ud842\udfb7", "a": [1, {}]})");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->children.front().name, "z");
    // Fractions are cut toward zero: -2.9 gives -2, not -3.
    EXPECT_EQ(json::getInt(document.get(), "Z"), -2);
    EXPECT_FLOAT_EQ(json::getFloat(document.get(), "z"), -2.9f);
    EXPECT_EQ(json::getInt(document.get(), "big"), INT_MAX);
    EXPECT_EQ(json::getInt(document.get(), "on"), 1);
    // The suffix keeps the zero byte inside the text. The escaped pair d842 dfb7 joins into the
    // single character U+20BB7.
    EXPECT_EQ(json::getString(document.get(), "text"), "村\0𠮷"s);
    // A value of the wrong kind is not treated alike: getInt() on a text gives 0 and not the
    // fallback, while getString() on a number gives the fallback.
    EXPECT_EQ(json::getInt(document.get(), "text", 7), 0);
    EXPECT_EQ(json::getString(document.get(), "z", "none"), "none");
    EXPECT_EQ(json::items(document.get(), "a").size(), 2u);
    EXPECT_EQ(json::getInt(nullptr, "z", 7), 7);
}

TEST(JsonTest, SurvivesAnyText) {
    // The `s` suffix matters for the texts with a zero byte, which would otherwise end there and
    // look valid. The last two nest deeply enough to exhaust the stack of a parser that recursed
    // without a limit.
    for (const std::string& text :
         {""s, "{"s, "[1,]"s, "{\"a\"}"s, "[1] 2"s, "\"\\ud842\""s, "\xFF\xFE"s, "[1e999]"s, "[1e-99999999999]"s,
          "[0.1e99999999999]"s, "123\0"s, "{\"a\":1}\0garbage"s, "[1]\0[2]"s, "[1] \0"s, std::string(1'000'000, '['),
          std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(json::parse(text)) << text.substr(0, 20);
        EXPECT_FALSE(json::shapeOf(text)) << text.substr(0, 20);
    }
    // A hundred levels must still pass, so the refusals above are not simply of all nesting.
    EXPECT_TRUE(json::parse(std::string(100, '[') + std::string(100, ']')));
    EXPECT_TRUE(json::shapeOf(std::string(100, '[') + std::string(100, ']')));
}

/// Sets how many values a document may hold, for as long as it lives.
class MostValues {
public:
    explicit MostValues(std::size_t count) { json::setMostValues(count); }
    // Runs on each way out of a test, a failed ASSERT included, so a small limit cannot leak into
    // later tests.
    ~MostValues() { json::setMostValues(json::kDefaultMostValues); }
};

TEST(JsonTest, ADocumentHoldsAtMostItsValuesAndACheckAgreesWithTheParse) {
    // `[1, 2, 3, 4]` is four elements and the array, five in all, and just fits. Six nested arrays
    // hold no plain value, yet count as six.
    const MostValues most(5);
    // Each element, member and container counts, at any depth.
    for (const auto& [text, holds] :
         std::vector<std::pair<std::string, bool>>{{"[1, 2, 3, 4]", true},
                                                   {"[1, 2, 3, 4, 5]", false},
                                                   {R"({"a": [{}, null], "b": ""})", true},
                                                   {R"({"a": [{"b": []}, 1], "c": 2})", false},
                                                   {"[[[[[[]]]]]]", false},
                                                   {R"("text")", true}}) {
        EXPECT_EQ(json::parse(text) != nullptr, holds) << text;
        EXPECT_EQ(json::shapeOf(text).has_value(), holds) << text;
    }
    // `items` counts the direct members only, here 2, though the document holds 5 values and so
    // just meets the limit.
    const std::optional<json::Shape> shape = json::shapeOf(R"({"a": [1, 2], "b": {}})");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->type, Json::Type::Object);
    EXPECT_EQ(shape->items, 2u);
    EXPECT_EQ(json::shapeOf("[]")->items, 0u);
}

TEST(JsonTest, RefusesTextsThatAreNotUtf8) {
    // Overlong forms of "/", encoded and escaped surrogates, a character past U+10FFFF, a cut sequence.
    for (const std::string& text : {"\xC0\xAF"s, "\xE0\x80\xAF"s, "\xF0\x80\x80\xAF"s, "\xED\xA0\x80"s, "\xED\xBF\xBF"s,
                                    "\\udc00"s, "\\udfff\\ud842"s, "\xF4\x90\x80\x80"s, "\xE6\x9D"s, "\x80"s}) {
        EXPECT_FALSE(json::parse("[\"" + text + "\"]")) << text;
        // Names are checked as strictly as values.
        EXPECT_FALSE(json::parse("{\"" + text + "\": 1}")) << text;
        EXPECT_FALSE(json::shapeOf("{\"" + text + "\": 1}")) << text;
    }
    // The valid neighbours of the refused forms: U+FFFF, the last character U+10FFFF, a proper
    // surrogate pair, U+D7FF just below the surrogates, and U+0080, the first that takes two
    // bytes.
    for (const std::string& text :
         {"\xEF\xBF\xBF"s, "\xF4\x8F\xBF\xBF"s, "\\ud842\\udfb7"s, "\xED\x9F\xBF"s, "\xC2\x80"s}) {
        EXPECT_TRUE(json::parse("{\"" + text + "\": \"" + text + "\"}")) << text;
        EXPECT_TRUE(json::shapeOf("{\"" + text + "\": \"" + text + "\"}")) << text;
    }
}

TEST(TextTest, Base64ToleratesWhatItsHeaderSays) {
    // Line breaks are skipped and padding ends the text, whatever follows it. An unfinished group
    // without padding is dropped, while padding after a lone letter voids the whole result.
    const std::pair<const char*, const char*> kCases[] = {{"Zm9v\r\nYmFy", "foobar"},
                                                          {"Zm9vYg==Zm9v", "foob"},
                                                          {"Zm9vYmE=", "fooba"},
                                                          {"Zm9vYmE", "foo"},
                                                          {"Zm9vY=", ""}};
    for (const auto& [text, bytes] : kCases) {
        EXPECT_EQ(base64::decode(text), bytes) << text;
        // The size must match the decoded bytes exactly, for the malformed texts too.
        EXPECT_EQ(base64::decodedSize(text), std::string_view(bytes).size()) << text;
    }
    // The bytes are chosen to yield both "+" and "/", and to put a zero byte in the middle.
    EXPECT_EQ(base64::encode("\xFB\xFF\0\x01"s), "+/8AAQ==");
}

TEST(TextTest, Utf8EndsAtTheFirstBadSequence) {
    EXPECT_EQ(utf8::decode("aé村𠮷"), U"aé村𠮷");
    EXPECT_EQ(utf8::encode(U"aé村𠮷"), "aé村𠮷");
    // Most of these end in a plain "z", which must not appear in the result: decoding stops at the
    // bad sequence and does not resume after it.
    for (const char* bad : {"\xE6\x9D", "\x80z", "\xC0\xAFz", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xE6zz", "\xFF"}) {
        EXPECT_EQ(utf8::decode("村"s + bad), U"村");
    }
}

using FilesTest = StageTest;

TEST_F(FilesTest, LookupFollowsTheSearchOrderAndSeesChanges) {
    files::setRoots(home + "bundle", home + "saved");
    // "data" is taken below the first root and is searched before the writable folder.
    files::setSearchPaths({"data", files::getWritablePath()});
    // Asked once before the file exists, so that a remembered miss would make the next read fail.
    EXPECT_FALSE(files::exists("a/b"));
    writeFile("saved/a/b", "saved");
    EXPECT_EQ(files::read("a/b"), "saved");
    writeFile("bundle/data/a/b", "bun\0dled"s);
    EXPECT_EQ(files::read("a/b"), "bun\0dled"s);
    // A name that already includes the search folder resolves as well.
    EXPECT_EQ(files::read("data/a/b"), "bun\0dled"s);
    // A folder is found at this name, but it is not a file to read.
    EXPECT_FALSE(files::read("a"));
    EXPECT_TRUE(files::removeDirectory(home + "bundle/data"));
    // With the bundled copy gone the saved one shows through again, so the earlier hit was not
    // held on to.
    EXPECT_EQ(files::read("a/b"), "saved");
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldContent) {
    writeFile("save", "old");
    // A folder outside the writable one keeps its drafts beside the files.
    files::setRoots(home, home + "elsewhere");
    // On Linux each write to /dev/full fails as on a full disk. The draft of `save` is written
    // through this link, so the failure comes while writing and not while opening.
    std::filesystem::create_symlink("/dev/full", home + "save.part");
    EXPECT_FALSE(files::write(home + "save", "new"));
    EXPECT_EQ(files::read("save"), "old");
    std::filesystem::remove(home + "save.part");
    EXPECT_TRUE(files::write(home + "save", "new"));
}

TEST_F(FilesTest, DraftsLieWhereNoNameReachesThemAndLeftoversAreRemoved) {
    // Makes a source that gives its bytes once and then an empty piece, which marks the end;
    // std::nullopt would mean failure. The flag lives in the inner lambda, hence `mutable`.
    const auto piece = [](std::string_view bytes) {
        return [bytes, given = false]() mutable -> std::optional<std::string_view> {
            return std::exchange(given, true) ? "" : bytes;
        };
    };
    const auto draftCount = [&] {
        const auto entries = std::filesystem::directory_iterator(home + "drafts");
        return std::distance(begin(entries), end(entries));
    };
    files::Replacement replacement;
    // Were drafts named after their target with ".part" added, the draft of `a` would overwrite
    // this file.
    EXPECT_TRUE(replacement.add(home + "a.part", piece("a file of that name")));
    EXPECT_TRUE(replacement.add(home + "a", piece("a")));
    EXPECT_TRUE(replacement.commit());
    EXPECT_EQ(files::read("a.part"), "a file of that name");
    EXPECT_EQ(files::read("a"), "a");
    EXPECT_EQ(draftCount(), 0);

    // As an interruption leaves them.
    writeFile("drafts/1.1", "left over");
    writeFile("drafts/1.2", "left over");
    EXPECT_EQ(draftCount(), 2);
    files::removeDrafts();
    EXPECT_EQ(draftCount(), 0);
    // Writing must still work after a sweep, whatever that did to the folder.
    EXPECT_TRUE(files::write(home + "b", "b"));
    EXPECT_EQ(draftCount(), 0);
}

/// Another process on the same home, writing a draft: it tells `ready` once the draft is under way, and then either
/// commits it when told on `go`, or waits until it is killed.
pid_t startWriter(const std::string& path, int ready, int go) {
    // The parent returns at once with the child's id; all that follows runs in the child.
    const pid_t writer = fork();
    if (writer != 0) return writer;
    files::Draft draft(path);
    const bool written = draft.append(std::string(1 << 20, 'p'));
    char signal = 'r';
    // A `go` of -1 makes the read fail at once, so the child then stays in pause() with its draft
    // open.
    if (::write(ready, &signal, 1) != 1 || ::read(go, &signal, 1) != 1) pause();
    // _exit keeps the child from returning into the test runner or cleaning up the parent's
    // fixture. Its code carries the result back.
    _exit(written && draft.commit() ? 0 : 1);
}

TEST_F(FilesTest, ASweepLeavesTheDraftsOfALiveProcessAlone) {
    std::array<int, 2> ready{};
    std::array<int, 2> go{};
    ASSERT_EQ(pipe(ready.data()) | pipe(go.data()), 0);
    char signal = 0;
    const pid_t writer = startWriter(home + "package", ready[1], go[0]);
    // Blocks until the child has its draft open, so the sweeps below cannot come too early.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    // What a second launch on the same home does, at its start and before it unpacks.
    files::removeDrafts();
    files::removeDrafts();
    EXPECT_EQ(::write(go[1], &signal, 1), 1);
    int status = -1;
    // The child commits before it exits, so only after this wait can the package be expected in
    // place.
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(files::read("package").value_or("").size(), std::size_t{1} << 20);

    // What a process that is gone left is swept; so is a draft of the name that drafts once had.
    writeFile("drafts/1.1", "left over");
    const pid_t killed = startWriter(home + "other", ready[1], -1);
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    kill(killed, SIGKILL);
    // Ended, though not yet reaped.
    siginfo_t ended{};
    // WNOWAIT leaves the dead child unreaped, so its process id still exists. The sweep must
    // nevertheless take its draft for abandoned.
    waitid(P_PID, killed, &ended, WEXITED | WNOWAIT);
    EXPECT_FALSE(std::filesystem::is_empty(home + "drafts"));
    files::removeDrafts();
    waitpid(killed, &status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(home + "drafts"));
    EXPECT_FALSE(files::exists("other"));
    for (const int end : {ready[0], ready[1], go[0], go[1]}) close(end);
}

/// Another process on the same home that sweeps the drafts over and over until it is killed.
pid_t startSweeper(int ready) {
    const pid_t sweeper = fork();
    if (sweeper != 0) return sweeper;
    char signal = 'r';
    if (::write(ready, &signal, 1) != 1) _exit(1);
    // Never returns: the caller has to kill this process.
    for (;;) files::removeDrafts();
}

TEST_F(FilesTest, WritesSucceedBesideAnotherProcessThatSweeps) {
    constexpr int kWrites = 1500;
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t sweeper = startSweeper(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    // Failures are counted rather than asserted, so the loop always goes on to the kill and no
    // sweeper is left running.
    int failed = 0;
    for (int write = 0; write < kWrites; ++write) {
        // Ten names are rewritten in turn. The last round is 1499, and 1499 % 10 = 9, which is why
        // file9 holds "1499" in the end.
        if (!files::write(home + "file" + std::to_string(write % 10), std::to_string(write))) ++failed;
        files::Draft draft(home + "streamed");
        if (!draft.append("piece") || !draft.commit()) ++failed;
    }
    kill(sweeper, SIGKILL);
    waitpid(sweeper, nullptr, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(files::read("file9"), std::to_string(kWrites - 1));
    for (const int end : ready) close(end);
}

TEST_F(FilesTest, OnlyAnotherHoldOfTheFileKeepsAHoldFromIt) {
    writeFile("plain", "");
    std::filesystem::create_directory(home + "folder");
    // Where the file cannot be made, or opened to be locked, nothing can have it.
    for (const std::string path : {"missing/hold", "plain/hold", "folder"}) {
        SCOPED_TRACE(path);
        // Not held, but not held elsewhere either: a caller can tell "cannot lock" from "someone
        // else has it".
        const files::Hold hold(home + path);
        EXPECT_FALSE(hold.isHeld());
        EXPECT_FALSE(hold.isHeldElsewhere());
    }
    // Optional, so that the hold can be let go in the middle of the test.
    std::optional<files::Hold> first(std::in_place, home + "hold");
    EXPECT_TRUE(first->isHeld() && !first->isHeldElsewhere());
    // A second hold is refused even within the same process.
    const files::Hold second(home + "hold");
    EXPECT_TRUE(!second.isHeld() && second.isHeldElsewhere());
    first.reset();
    // `second` still exists here, but an attempt that failed does not keep others out.
    EXPECT_TRUE(files::Hold(home + "hold").isHeld());
}

TEST_F(FilesTest, FilesReplacedTogetherAreInPlaceOnlyOnceAllAreWritten) {
    const auto piece = [](std::string_view bytes) {
        return [bytes, given = false]() mutable -> std::optional<std::string_view> {
            return std::exchange(given, true) ? "" : bytes;
        };
    };
    const auto failing = []() -> std::optional<std::string_view> { return std::nullopt; };
    writeFile("a", "old a");
    writeFile("b", "old b");
    {
        files::Replacement replacement;
        EXPECT_TRUE(replacement.add(home + "a", piece("new a")));
        // A source that fails spoils its own path alone; the files added before and after stay in
        // the set.
        EXPECT_FALSE(replacement.add(home + "b", failing));
        EXPECT_TRUE(replacement.add(home + "c", piece("c")));
        EXPECT_EQ(files::read("a"), "old a");
        EXPECT_FALSE(files::exists("c"));
    }
    // Dropped without a commit: nothing changed, and no draft is left.
    EXPECT_EQ(files::read("a"), "old a");
    EXPECT_FALSE(files::exists("c"));
    EXPECT_TRUE(std::filesystem::is_empty(home + "drafts"));

    // A path given again takes the later content, unless that fails.
    files::Replacement replacement;
    EXPECT_TRUE(replacement.add(home + "a", piece("first")));
    EXPECT_TRUE(replacement.add(home + "b", piece("new b")));
    EXPECT_TRUE(replacement.add(home + "a", piece("second")));
    EXPECT_FALSE(replacement.add(home + "b", failing));
    EXPECT_TRUE(replacement.commit());
    EXPECT_EQ(files::read("a"), "second");
    EXPECT_EQ(files::read("b"), "new b");
    EXPECT_TRUE(std::filesystem::is_empty(home + "drafts"));
    // Nothing is left to place after the first commit, and that counts as success.
    EXPECT_TRUE(replacement.commit());

    // One that cannot be put in place, where a folder stands: those before it are, and are counted.
    writeFile("folder/inside", "x");
    files::Replacement blocked;
    EXPECT_TRUE(blocked.add(home + "e", piece("e")));
    EXPECT_TRUE(blocked.add(home + "folder", piece("f")));
    EXPECT_TRUE(blocked.add(home + "g", piece("g")));
    // The files are placed in the order they were added, and the first that fails ends the run:
    // `e` is in place, `g` is never tried.
    EXPECT_FALSE(blocked.commit());
    EXPECT_EQ(blocked.lastPlaced(), 1U);
    EXPECT_EQ(files::read("e").value_or("") + files::read("g").value_or(""), "e");
    // The drafts are gone as soon as the commit has failed, while `blocked` is still alive.
    EXPECT_TRUE(std::filesystem::is_empty(home + "drafts"));
}

TEST_F(FilesTest, ValueMapsComeBackAndDamagedOnesAreEmpty) {
    // Picks values a text format could lose: markup characters in a key and a text, a lone blank,
    // an empty string, and a negative, a fractional and a false value in nested containers.
    const ValueMap map{{"<名>", "a & b"}, {"blank", " "}, {"list", ValueVector{-1, 0.1, false, ValueMap{{"k", ""}}}}};
    ASSERT_TRUE(files::writeValueMap(home + "map", map));
    EXPECT_TRUE(files::readValueMap("map") == map);
    // The list is cut off after 120 bytes, and a partial map must not come back.
    EXPECT_TRUE(files::parseValueMap(files::readText("map").substr(0, 120)).empty());

    std::string deep = "<plist><dict><key>a</key>";
    // The first round opens 100,000 arrays and the second closes them, so the list is well formed
    // and has to be read without running out of stack.
    for (const char* tag : {"<array>", "</array>"}) {
        for (int level = 0; level < 100'000; ++level) deep += tag;
    }
    EXPECT_EQ(files::parseValueMap(deep + "</dict></plist>").size(), 1u);
}

TEST_F(FilesTest, APropertyListOfMoreTagsThanItMayHaveIsEmpty) {
    const std::string list = "<plist><dict><key>a</key><array><true/><true/></array></dict></plist>";
    // Opening, closing and empty tags all count, one for each "<": 10 here. A limit of 10 lets the
    // list through and 9 does not.
    const auto tags = static_cast<std::size_t>(std::ranges::count(list, '<'));
    files::setMostPropertyListTags(tags);
    EXPECT_EQ(files::parseValueMap(list).size(), 1u);
    files::setMostPropertyListTags(tags - 1);
    EXPECT_TRUE(files::parseValueMap(list).empty());
    // Later tests in the process would otherwise be held to the small limit.
    files::setMostPropertyListTags(files::kDefaultMostPropertyListTags);
}

TEST_F(FilesTest, StoredSettingsKeepEachOther) {
    storedsettings::setBool("on", true);
    storedsettings::setBool("off", false);
    EXPECT_TRUE(storedsettings::getBool("on"));
    // The fallback is the opposite of the stored value, so a setting that was lost would show as
    // true.
    EXPECT_FALSE(storedsettings::getBool("off", true));
    EXPECT_TRUE(storedsettings::getBool("absent", true));
}

TEST_F(FilesTest, ADamagedJsonFileIsNamedInTheLog) {
    writeFile("cut.json", "{\"a\": ");
    EXPECT_FALSE(json::parseFile("cut.json"));
    // Exactly one warning: the damage is named, and not repeated.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cut.json")));
}

}  // namespace
