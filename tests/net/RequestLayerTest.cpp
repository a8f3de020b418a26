#include <regex>

#include "data/store/QvDUser.h"
#include "engine/platform/Files.h"
#include "frame/QvAlertLayer.h"
#include "frame/QvCodec.h"
#include "net/FakeServerTest.h"
#include "net/QvHttp.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RequestLayerTest : public FakeServerTest {
protected:
    void post() {
        QvHttp::getInstance()->postJSON("home/bank_in", {}, [this](int code, const Json*) { done(code); });
    }
    static std::string token() { return QvDUser::getInstance()->getToken(); }
    static std::string tokenFrom(const std::string& seed) { return QvSystem::getInstance()->param.makeToken(seed); }
};

TEST_F(RequestLayerTest, TheSignatureCoversTheCapitalisedPathAndTheCurrentNonce) {
    ValueMap params = {{"nonce", 5}};
    const HttpRequest request = QvHttp::makeRequestData("https://host", "quest/next", params);

    const auto& secrets = QvSettings::get().request;
    const std::string now = std::to_string(Qv::getTime());
    const std::string signature = Qv::MD5(now + secrets.nonceSeparator + "Quest/next" + secrets.pathSeparator +
                                          secrets.signatureSalt + secrets.saltSeparator + R"({"nonce":)" + now + "}");
    EXPECT_EQ(request.url, "https://host/Quest/next");
    EXPECT_THAT(request.headers,
                ElementsAre("ACCESS-NONCE: " + now, "ACCESS-SIGNATURE: " + signature, "ACCESS-PROTOCOL: 1"));
}

TEST_F(RequestLayerTest, OnlyARightlySignedAnswerGivesItsCodeAndToken) {
    std::string upperCase = Qv::MD5("request||" + QvSettings::get().request.responseSalt);
    const std::string signature = upperCase;
    for (char& digit : upperCase) digit = static_cast<char>(std::toupper(digit));

    const struct {
        std::string text;
        int code;
        const char* seed;
        bool slotKept;
    } cases[] = {
        {R"({"stat":301,"xx":"a","xa":")" + signature + "\"}", 301, "a", false},
        {R"({"xx":"b","xa":")" + signature + "\"}", 500, "b", false},
        {R"({"stat":200,"xx":7,"xa":")" + signature + "\"}", 200, "b", false},
        {R"({"stat":200,"xx":"c","xa":")" + upperCase + "\"}", 407, "b", false},
        {R"({"stat":200,"xx":"c"})", 407, "b", false},
        {R"({"stat":200,)", 501, "b", true},
        {"", 406, "b", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        QvHttp::getInstance()->setSignature("request");
        const HttpResponse response{true, 200, Qv::XOR(each.text, QvSettings::get().request.responseKey)};
        JsonDocument document;
        EXPECT_EQ(QvHttp::checkResponse(&response, document), each.code);
        EXPECT_EQ(token(), tokenFrom(each.seed));
        EXPECT_EQ(QvHttp::getInstance()->getSignature(), each.slotKept ? "request" : "");
        EXPECT_EQ(document == nullptr, each.slotKept);
    }
}

TEST_F(RequestLayerTest, AnAnswerLongerThanItsLimitIsUnreadableAndChangesNothing) {
    std::string settings = files::readText(paths::kSettings);
    settings = std::regex_replace(settings, std::regex(R"("answerMiB": \d+)"), R"("answerMiB": 1)");
    writeFile("settings.json", settings);
    QvSettings::load(home + "settings.json");
    const std::string before = token();

    // The envelope adds its own members to these.
    const std::size_t mebibyte = 1024 * 1024;
    answerWith(R"("l":")" + std::string(mebibyte, 'a') + "\"");
    post();
    EXPECT_EQ(done.await(), "501");
    EXPECT_EQ(token(), before);
    EXPECT_NE(QvHttp::getInstance()->getSignature(), "");

    answerWith(R"("l":")" + std::string(mebibyte - 200, 'a') + "\"");
    post();
    EXPECT_EQ(done.await(), "200");
    EXPECT_NE(token(), before);
}

TEST_F(RequestLayerTest, TwoRequestsAtOnceSpoilEachOtherUnlessTheSecondWaits) {
    const auto postAnother = [this] {
        QvHttp::getInstance()->postJSON("home/bank_out", {}, [this](int code, const Json*) { done(code); });
    };
    post();
    postAnother();
    EXPECT_EQ(done.await(), "407; 407");

    post();
    QvHttp::getInstance()->whenIdle(postAnother);
    QvHttp::getInstance()->whenIdle([this] { post(); });
    EXPECT_EQ(done.await(), "200; 200; 200");
}

TEST_F(RequestLayerTest, TheFirstRuleOfTheStatusBlockDecides) {
    const std::pair<const char*, int> cases[] = {
        {R"({})", 501},
        {R"({"ss":{"m":1,"b":9,"a":99}})", 502},
        {R"({"ss":{"b":1,"r":1}})", 505},
        {R"({"ss":{"b":1,"r":1,"a":21}})", 503},
        {R"({"ss":{"a":"21"}})", 504},
        {R"({"ss":{"m":2,"b":1,"a":20}})", 200},
    };
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(QvHttp::checkSystemHeader(json::parse(text).get()), code) << text;
        QvSystem::releaseInstance();  // The restart counter must have been saved.
    }
}

TEST_F(RequestLayerTest, AnAlertRetriesOrLeavesByItsCode) {
    EXPECT_TRUE(QvHttp::checkStatusCode(200, scene));
    EXPECT_FALSE(QvHttp::checkStatusCode(406, nullptr));
    EXPECT_TRUE(findAll<QvAlertLayer>(scene).empty());

    const struct {
        int code;
        const char* title;
        const char* wording;
        bool retries;
    } cases[] = {
        {405, "", "時差", true},
        {406, "網絡錯誤", "網絡連接", true},
        {501, "網絡錯誤", "網絡連接", true},
        {500, "系統錯誤", "標題界面", false},
        {502, "服務器維護中", "維護", false},
        {503, "", "更新數據", false},
        {505, "", "更新數據", false},
        {504, "版本更新", "應用商店", false},
        {407, "數值錯誤", "標題界面", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.code);
        const RefPtr<Scene> stage = Scene::create();
        Director::getInstance()->replaceScene(stage);
        runFrames(2);
        int retries = 0;
        EXPECT_FALSE(QvHttp::checkStatusCode(each.code, stage, [&retries] { ++retries; }));
        const auto* alert = dynamic_cast<QvAlertLayer*>(stage->getChildByTag(Tag::SystemAlert));
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getTitle(), each.title);
        EXPECT_THAT(alert->getMessage(),
                    AllOf(HasSubstr(each.wording), testing::EndsWith(fmt::format("\n( {} )", each.code))));

        runSeconds(1.5f);
        tapText("確定");
        runSeconds(1.5f);
        EXPECT_EQ(retries, each.retries ? 1 : 0);
        EXPECT_EQ(Director::getInstance()->getRunningScene() == stage, each.retries);
    }
}

}  // namespace
