#include <minizip/zip.h>

#include <mutex>
#include <regex>
#include <set>
#include <thread>

#include "engine/core/MainLoop.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Worker.h"
#include "frame/QvCodec.h"
#include "net/FakeServerTest.h"
#include "net/QvResouce.h"
#include "net/ResourceFiles.h"
#include "support/Allocations.h"
#include "support/VorbisFile.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class DownloaderTest : public FakeServerTest {
protected:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    DownloaderTest() { QvResouce::createDirectoryAll(); }

    static HttpResponse file(const std::string& bytes) { return {true, 200, bytes}; }
    std::string onDevice(const std::string& name) const { return files::read(home + name).value_or("absent"); }
    static int storedPackageVersion() { return QvSystem().param.package; }
    bool leavesNoDraft() const {
        std::error_code noFolder;
        return std::filesystem::directory_iterator(home + "drafts", noFolder) == std::filesystem::directory_iterator();
    }

    /// Stored without compression, so that a test can damage it in place.
    std::string archiveOf(const Entries& entries) const {
        const std::string path = home + "draft.zip";
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(archive, bytes.data(), bytes.size());
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
        return files::readText(path);
    }

    std::string unpack(const std::string& archive, int index = 0) {
        writeFile(resources->packageList.at(index), archive);
        resources->openPackage(index, done);
        return done.await();
    }

    std::vector<std::string> staleFolders(const std::string& serverVersions) {
        answerWith(R"("rv":)" + serverVersions);
        resources->checkVersion(done);
        done.await();
        std::vector<std::string> names;
        for (const WqVersion& version : resources->versionList) {
            if (!version.isLatest()) names.push_back(version.name);
        }
        return names;
    }

    QvResouce* resources = QvResouce::getInstance();
};

TEST_F(DownloaderTest, OnlyAWholeFileIsWritten) {
    const std::string binary("a\0b", 3);
    const struct {
        HttpResponse response;
        const char* outcome;
        std::string content;
    } cases[] = {
        {{false, 200, "cu"}, "406", "old"},  {{false, 404, ""}, "406", "old"}, {{true, 401, "denied"}, "406", "old"},
        {{true, 500, "oops"}, "500", "old"}, {file(binary), "401", binary},
    };
    // A package goes into its file as it comes.
    for (const auto& [endpoint, name] : {std::pair("resouce/get_master", "001/a"), {"resouce/get_package", "tmp/a"}}) {
        writeFile(name, "old");
        for (const auto& each : cases) {
            SCOPED_TRACE(endpoint + std::string(" ") + each.outcome);
            downloads[name] = each.response;
            resources->_download(endpoint, name, done);
            EXPECT_EQ(done.await(), each.outcome);
            EXPECT_EQ(onDevice(name), each.content);
        }
    }

    downloads["nowhere/a"] = file("x");
    resources->_download("resouce/get_master", "nowhere/a", done);
    EXPECT_EQ(done.await(), "400");
}

TEST_F(DownloaderTest, AFileThatTheGameCannotReadIsNotKeptAndStopsTheWalk) {
    const std::string served = std::string(paths::kContent) + "/server/resources/";
    const auto spoilt = [](const std::string& bytes) {
        return std::vector<std::string>{std::string(bytes.size(), '\xff'), bytes.substr(0, bytes.size() / 2)};
    };
    // One of each kind that the game reads.
    for (const std::string name : {"120/g1b.pvr.ccz", "008/Png/ev_100.png", "001/0.plist", "001/0.qvs",
                                   "008/ev_100.ssbp", "091/069fe136ae08021c2176ccdfa6146d4b.qvt", "200/s001_012.ogg",
                                   "011/d90328fa8c8a574a47ee8721a3e46dd0", "200/s001"}) {
        SCOPED_TRACE(name);
        const std::string bytes = files::readText(served + name);
        ASSERT_GT(bytes.size(), 10U);
        writeFile(name, "old");
        for (const std::string& damaged : spoilt(bytes)) {
            downloads[name] = file(damaged);
            resources->_download("resouce/get_master", name, done);
            EXPECT_EQ(done.await(), "501");
            EXPECT_EQ(onDevice(name), "old");
        }
        downloads[name] = file(bytes);
        resources->_download("resouce/get_master", name, done);
        EXPECT_EQ(done.await(), "401");
        EXPECT_EQ(onDevice(name), bytes);
    }
    // A kind that the game does not read is kept as it comes.
    downloads["090/notes"] = file("\xff\xff");
    resources->_download("resouce/get_master", "090/notes", done);
    EXPECT_EQ(done.await(), "401");

    // The walk stops at it, and the boot fetches it again.
    const std::string banner = files::readText(served + "120/g1b.pvr.ccz");
    answerWith(R"("l":["120/g1b.pvr.ccz","120/p1b.png"])");
    downloads = {{"120/g1b.pvr.ccz", file(banner)}, {"120/p1b.png", file(spoilt(banner)[0])}};
    resources->checkListAndDownload("120", done);
    EXPECT_EQ(done.await(), "501");
    EXPECT_EQ(onDevice("120/p1b.png"), "absent");

    // Out of a package as well; those before it are kept.
    const std::string patterns = files::readText(served + "011/d90328fa8c8a574a47ee8721a3e46dd0");
    resources->packageList = {"tmp/a.zip"};
    EXPECT_EQ(
        unpack(archiveOf({{"001:0.qvs", R"({"frame":{}})"}, {"011:p", spoilt(patterns)[0]}, {"011:q", patterns}})),
        "201 1; 400 1");
    EXPECT_EQ(onDevice("001/0.qvs") + " " + onDevice("011/p") + " " + onDevice("011/q"),
              R"({"frame":{}} absent absent)");
}

