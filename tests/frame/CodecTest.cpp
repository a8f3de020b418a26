/*
 * Pins down the exact output of the hashes, ciphers and writers, and the behaviour of the local
 * files and text tables built on them. Standard algorithms are compared with published vectors,
 * the game's own formats with worked results and round trips. Several tests alter a saved file
 * from outside, to show what a load makes of damage, of another name or of a failed write.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/Files.h"
#include "frame/QvCodec.h"
#include "frame/WqText.h"
#include "support/GameTest.h"

using namespace std::string_literals;

namespace {

using CodecTest = GameTest;

// Two digits make one byte, so "6bc1" gives two. A single digit left at the end would become a
// byte of its own, so the input should have an even length.
std::string fromHex(const std::string& digits) {
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), {}, 16));
    return bytes;
}

TEST_F(CodecTest, Md5MatchesRfc1321) {
    EXPECT_EQ(Qv::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Qv::MD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Qv::MD5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // The hash must cover the bytes after a zero byte too, and not stop there as a C string would.
    EXPECT_NE(Qv::MD5("a\0b"s), Qv::MD5("a"));
}

TEST_F(CodecTest, Base64MatchesRfc4648) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Qv::base64encode(bytes), text);
        EXPECT_EQ(Qv::base64decode(text), bytes);
    }
}

TEST_F(CodecTest, AesMatchesNistSp80038a) {
    const std::string key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = fromHex("000102030405060708090a0b0c0d0e0f");
    // Two whole blocks of 16 bytes, which is why 32 bytes are compared with the vector and the
    // last 16 of the 48 are padding.
    const std::string plain = fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");

    const std::string text = Qv::AESencrypt(plain, key, iv, false);
    const std::string bytes = Qv::base64decode(text);
    EXPECT_EQ(bytes.substr(0, 32), fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
    EXPECT_EQ(bytes.size(), 48u) << "whole blocks get one more of padding";
    EXPECT_EQ(Qv::AESdecrypt(text, key, iv, false), plain);
    // A key of the wrong length gives an empty result, not a weaker encryption.
    EXPECT_EQ(Qv::AESencrypt(plain, "short", iv, false), "");
}

TEST_F(CodecTest, Scramblers) {
    // The key repeats over the text: 0x61 ^ 0x01 is a backquote and 0x61 ^ 0x02 is c, in turn.
    EXPECT_EQ(Qv::XOR("aaaaa", "\x01\x02"), "`c`c`");
    // Only the low byte of a number counts: 0x120 acts as 0x20, which turns a into A.
    EXPECT_EQ(Qv::XOR("ab", 0x120), "AB");
    EXPECT_EQ(Qv::XOR("ab", ""), "ab");

    const std::string suffix = QvSettings::get().localFile.scramblerSuffix;
    // The first pattern byte turns k into K, as 0x6b ^ 0x20 = 0x4b. That is why the expected value
    // below is built with "K".
    const std::string key(32, 'k');
    // The negative pattern byte leaves its piece as it is.
    EXPECT_EQ(Qv::SL16crypt("hello", key, "\x20\x80", 32), Qv::XOR(Qv::XOR("hello", "K"), suffix));
    // The key has 32 bytes; with a stated length of 31 the text comes back unchanged.
    EXPECT_EQ(Qv::SL16crypt("hello", key, "\x20\x80", 31), "hello");
}

TEST_F(CodecTest, JsonWriter) {
    EXPECT_EQ(Qv::valueJSON(ValueVector{-1, "x", true, 1.5f, 0.25, 7u, Value(), ValueMap(), ValueVector()}),
              R"([-1,"x",true,1.5000000,0.2500000000000000,null,null,{},[]])");
    EXPECT_EQ(Qv::valueJSON(std::nanf("")), "null");

    // The s suffix keeps the zero byte in the string. Quote, backslash, line break and control
    // characters must all survive writing and reading.
    const std::string awkward = "霧\"\\\n\0\x1f"s;
    const JsonDocument read = json::parse(Qv::encodeJSON({{"a\"", awkward}, {"b", 2}}));
    EXPECT_EQ(json::getString(read.get(), "a\""), awkward);
    EXPECT_EQ(json::getInt(read.get(), "b"), 2);
}

TEST_F(CodecTest, LocalFilesKeepAnyBytesInTheirFolder) {
    // The three contents cover an empty file, exactly one cipher block, and a zero byte in the
    // middle of the text.
    for (const std::string& content : {""s, "0123456789abcdef"s, "霧\0谷"s}) {
        ASSERT_TRUE(Qv::saveFile("save", content));
        EXPECT_EQ(Qv::loadFile("save"), content);
    }
    ASSERT_TRUE(Qv::saveFile("save", "outside", home));
    // Removes only what was saved without a folder; the file of the same name in home stays.
    Qv::removeUserDirectory();
    EXPECT_EQ(Qv::loadFile("save"), "");
    EXPECT_EQ(Qv::loadFile("save", home), "outside");
    Qv::removeFile("save", home);
    EXPECT_FALSE(files::exists(home + "save"));
    EXPECT_FALSE(Qv::saveFile("save", "x", home + "absent/"));

    // A write that fails keeps the file that was there.
    ASSERT_TRUE(Qv::saveFile("kept", "old", home));
    std::filesystem::remove_all(home + "drafts");
    // Writes go to the drafts first, and /dev/full refuses every byte as a full disk does. The old
    // file is replaced only after a draft is complete, so it stays whole.
    std::filesystem::create_symlink("/dev/full", home + "drafts");
    EXPECT_FALSE(Qv::saveFile("kept", "new", home));
    EXPECT_EQ(Qv::loadFile("kept", home), "old");
    std::filesystem::remove(home + "drafts");
}

TEST_F(CodecTest, DamagedLocalFiles) {
    ASSERT_TRUE(Qv::saveFile("save", "abcdef", home));
    const ValueMap sound = files::readValueMap(home + "save");
    const auto loadWithLength = [&](int length) {
        // Puts back the sound data with another length, so that only the length differs from a
        // good file.
        files::writeValueMap(home + "save", {{"d", sound.at("d")}, {"k", length}});
        return Qv::loadFile("save", home);
    };
    EXPECT_EQ(loadWithLength(2), "ab");
    // A length slightly beyond the data is filled up with zero bytes, while a negative or huge one
    // gives an empty result.
    EXPECT_EQ(loadWithLength(8), "abcdef\0\0"s);
    EXPECT_EQ(loadWithLength(-1), "");
    EXPECT_EQ(loadWithLength(2'000'000'000), "");

    files::writeValueMap(home + "renamed", sound);
    // The file's name goes into its key, so a renamed copy no longer opens.
    EXPECT_NE(Qv::loadFile("renamed", home), "abcdef");
    files::writeValueMap(home + "save", {{"k", 6}});
    EXPECT_EQ(Qv::loadFile("save", home), "");
}

// Runs the recipe exactly as the document prints it, so a change to the format or to the text
// breaks this test until both agree. The machine needs sh and openssl.
TEST_F(CodecTest, TheDocumentedOpensslRecipeOpensALocalFile) {
    const std::string content = R"({"name":"霧谷妖町","words":"long enough for more than one line of Base64 text"})";
    ASSERT_TRUE(Qv::saveFile("save", content));

    const std::string docs = files::readText(paths::kSource + "/docs/formats.md"s);
    const std::size_t start = docs.find("# FILE is the path");
    ASSERT_NE(start, std::string::npos);
    // Cuts from the marker line to the next code fence, so the marker has to stay the first line
    // of the recipe.
    writeFile("recipe.sh", docs.substr(start, docs.find("```", start) - start));

    // The IV is passed as Base64 because its raw bytes might not survive a shell command. The
    // other settings stand in single quotes and must not contain one.
    const auto& keys = QvSettings::get().localFile;
    const std::string command =
        Qv::format("cd '%s' && FILE=__1/save PREFIX='%s' PART='%s' INFIX='%s' IV='%s' sh recipe.sh > opened", home,
                   keys.passphrasePrefix, keys.passphrasePart, keys.keyInfix, Qv::base64encode(keys.iv));
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(files::readText(home + "opened"), content);
}

TEST_F(CodecTest, TextTablesAreReadOnceEncryptedOrPlain) {
    const std::string path = Wq::Text::_getFilePath("menu");
    // Of two entries with the same key the later one wins. The doubled backslash leaves a
    // backslash and an n in the parsed text, which the table turns into a line break.
    writeFile(path, Qv::AESencrypt(R"({"1":"old","1":"一\\n二","2":"%d 個%s"})", "menu", true));
    EXPECT_EQ(Wq::Text::get("menu", 1), "一\n二");
    EXPECT_EQ(Wq::Text::format("menu", 2, 3, "草"), "3 個草");
    EXPECT_STREQ(Wq::Text::get_c("menu", 9), "");

    writeFile(path, R"({"1":"plain"})");
    // The file has changed, but the table comes from the cache until clearCache drops it.
    EXPECT_EQ(Wq::Text::get("menu", 1), "一\n二");
    Wq::Text::getInstance()->clearCache("menu");
    EXPECT_EQ(Wq::Text::get("menu", 1), "plain");

    writeFile(Wq::Text::_getFilePath("empty"), Qv::AESencrypt("{}", "empty", true));
    // A table without entries is not cached, so getCache has nothing to give.
    EXPECT_EQ(Wq::Text::getInstance()->getCache("empty"), nullptr);
    EXPECT_EQ(Wq::Text::get("absent", 1), "");
}

}  // namespace
