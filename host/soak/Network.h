#pragma once

#include <list>
#include <optional>
#include <set>

#include "engine/platform/Http.h"
#include "soak/Life.h"

namespace soak {

/// A network that is sometimes slow and, when asked, has the server spoil requests.
class Network {
public:
    explicit Network(Life& life);

    /// Whether no answer is still on its way.
    bool isIdle() const { return unanswered == 0; }
    /// Keeps the hands off until a spoiled request has led to its alert or its retry. Fails when it leads to neither.
    void awaitOutcome();

    bool spoils = false;
    /// The server has carried out a request of which the game never heard the result.
    bool lostAnAnswer = false;

private:
    struct Fault {
        std::string path;
        std::string how;
        bool delivered = false;
        std::set<const eng::Node*> alertsBefore{};
    };
    struct LateAnswer {
        int framesLeft;
        std::function<void()> deliver;
    };

    eng::http::Callback intercept(const std::string& path, eng::http::Callback callback);
    bool maybeSpoil(const std::string& path);
    void deliverDueAnswers();
    void lookForAlert();
    void conclude(const std::string& outcome);

    Life& life;
    int unanswered = 0;
    std::list<LateAnswer> lateAnswers;
    std::optional<Fault> fault;
};

}  // namespace soak
