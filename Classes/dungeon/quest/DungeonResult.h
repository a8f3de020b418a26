#pragma once

#include "frame/QvCommon.h"

class QvMDungeon;

/// The scene after every run. It reports the outcome, stamps it on the quest's card, ends the run on the device and
/// returns to the hub.
class DungeonResult : public Layer {
public:
    enum class ResultType {
        Clear = 0,
        Failure = 1,
        Escape = 2,
        AwaitingRescue = 3,  ///< Nothing is reported, and the run is kept.
    };

    /// The record of the last floor may be null.
    static Scene* createScene(QvMDungeon* dungeon, ResultType type = ResultType::Clear);
    static Scene* createSceneFailure() { return createScene(nullptr, ResultType::Failure); }
    /// Cross-fades to the result.
    static void open(QvMDungeon* dungeon, ResultType type);

    DungeonResult(QvMDungeon* dungeon, ResultType type);
    ~DungeonResult() override;
    void onEnter() override;
    void onTransitionEnd() override;

    void loadStart();
    void loadResult();
    void loadEscape();
    void loadFailure();
    void startResult();
    /// Opens the talk of a first clear, when there is one.
    bool checkTalk();
    void checkClearMessage();
    void startNextScene();

private:
    void addCard();
    ResultCallback answerHandler();
    void addStamp();
    void onTap();
    bool isFirstClear() const;
    void goToHub() const;

    RefPtr<QvMDungeon> dungeon;
    ResultType resultType;
    bool busy = true;  ///< Taps do nothing.
};