TEST_F(DownloaderTest, NoNameFromTheServerLeavesTheResourcePath) {
    // Each would reach the file if it were used as a path.
    writeFile("victim", "safe");
    const std::string victim = "../" + std::filesystem::path(home).parent_path().filename().string() + "/victim";
    for (const std::string& name :
         {victim, "001/" + victim.substr(0, 3) + "victim", std::string("/victim"), std::string("victim\0x", 8)}) {
        SCOPED_TRACE(name);
        downloads[name] = file("overwritten");
        resources->_download("resouce/get_master", name, done);
        EXPECT_EQ(done.await(), "400");
        QvResouce::removeFile(name);
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(QvResouce::removeDirectory("001/.."));
    EXPECT_FALSE(QvResouce::removeDirectory(""));

    resources->packageList = {"tmp/a.zip"};
    EXPECT_EQ(unpack(archiveOf({{"001:..:victim", "x"}, {":victim", "x"}, {"001:a..b", "fine"}})), "201 1; 401 1");
    EXPECT_EQ(onDevice("001/a..b"), "fine");
    EXPECT_EQ(onDevice("victim"), "safe");
}

TEST_F(DownloaderTest, WhatTheServerSendsLandsOnlyInTheResourceFolders) {
    // What the game keeps beside the resource folders, and two folders that are none.
    const std::string kept[] = {"__1/d0a21effdc76c1e57e456a262e5152cc", "stored-settings.plist",
                                "f8c6eed7b97f90e6595fa851e39eb49d", "0010/a", "100/a"};
    Entries entries = {{"001:", ""}, {"001:sub:", ""}};
    for (const std::string& name : kept) {
        writeFile(name, "kept");
        downloads[name] = file("overwritten");
        resources->_download("resouce/get_master", name, done);
        EXPECT_EQ(done.await(), "400");
        QvResouce::removeFile(name);
        entries.emplace_back(std::regex_replace(name, std::regex("/"), ":"), "overwritten");
    }
    EXPECT_TRUE(requests.empty());
    entries.emplace_back("008:Png:a", "A");

    resources->packageList = {"tmp/a.zip"};
    EXPECT_EQ(unpack(archiveOf(entries)), "201 1; 401 1");
    for (const std::string& name : kept) EXPECT_EQ(onDevice(name), "kept") << name;
    EXPECT_EQ(onDevice("008/Png/a"), "A");
    EXPECT_FALSE(files::directoryExists(home + "001/sub"));
}

TEST_F(DownloaderTest, EachEntryWritesOneFileOfItsOwnWhereTheArchiverPutIt) {
    resources->packageList = {"tmp/in.zip", "001/other.zip"};
    writeFile("001/other.zip", "another package");
    // Drafts that an interruption left, and an entry that names a draft as it once was.
    writeFile("drafts/1.1", "left over");
    EXPECT_EQ(unpack(archiveOf({{"001:a.part", "first"}, {"001:a", "second"}, {"001:sub:", ""}, {"001:sub:c", "c"}})),
              "201 1; 201 2; 201 3; 401 3");
    EXPECT_EQ(onDevice("001/a.part") + " " + onDevice("001/a") + " " + onDevice("001/sub/c"), "first second c");
    EXPECT_TRUE(leavesNoDraft());

    // Where packages are kept, nothing is written.
    const std::string archive = archiveOf({{"tmp:in.zip", "x"}, {"001:other.zip", "x"}, {"001:b", "B"}});
    EXPECT_EQ(unpack(archive), "201 1; 401 1");
    EXPECT_EQ(onDevice("tmp/in.zip"), archive);
    EXPECT_EQ(onDevice("001/other.zip"), "another package");

    // A name given twice, however it is spelt, is damaged; what came before stays as it first came.
    std::string twice = archiveOf({{"004:a", "A"}, {"004:b", "B"}, {"004:a", "payload"}});
    twice[twice.find("payload")] = 'P';
    for (const std::string& archive : {twice, archiveOf({{"004:a", "A"}, {"004:b", "B"}, {"004:.:a", "again"}})}) {
        EXPECT_EQ(unpack(archive), "201 1; 201 2; 400 2");
        EXPECT_EQ(onDevice("004/a"), "A");
    }

    // The entry's own header names another file than the directory.
    std::string disagreeing = archiveOf({{"005:a", "A"}});
    disagreeing.replace(disagreeing.find("005:a"), 5, "002:z");
    EXPECT_EQ(unpack(disagreeing), "400 0");
    EXPECT_EQ(onDevice("005/a") + onDevice("002/z"), "absentabsent");

    // A file is put in a folder that is made for it, as an entry is.
    downloads["200/CV/0001"] = file("voice");
    resources->_download("resouce/get_master", "200/CV/0001", done);
    EXPECT_EQ(done.await(), "401");
    EXPECT_EQ(onDevice("200/CV/0001"), "voice");
}

TEST_F(DownloaderTest, APackageWritesNoMoreThanItsLimitsAllowWhateverItsDirectoryClaims) {
    std::string settings = files::readText(paths::kSettings);
    settings = std::regex_replace(settings, std::regex(R"("packageMiB": \d+)"), R"("packageMiB": 2)");
    settings = std::regex_replace(settings, std::regex(R"("packageEntryMiB": \d+)"), R"("packageEntryMiB": 1)");
    settings = std::regex_replace(settings, std::regex(R"("packageEntries": \d+)"), R"("packageEntries": 3)");
    writeFile("settings.json", settings);
    QvSettings::load(home + "settings.json");

    const std::string mebibyte(1024 * 1024, 'z');
    resources->packageList = {"tmp/a.zip"};
    // An entry is not held whole on its way.
    writeFile("tmp/a.zip", archiveOf({{"001:a", mebibyte}}));
    EXPECT_LT(largestAllocation([&] { resources->openPackage(0, done); }), mebibyte.size() / 4);
    EXPECT_EQ(done.await(), "201 1; 401 1");
    EXPECT_EQ(onDevice("001/a").size(), mebibyte.size());
    EXPECT_EQ(unpack(archiveOf({{"001:b", mebibyte + "z"}})), "400 0");
    EXPECT_EQ(onDevice("001/b"), "absent");
    EXPECT_TRUE(leavesNoDraft());

    // Three records of the directory share the first entry's bytes.
    std::string shared = archiveOf({{"001:c", mebibyte}, {"001:d", "1"}, {"001:e", "2"}});
    const std::size_t first = shared.find("PK\1\2");
    for (std::size_t record = first; record != std::string::npos; record = shared.find("PK\1\2", record + 1)) {
        constexpr std::size_t kChecksumAndSizes = 16;
        constexpr std::size_t kOffset = 42;
        shared.replace(record + kChecksumAndSizes, 12, shared.substr(first + kChecksumAndSizes, 12));
        shared.replace(record + kOffset, 4, std::string(4, '\0'));
    }
    // Their headers name another file.
    EXPECT_EQ(unpack(shared), "201 1; 400 1");
    EXPECT_EQ(onDevice("001/d") + onDevice("001/e"), "absentabsent");
    EXPECT_EQ(unpack(archiveOf({{"001:c", mebibyte}, {"001:d", mebibyte}, {"001:e", "z"}})), "201 1; 201 2; 400 2");
    EXPECT_EQ(onDevice("001/d").size() + onDevice("001/e").size(), mebibyte.size() + std::string("absent").size());

    // Folders and entries outside the resource folders count too; a package of too many is refused before any is.
    EXPECT_EQ(unpack(archiveOf({{"001:", ""}, {"__1:x", "x"}, {"001:f", "f"}})), "201 1; 401 1");
    EXPECT_EQ(unpack(archiveOf({{"001:", ""}, {"__1:x", "x"}, {"001:g", "g"}, {"001:h", "h"}})), "400 0");
    EXPECT_EQ(onDevice("001/g"), "absent");
}

TEST_F(DownloaderTest, APackagesPicturesAreWeighedFromTheirHeadersAndDecodeNoMoreThanItsLimitAllows) {
    std::string settings = files::readText(paths::kSettings);
    settings = std::regex_replace(settings, std::regex(R"("packageDecodedMiB": \d+)"), R"("packageDecodedMiB": 1)");
    writeFile("settings.json", settings);
    QvSettings::load(home + "settings.json");
    resources->packageList = {"tmp/a.zip"};

    // Half a mebibyte each, decoded.
    const std::string half = Image::filled(512, 256, kWhite).encodePng();
    EXPECT_EQ(unpack(archiveOf({{"001:a.png", half}, {"001:b", "b"}, {"001:c.png", half}})),
              "201 1; 201 2; 201 3; 401 3")
        << "exactly at the limit";
    EXPECT_EQ(unpack(archiveOf({{"001:d.png", half}, {"001:e.png", half}, {"001:f.png", half}})),
              "201 1; 201 2; 400 2");
    EXPECT_EQ(onDevice("001/f.png"), "absent");
    EXPECT_EQ(unpack(archiveOf({{"001:f.png", half}})), "201 1; 401 1") << "each package has a limit of its own";

    // One that would pass the limit is not decoded at all: few bytes may claim many pixels.
    const std::string large = Image::filled(2048, 2048, kWhite).encodePng();
    writeFile("tmp/a.zip", archiveOf({{"001:g.png", large}}));
    const std::optional<std::size_t> largest = largestAllocation([&] { resources->openPackage(0, done); });
    EXPECT_EQ(done.await(), "400 0");
    if (largest) EXPECT_LT(*largest, 2048u * 2048 * 4 / 4);
    // A header that claims a picture larger than any texture is refused as soon as it is read.
    std::string wide = half;
    wide.replace(16, 4, std::string("\0\0\x20\0", 4));
    EXPECT_EQ(unpack(archiveOf({{"001:h.png", wide}})), "400 0");
}

TEST_F(DownloaderTest, AnEntryThatIsEncryptedOrPackedInAnotherWayIsDamaged) {
    constexpr std::size_t kLocalFlag = 6;
    constexpr std::size_t kLocalMethod = 8;
    constexpr std::size_t kCentralFlag = 8;
    constexpr std::size_t kCentralMethod = 10;
    constexpr char kEncrypted = 1;
    constexpr char kBzip2 = 12;
    resources->packageList = {"tmp/a.zip"};
    for (const auto& [local, central, value] :
         {std::tuple(kLocalFlag, kCentralFlag, kEncrypted), std::tuple(kLocalMethod, kCentralMethod, kBzip2)}) {
        // The library would hand over the stored bytes of the second as they are, and they agree with its checksum.
        std::string archive = archiveOf({{"003:first", "1"}, {"003:second", "stored as it is"}});
        archive[archive.rfind("PK\3\4") + local] = value;
        archive[archive.rfind("PK\1\2") + central] = value;
        EXPECT_EQ(unpack(archive), "201 1; 400 1");
        EXPECT_EQ(onDevice("003/first"), "1");
        EXPECT_EQ(onDevice("003/second"), "absent");
    }
}

TEST_F(DownloaderTest, AFileIsReadWithinTheLimitsOfItsReaderAndCheckedWithoutBuildingWhatItHolds) {
    std::string settings = files::readText(paths::kSettings);
    for (const auto& [key, value] :
         {std::pair("jsonValues", 40), {"plistTags", 12}, {"roomChips", 3}, {"patternChips", 5}})
        settings = std::regex_replace(settings, std::regex(fmt::format(R"("{}": \d+)", key)),
                                      fmt::format(R"("{}": {})", key, value));
    writeFile("settings.json", settings);
    QvSettings::load(home + "settings.json");
    const auto list = [](int count, std::string_view item) {
        std::string text;
        for (int at = 0; at < count; ++at) text += fmt::format("{}{}", at ? "," : "", item);
        return text;
    };
    const auto rooms = [&](std::initializer_list<int> chips) {
        std::string text;
        for (const int count : chips)
            text += fmt::format(R"({}{{"x":1,"d":[{}]}})", text.empty() ? "" : ",", list(count, "[0,0,1]"));
        return Qv::base64encode(Qv::XOR("[" + text + "]", QvSettings::get().asset.roomKey));
    };
    // Three chips, and a text that makes the file that long: 64 bytes for each chip allowed, whatever it holds.
    const auto lengthened = [&](std::size_t length) {
        std::string text = R"([{"x":1,"n":"","d":[)" + list(3, "[0,0,1]") + "]}]";
        text.insert(text.find(R"("n":")") + 5, length - text.size(), 'a');
        return Qv::base64encode(Qv::XOR(text, QvSettings::get().asset.roomKey));
    };
    const auto atlas = [&](int frames) {
        return "<plist><dict><key>frames</key><dict>" + list(frames, "<key>a</key><string>0 0 1 1</string>") +
               "</dict></dict></plist>";
    };
    const struct {
        const char* name;
        std::string bytes;
        bool kept;
    } cases[] = {
        // The object and its list are two values.
        {"001/a.qvs", R"({"a":[)" + list(38, "0") + "]}", true},
        {"001/a.qvs", R"({"a":[)" + list(39, "0") + "]}", false},
        {"200/s001", R"({"b":[)" + list(39, "0") + "]}", false},
        {"091/a.qvt", Qv::base64encode(Qv::XOR(R"({"d":[)" + list(39, "0") + "]}", QvSettings::get().asset.talkKey)),
         false},
        // Seven tags of its own, and four for each frame.
        {"001/a.plist", atlas(1), true},
        {"001/a.plist", atlas(2), false},
        {"011/p", rooms({3}), true},
        {"011/p", rooms({4}), false},
        {"011/p", rooms({3, 2}), true},
        {"011/p", rooms({3, 3}), false},
        {"011/p", lengthened(64 * 5), true},
        {"011/p", lengthened(64 * 5 + 1), false},
    };
    for (const auto& [name, bytes, kept] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", name, bytes.substr(0, 30)));
        writeFile(name, "old");
        downloads[name] = file(bytes);
        resources->_download("resouce/get_master", name, done);
        EXPECT_EQ(done.await(), kept ? "401" : "501");
        EXPECT_EQ(onDevice(name), kept ? bytes : "old");
    }

    // A document of many values costs a tree many times its size; a check builds none.
    QvSettings::load(paths::kSettings);
    const std::string large = R"({"a":[)" + list(500'000, "0") + "]}";
    const std::optional<std::size_t> checked =
        peakHeldGrowth([&] { EXPECT_TRUE(resourceFiles::reads("001/a.qvs", large)); });
    if (!checked) return;
    EXPECT_LT(*checked, large.size());
    // What a tree would have cost, seen by the same measure.
    EXPECT_GT(*peakHeldGrowth([&] { EXPECT_TRUE(json::parse(large)); }), 10 * large.size());
}

TEST_F(DownloaderTest, AFileOrPackageLongerThanItsLimitIsRefusedAsUnreadable) {
    std::string settings = files::readText(paths::kSettings);
    settings = std::regex_replace(settings, std::regex(R"("packageMiB": \d+)"), R"("packageMiB": 2)");
    settings = std::regex_replace(settings, std::regex(R"("packageEntryMiB": \d+)"), R"("packageEntryMiB": 1)");
    settings = std::regex_replace(settings, std::regex(R"("answerMiB": \d+)"), R"("answerMiB": 1)");
    writeFile("settings.json", settings);
    QvSettings::load(home + "settings.json");
    const std::size_t mebibyte = 1024 * 1024;

    // A refusal is held no longer than an answer of the game server may be, whatever the package's limit.
    const std::size_t refusal = mebibyte;
    const struct {
        const char* endpoint;
        int status;
        std::size_t size;
        const char* outcome;
    } cases[] = {
        {"resouce/get_master", 200, mebibyte, "401"},      {"resouce/get_master", 200, mebibyte + 1, "501"},
        {"resouce/get_package", 200, 2 * mebibyte, "401"}, {"resouce/get_package", 200, 2 * mebibyte + 1, "501"},
        {"resouce/get_master", 404, refusal, "404"},       {"resouce/get_package", 500, refusal, "500"},
        {"resouce/get_package", 500, refusal + 1, "501"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.endpoint, each.status, each.size));
        writeFile("tmp/a", "old");
        downloads["tmp/a"] = {true, each.status, std::string(each.size, 'a')};
        resources->_download(each.endpoint, "tmp/a", done);
        EXPECT_EQ(done.await(), each.outcome);
        EXPECT_EQ(onDevice("tmp/a").size(), each.outcome == std::string("401") ? each.size : 3);
    }
}

TEST_F(DownloaderTest, AnEntryThatNamesAFolderEndsThePackageBeforeItIsPlaced) {
    resources->packageList = {"tmp/a.zip"};
    ASSERT_TRUE(files::createDirectory(home + "200/CV"));
    // A resource folder, the same spelt otherwise, and a folder that a download made.
    for (const char* folder : {"008:Png", "001:.", "200:CV"}) {
        SCOPED_TRACE(folder);
        writeFile("001/b", "old");
        EXPECT_EQ(unpack(archiveOf({{"001:b", "B"}, {folder, "x"}, {"001:c", "C"}})), "201 1; 400 1");
        EXPECT_EQ(onDevice("001/b") + " " + onDevice("001/c"), "B absent");
        EXPECT_TRUE(files::directoryExists(home + "008/Png") && files::directoryExists(home + "200/CV"));
        EXPECT_TRUE(leavesNoDraft());
    }
}

TEST_F(DownloaderTest, AFileIsKnownByItsKindHoweverItsNameIsSpelt) {
    const std::string served = std::string(paths::kContent) + "/server/resources/";
    const std::string patterns = files::readText(served + "011/d90328fa8c8a574a47ee8721a3e46dd0");
    const std::string bank = files::readText(served + "200/s001");
    resources->packageList = {"tmp/a.zip"};
    const struct {
        std::string name;
        std::string file;
        std::string content;
    } cases[] = {
        {"011/./p", "011/p", patterns},
        {"011//p", "011/p", patterns},
        {"200/./s001", "200/s001", bank},
        {"200//s001", "200/s001", bank},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        writeFile(each.file, each.content);
        downloads[each.name] = file("never read as its kind");
        resources->_download("resouce/get_master", each.name, done);
        EXPECT_EQ(done.await(), "501");
        EXPECT_EQ(unpack(archiveOf({{std::regex_replace(each.name, std::regex("/"), ":"), "never read"}})), "400 0");
        EXPECT_EQ(onDevice(each.file), each.content);
    }

    // A package lies only where packages are kept: one named like a resource file is not asked for, nor opened.
    const std::string sprite = R"({"frame":{}})";
    writeFile("001/1.qvs", sprite);
    resources->packageList = {"001/1.qvs", "001/./1.qvs", "tmp/a.zip"};
    downloads["001/1.qvs"] = file(archiveOf({{"001:1.qvs", "unread"}}));
    requests.clear();
    for (int index : {0, 1}) {
        resources->downloadPackage(index, done);
        EXPECT_EQ(done.await(), "400");
        resources->openPackage(index, done);
        EXPECT_EQ(done.await(), "400 0");
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(onDevice("001/1.qvs"), sprite);
    EXPECT_EQ(QvResouce::skipRefusedPackages(resources->packageList, 0), 2);
}

TEST_F(DownloaderTest, AnAtlasIsKeptOnlyWhenEachFrameReadsAsTheGameReadsIt) {
    const auto atlas = [](const std::string& frame) {
        return "<plist><dict><key>frames</key><dict><key>a.png</key><string>" + frame +
               "</string></dict></dict></plist>";
    };
    for (const std::string frame : {"{{1,1},{64,64}}", "", "1 1 64", "-1 0 2 2", "0 0 x 2"}) {
        SCOPED_TRACE(frame);
        writeFile("120/a.plist", "old");
        downloads["120/a.plist"] = file(atlas(frame));
        resources->_download("resouce/get_master", "120/a.plist", done);
        EXPECT_EQ(done.await(), "501");
        EXPECT_EQ(onDevice("120/a.plist"), "old");
    }
    // Its texture may come later, and be larger than the one that is there.
    downloads["120/a.plist"] = file(atlas("0 0 4096 64"));
    resources->_download("resouce/get_master", "120/a.plist", done);
    EXPECT_EQ(done.await(), "401");
}

TEST_F(DownloaderTest, TheWalkSkipsWhatIsMissingAndResumesWhereItFailed) {
    resources->downloadQueue = {"001/a", "001/missing", "../refused", "001/b", "001/c"};
    downloads = {{"001/a", file("A")}, {"001/b", {true, 503, ""}}, {"001/c", file("C")}};
    resources->downloadAll(done, true);
    EXPECT_EQ(done.await(), "503");
    EXPECT_EQ(onDevice("001/c"), "absent");

    downloads["001/b"] = file("B");
    requests.clear();
    resources->downloadAll(done, false);
    EXPECT_EQ(done.await(), "200");
    EXPECT_EQ(requests.size(), 2U);
    EXPECT_EQ(onDevice("001/a") + onDevice("001/b") + onDevice("001/c"), "ABC");
}

TEST_F(DownloaderTest, OneMissingFileFetchesTheWholeFolderAnew) {
    answerWith(R"("l":["120/a","120/b"])");
    downloads = {{"120/a", file("new")}, {"120/b", file("B")}};
    writeFile("120/a", "old");
    writeFile("120/stale", "x");
    resources->checkListAndDownload("120", done);
    EXPECT_EQ(done.await(), "200");
    EXPECT_EQ(onDevice("120/a") + onDevice("120/b") + onDevice("120/stale"), "newBabsent");

    requests.clear();
    resources->checkListAndDownload("120", done);
    EXPECT_EQ(done.await(), "200");
    EXPECT_EQ(requests.size(), 1U);

    spoil = Spoil::Drop;
    resources->checkListAndDownload("120", done);
    EXPECT_EQ(done.await(), "406");
    EXPECT_EQ(onDevice("120/a"), "new");

    // A refetch that fails keeps every file that was there; the next one fetches the folder whole.
    spoil = Spoil::None;
    files::remove(home + "120/b");
    downloads["120/a"] = {false, 0, ""};
    resources->checkListAndDownload("120", done);
    EXPECT_EQ(done.await(), "406");
    EXPECT_EQ(onDevice("120/a") + onDevice("120/b"), "newabsent");
    downloads["120/a"] = file("newer");
    resources->checkListAndDownload("120", done);
    EXPECT_EQ(done.await(), "200");
    EXPECT_EQ(onDevice("120/a") + onDevice("120/b"), "newerB");
}

TEST_F(DownloaderTest, AFolderIsStaleWhileItsVersionDiffersOrAfterAWipe) {
    EXPECT_THAT(staleFolders(R"({"001":5,"003":"4","other":9})"), ElementsAre("001", "003"));
    resources->updateVersion();
    EXPECT_THAT(staleFolders(R"({"001":5,"003":2})"), ElementsAre("003"));
    resources->checkList(resources->versionList.back(), done, true);
    done.await();
    EXPECT_EQ(sentNumber("ver"), 4);

    QvSystem::getInstance()->param.package = 3;
    QvSystem::getInstance()->saveParam();
    EXPECT_TRUE(QvResouce::removeDirectoryAll());
    EXPECT_FALSE(files::directoryExists(home + "008"));
    EXPECT_THAT(staleFolders(R"({"001":5})"), ElementsAre("001"));
    EXPECT_EQ(storedPackageVersion(), 0);
}

TEST_F(DownloaderTest, ADownloadThatDoesNotReadWhereItIsUsedIsFetchedAgainAtTheNextBoot) {
    files::setDamageHandler(QvResouce::forgetDamaged);
    staleFolders(R"({"008":5,"008/Png":6,"120":7})");
    resources->updateVersion();

    // Found by the reader that uses it; the bundled copy that it hid is not touched.
    writeFile("008/Png/ev_100.png", "damaged");
    EXPECT_EQ(textures::load("008/Png/ev_100.png"), nullptr);
    EXPECT_EQ(onDevice("008/Png/ev_100.png"), "absent");
    EXPECT_NE(textures::load("008/Png/ev_100.png"), nullptr);
    QvResouce::forgetDamaged("120/g1b.pvr.ccz");
    EXPECT_THAT(staleFolders(R"({"008":5,"008/Png":6,"120":7})"), ElementsAre("008/Png"));

    // Found while the boot is under way: its folder stays stale through the boot's end.
    writeFile("120/a", "damaged");
    QvResouce::forgetDamaged("120/a");
    resources->updateVersion();
    EXPECT_THAT(staleFolders(R"({"008":5,"008/Png":6,"120":7})"), ElementsAre("008/Png", "120"));
    files::setDamageHandler(nullptr);
}

TEST_F(DownloaderTest, AnAtlasThatPassesItsTextureIsFetchedAgainWithItOnceForEachVersion) {
    files::setDamageHandler(QvResouce::forgetDamaged);
    files::setMismatchHandler(QvResouce::forgetMismatched);
    const std::string texture = files::readText(std::string(paths::kContent) + "/server/resources/120/100.pvr.ccz");
    const std::string atlas =
        "<plist><dict><key>frames</key><dict><key>a.png</key><string>0 0 4000 4000</string></dict></dict></plist>";
    std::string folder = "120";
    const auto name = [&](const char* file) { return folder + "/" + file; };
    const auto present = [&] {
        return files::exists(home + name("a.plist")) && files::exists(home + name("a.pvr.ccz"));
    };
    // Each time that the pair comes: with a new version, and again when it is forgotten.
    int fetches = 0;
    const auto nextLaunch = [&] {
        QvResouce::releaseAll();
        resources = QvResouce::getInstance();
        QvResouce::forgetIncomplete();
    };
    // What the boot does: a stale folder comes whole.
    std::string server;
    const auto boot = [&] {
        nextLaunch();
        if (staleFolders(server).empty()) return;
        ++fetches;
        writeFile(name("a.plist"), atlas);
        writeFile(name("a.pvr.ccz"), texture);
        writeFile(name("b"), "b");
        resources->updateVersion();
    };
    // What the store does: it reads the sheet, fetches the folder whole when a file of it is missing, and reads the
    // sheet again; in the other order too, as the texture may be read first.
    answerTo("Resouce/get_list", R"("l":["120/a.plist","120/a.pvr.ccz","120/b"])");
    downloads = {{"120/a.plist", file(atlas)}, {"120/a.pvr.ccz", file(texture)}, {"120/b", file("b")}};
    const auto openStore = [&] {
        EXPECT_FALSE(frames::addSheet(name("a.plist")));
        if (!present()) {
            ++fetches;
            resources->checkListAndDownload("120", done);
            EXPECT_EQ(done.await(), "200");
        }
        EXPECT_FALSE(frames::addSheet(name("a.plist")));
        QvResouce::forgetMismatched(name("a.pvr.ccz"), name("a.plist"));
        EXPECT_TRUE(present());
    };
    const auto fetchesAcrossLaunches = [&] {
        fetches = 0;
        for (int launches = 0; launches < 4; ++launches) {
            boot();
            openStore();
        }
        return fetches;
    };
    // With its version, and once again.
    for (const int version : {7, 8}) {
        SCOPED_TRACE(version);
        server = fmt::format(R"({{"120":{}}})", version);
        EXPECT_EQ(fetchesAcrossLaunches(), 2);
    }

    // As the game leaves it when it ends just after the record, or just after the version: the pair comes once more,
    // and then stays.
    const std::string versionFile = "fd5bd57defda5a72823b7b42d9b64f34";
    for (const bool versionForgotten : {false, true}) {
        SCOPED_TRACE(versionForgotten);
        server = fmt::format(R"({{"120":{}}})", 9 + versionForgotten);
        boot();
        const std::string vouching = Qv::loadFile(versionFile);
        EXPECT_FALSE(frames::addSheet("120/a.plist"));
        if (!versionForgotten) Qv::saveFile(versionFile, vouching);
        writeFile("120/a.plist", atlas);
        writeFile("120/a.pvr.ccz", texture);
        EXPECT_EQ(fetchesAcrossLaunches(), 1);
    }

    // Another file of the folder found damaged in the same session still has the next boot fetch the folder.
    server = R"({"120":11})";
    boot();
    EXPECT_FALSE(frames::addSheet("120/a.plist"));
    files::reportDamaged("120/b");
    resources->checkListAndDownload("120", done);
    EXPECT_EQ(done.await(), "200");
    EXPECT_TRUE(present());
    nextLaunch();
    EXPECT_THAT(staleFolders(server), ElementsAre("120"));

    // A packaged folder, which the version of the packages vouches for, comes again with the packages.
    folder = "001";
    for (const int version : {7, 8}) {
        SCOPED_TRACE(version);
        const auto unpackAll = [&] {
            nextLaunch();
            if (storedPackageVersion() == version) return;
            ++fetches;
            answerWith(fmt::format(R"("l":["tmp/a.zip"],"v":{})", version));
            resources->checkPackage(done);
            done.await();
            EXPECT_EQ(unpack(archiveOf({{"001:a.plist", atlas}, {"001:a.pvr.ccz", texture}})), "201 1; 201 2; 401 2");
        };
        fetches = 0;
        for (int launches = 0; launches < 4; ++launches) {
            unpackAll();
            // Nothing fetches them again in the session that forgets them.
            EXPECT_FALSE(frames::addSheet("001/a.plist"));
            QvResouce::forgetMismatched("001/a.pvr.ccz", "001/a.plist");
            EXPECT_EQ(present(), launches > 0);
        }
        EXPECT_EQ(fetches, 2);
        EXPECT_EQ(storedPackageVersion(), version);
    }
    files::setMismatchHandler(nullptr);
    files::setDamageHandler(nullptr);
}

TEST_F(DownloaderTest, AFileThatAFolderOrThePackagesPlacedIsFetchedAgainOnceItIsMissingHoweverItWent) {
    const auto nextLaunch = [&] {
        QvResouce::releaseAll();
        resources = QvResouce::getInstance();
        QvResouce::forgetIncomplete();
    };
    const std::string server = R"({"011":4,"120":7})";
    staleFolders(server);
    for (const char* folder : {"011", "120"}) {
        answerTo("Resouce/get_list", fmt::format(R"("l":["{0}/a","{0}/b"])", folder));
        resources->checkList(folder, done, true);
        done.await();
        writeFile(std::string(folder) + "/a", "a");
        writeFile(std::string(folder) + "/b", "b");
    }
    resources->updateVersion();
    answerWith(R"("l":["tmp/a.zip"],"v":7)");
    resources->checkPackage(done);
    done.await();
    EXPECT_EQ(unpack(archiveOf({{"002:x", "x"}, {"002:y", "y"}})), "201 1; 201 2; 401 2");
    EXPECT_EQ(storedPackageVersion(), 7);
    nextLaunch();
    EXPECT_THAT(staleFolders(server), IsEmpty());
    EXPECT_EQ(storedPackageVersion(), 7);

    // As a kill between a file's removal and the forgetting of its folder leaves it, or a player's cleaning.
    files::remove(home + "011/b");
    files::remove(home + "002/y");
    nextLaunch();
    EXPECT_THAT(staleFolders(server), ElementsAre("011"));
    EXPECT_EQ(storedPackageVersion(), 0);

    // Once fetched again it is current; a second launch finds nothing missing, and neither does one after a patch
    // that deleted a file.
    resources->downloadQueue.clear();
    answerTo("Resouce/get_list", R"("l":["011/a","011/b"])");
    resources->checkList("011", done, true);
    done.await();
    writeFile("011/b", "b");
    resources->updateVersion();
    answerTo("Resouce/get_patch", R"("l":[{"f":"120/a","m":2}],"v":3)");
    resources->checkPatch(done);
    done.await();
    for (int launch = 0; launch < 2; ++launch) {
        nextLaunch();
        EXPECT_THAT(staleFolders(server), IsEmpty());
    }

    // A damaged file found after its folder's list, in the boot that fetches it, keeps it stale; one found in an
    // earlier session of the same process does not, as the boot fetches the folder whole.
    files::setDamageHandler(QvResouce::forgetDamaged);
    writeFile("120/b", "damaged");
    files::reportDamaged("120/b");
    EXPECT_FALSE(files::exists(home + "120/b"));
    EXPECT_THAT(staleFolders(server), ElementsAre("120"));
    answerTo("Resouce/get_list", R"("l":["120/b"])");
    resources->checkList("120", done, true);
    done.await();
    writeFile("120/b", "b");
    resources->updateVersion();
    EXPECT_THAT(staleFolders(server), IsEmpty());
    writeFile("011/a", "damaged");
    resources->checkList("011", done, true);
    done.await();
    files::reportDamaged("011/a");
    resources->updateVersion();
    EXPECT_THAT(staleFolders(server), ElementsAre("011"));
    files::setDamageHandler(nullptr);
}

TEST_F(DownloaderTest, APatchQueuesDeletesAndRaisesItsVersion) {
    writeFile("001/gone", "x");
    answerWith(R"("l":[{"f":"001/a","m":1},{"f":"","m":1},{"f":"001/gone","m":2},{"f":"001/b","m":3}],"v":4)");
    resources->checkPatch(done);
    EXPECT_EQ(done.await(), "200");
    EXPECT_THAT(resources->downloadQueue, ElementsAre("001/a"));
    EXPECT_EQ(onDevice("001/gone"), "absent");

    answerWith(R"("v":-1)");
    resources->checkPatch(done);
    done.await();
    EXPECT_EQ(QvSystem().param.patch, 4);
}

TEST_F(DownloaderTest, ThePackageVersionWaitsUntilEveryPackageIsUnpackedWhole) {
    // The last is not kept where packages are, and would be refused however often it were asked for.
    answerWith(R"("l":["tmp/a.zip","tmp/b.zip","001/c.zip"],"v":7)");
    resources->checkPackage(done);
    EXPECT_EQ(done.await(), "200");
    EXPECT_EQ(unpack(archiveOf({{"001:a", "A"}, {"008:Png:empty", ""}}), 0), "201 1; 201 2; 401 2");
    EXPECT_EQ(onDevice("008/Png/empty"), "");

    const std::string whole = archiveOf({{"002:first", "1"}, {"002:last", "payload"}});
    std::string flipped = whole;
    flipped[flipped.find("payload")] = 'P';
    // The last entry claims almost 4 GB, in its own header and in the directory.
    std::string inflated = whole;
    inflated.replace(inflated.rfind("PK\3\4") + 22, 4, "\xF0\xFF\xFF\xFF");
    inflated.replace(inflated.rfind("PK\1\2") + 24, 4, "\xF0\xFF\xFF\xFF");

    // Each ends in failure, so that the boot fetches it again.
    const std::pair<std::string, const char*> damaged[] = {
        {whole.substr(0, whole.size() / 2), "400 0"},
        {std::string(whole.size(), '\xff'), "400 0"},
        {flipped, "201 1; 400 1"},
        {inflated, "201 1; 400 1"},
        {archiveOf({{"002:" + std::string(140, 'n'), "1"}}), "400 0"},
    };
    for (const auto& [archive, outcome] : damaged) {
        EXPECT_EQ(unpack(archive, 1), outcome);
        EXPECT_EQ(onDevice("002/last"), "absent");
        EXPECT_EQ(storedPackageVersion(), 0);
    }

    EXPECT_EQ(unpack(whole, 1), "201 1; 201 2; 401 2");
    EXPECT_EQ(storedPackageVersion(), 7);
    resources->openPackage(3, done);
    EXPECT_EQ(done.await(), "200 0");
}

/// Notes the thread of each of its copies and drops, as a node's count of references would change.
class ThreadWitness {
public:
    ThreadWitness() = default;
    ThreadWitness(const ThreadWitness& other) : seen(other.seen) { note(); }
    ThreadWitness& operator=(const ThreadWitness&) = delete;
    ~ThreadWitness() { note(); }

    std::set<std::thread::id> threads() const {
        const std::scoped_lock lock(seen->mutex);
        return seen->threads;
    }

private:
    struct Seen {
        std::mutex mutex;
        std::set<std::thread::id> threads;
    };

    void note() const {
        const std::scoped_lock lock(seen->mutex);
        seen->threads.insert(std::this_thread::get_id());
    }

    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
};

TEST_F(DownloaderTest, APackageIsUnpackedOffTheFrameThreadAndReportedOnTheMainLoop) {
    answerWith(R"("l":["tmp/a.zip"],"v":7)");
    resources->checkPackage(done);
    done.await();
    writeFile("tmp/a.zip", archiveOf({{"001:a", "A"}, {"001:b", "B"}}));
    std::vector<std::string> reports;
    const std::thread::id frameThread = std::this_thread::get_id();
    // What the report holds, such as the screen that waits for it, is copied and dropped on the frame thread alone.
    const ThreadWitness held;
    resources->openPackage(0, [&, held](int code, int count) {
        reports.push_back(fmt::format("{} {}{}", code, count, std::this_thread::get_id() == frameThread ? "" : "!"));
    });
    EXPECT_THAT(reports, IsEmpty());
    worker::waitUntilIdle();
    // Unpacked, it waits for a frame.
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(worker::isBusy());
    EXPECT_EQ(storedPackageVersion(), 0);
    mainloop::runPosted();
    EXPECT_THAT(reports, ElementsAre("201 1", "201 2", "401 2"));
    EXPECT_FALSE(worker::isBusy());
    EXPECT_EQ(onDevice("001/b"), "B");
    EXPECT_EQ(storedPackageVersion(), 7);
    EXPECT_THAT(held.threads(), ElementsAre(frameThread));
}

TEST_F(DownloaderTest, ADownloadedSoundIsKeptWhenItPlaysAndOnlyThen) {
    using Books = std::vector<vorbisfile::Setup::Book>;
    writeFile("nothing", "");
    ASSERT_EQ(std::system(fmt::format("oggenc -Q -r -C 2 -R 44100 -o {0}empty.ogg {0}nothing", home).c_str()), 0);
    const struct {
        const char* name;
        std::string bytes;
        const char* outcome;
    } cases[] = {
        {"200/b098.ogg", files::readText("empty.ogg"), "401"},
        {"200/b099.ogg", vorbisfile::write({}, 0), "401"},
        {"200/s099_001.ogg", vorbisfile::write({}, 200, {.comment = 7}), "501"},
        {"200/s099_002.ogg", vorbisfile::write({Books{{1}, {.entryBits = 0, .lengths = {1, 1, 1}}}}), "501"},
    };
    files::setDamageHandler(QvResouce::forgetDamaged);
    std::vector<std::string> played;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        downloads[each.name] = file(each.bytes);
        resources->_download("resouce/get_master", each.name, done);
        EXPECT_EQ(done.await(), each.outcome);
        audio::preload(each.name, [&played, name = std::string(each.name)](bool loaded) {
            played.push_back(loaded ? name : "-");
        });
    }
    audio::waitUntilIdle();
    runFrames(1);
    files::setDamageHandler(nullptr);
    // Neither is missing where the game plays it, nor removed as damaged.
    EXPECT_THAT(played, UnorderedElementsAre("200/b098.ogg", "200/b099.ogg", "-", "-"));
    EXPECT_EQ(onDevice("200/b098.ogg"), cases[0].bytes);
    EXPECT_EQ(onDevice("200/b099.ogg"), cases[1].bytes);
    EXPECT_EQ(onDevice("200/s099_001.ogg"), "absent");
    EXPECT_EQ(onDevice("200/s099_002.ogg"), "absent");
    audio::end();
}

}  // namespace
