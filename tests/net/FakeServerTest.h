#pragma once

#include "net/Outcome.h"
#include "support/GameTest.h"

/// Answers every request from memory, as the test says.
class FakeServerTest : public virtual GameTest {
protected:
    enum class Spoil { None, Drop, Cut, Garbage, Signature };

    struct Request {
        std::string path;    ///< As on the wire.
        std::string params;  ///< The JSON text.
    };

    FakeServerTest();

    /// The members of the next answers, without braces. They come before, and so override, the envelope's.
    void answerWith(const std::string& members, int stat = ResultCode::Success);
    /// As above, for the requests of one path only, named as on the wire ("Resouce/get_list").
    void answerTo(const std::string& path, const std::string& members);
    /// The parameter of the last request.
    int sentNumber(const std::string& key) const;

    Outcome done;
    Spoil spoil = Spoil::None;
    std::vector<Request> requests;
    /// Answers file and package requests, by the file's name.
    std::map<std::string, HttpResponse> downloads;

private:
    HttpResponse serve(const HttpRequest& request);
    HttpResponse serveFile() const;

    std::string payload;
    std::map<std::string, std::string> payloadOfPath;
};
