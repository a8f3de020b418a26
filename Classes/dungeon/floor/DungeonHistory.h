#pragma once

#include "frame/QvCommon.h"

/// The floor's log. It keeps every entry, and slides the newest onto the screen one at a time.
class DungeonHistory : public Layer {
public:
    struct LogBody {
        std::string text;
        Color3 color;
    };

    static DungeonHistory* create() { return make<DungeonHistory>(); }
    bool init() override;

    /// Ignores an empty text.
    void addHistory(const std::string& text, Color3 color = kWhite);
    const std::vector<LogBody>& getLog() const { return logs; }
    /// Empties the screen. The entries stay.
    void clear();

private:
    enum class UpdateState { Idle = 0, Sliding = 1, Settled = 2 };

    void onUpdate();
    void makeRoom(int maxLines);
    void slideIn(int slot);
    void onLineSettled();

    UpdateState updateState = UpdateState::Idle;
    std::vector<LogBody> logs;
    int shownCount = 0;
};
