#include "net/FakeServerTest.h"

#include "frame/QvCodec.h"

namespace {

std::string headerValue(const HttpRequest& request, int position) {
    const std::string& line = request.headers.at(position);
    return line.substr(line.find(' ') + 1);
}

std::string payloadOf(const std::string& members, int stat) {
    return fmt::format(R"({}{}"stat":{},"xx":"seed")", members, members.empty() ? "" : ",", stat);
}

}  // namespace

FakeServerTest::FakeServerTest() {
    answerWith({});
    http::setTransport([this](const HttpRequest& request) { return serve(request); });
}

void FakeServerTest::answerWith(const std::string& members, int stat) { payload = payloadOf(members, stat); }

void FakeServerTest::answerTo(const std::string& path, const std::string& members) {
    payloadOfPath[path] = payloadOf(members, ResultCode::Success);
}

int FakeServerTest::sentNumber(const std::string& key) const {
    return json::getInt(json::parse(requests.back().params).get(), key, -1);
}

HttpResponse FakeServerTest::serve(const HttpRequest& request) {
    if (request.method != HttpRequest::Method::Post) return {true, 404, "not found"};
    const auto& secrets = QvSettings::get().request;
    const std::string key = Qv::MD5(headerValue(request, 0) + secrets.nonceSeparator + secrets.keyFirstPart +
                                    secrets.keySeparator + secrets.keySecondPart);
    requests.push_back(
        {request.url.substr(QvSystem::getHostApi().size() + 1), Qv::AESdecrypt(request.body, key, secrets.iv, false)});
    if (requests.back().path == "Resouce/get_master" || requests.back().path == "Resouce/get_package")
        return serveFile();

    const std::string signature = spoil == Spoil::Signature ? "forged" : headerValue(request, 1);
    const auto own = payloadOfPath.find(requests.back().path);
    const std::string text = fmt::format(R"({{{},"xa":"{}"}})", own != payloadOfPath.end() ? own->second : payload,
                                         Qv::MD5(signature + "||" + secrets.responseSalt));
    const std::string body = Qv::XOR(text, secrets.responseKey);
    switch (spoil) {
        case Spoil::Drop: return {};
        case Spoil::Cut: return {false, 200, body.substr(0, body.size() / 2)};
        case Spoil::Garbage: return {true, 200, text};
        default: return {true, 200, body};
    }
}

HttpResponse FakeServerTest::serveFile() const {
    const std::string wanted = json::getString(json::parse(requests.back().params).get(), "file");
    for (const auto& [name, response] : downloads) {
        if (Qv::MD5(QvSettings::get().request.fileSalt + name) == wanted) return response;
    }
    return {true, 404, "not found"};
}
