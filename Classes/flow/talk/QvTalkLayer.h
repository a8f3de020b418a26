#pragma once

#include <set>

#include "flow/Tutorial.h"
#include "frame/QvCommon.h"

class QvMenu;

/// Plays a talk file page by page over whatever is showing, and then removes itself. A talk without pages, or with a
/// jump or branch that leads nowhere, ends as a finished one does.
class QvTalkLayer : public Layer {
public:
    static constexpr char kPortraitFolder[] = "090";
    /// The font sizes of the speaker's name, with its outline, of the message and of a branch's label.
    static constexpr int kNameSize = 24;
    static constexpr int kNameOutline = 2;
    static constexpr int kMessageSize = 26;
    static constexpr int kBranchSize = 28;

    /// The occasion of a talk, and what its two numbers are.
    enum class TalkLayerEvent {
        None = 0,
        Hub = 1,            ///< Hub screen, 0.
        QuestConfirm = 2,   ///< Quest, 0.
        DungeonEntry = 3,   ///< Quest, floor.
        DungeonResult = 4,  ///< Quest, 0.
        Tutorial = 9,       ///< `TutorialTalk`, 0.
    };

    /// An option or a branch of a page.
    struct TL_Option {
        enum class OptionType {
            None = 0,
            Music = 1,
            Sound = 2,
            Idle = 3,
            Jump = 4,
            Picture = 5,
            Background = 6,
            Signal = 9
        };

        static TL_Option create(const Json* item);
        static bool isExist(const std::vector<TL_Option>& options, OptionType type);
        /// Of the first option of the type; 0 when there is none.
        static int getValue(const std::vector<TL_Option>& options, OptionType type);

        OptionType type = OptionType::None;
        int key = 0;
        int value = 0;
        std::string text;
    };

    /// A change of the portrait at one of the positions -3 to 3.
    struct TL_Char {
        enum class Mode { Show, Hide, ShowFromLeft, ShowFromRight, HideToRight, HideToLeft };

        int position = 0;
        Mode mode = Mode::Show;
        std::string image;
        bool darkened = false;
    };

    struct TL_Text {
        std::string name;
        std::string message;
    };

    /// One page.
    struct TL_Data {
        static TL_Data create(const Json* item);

        std::vector<TL_Char> portraits;
        TL_Text text;
        std::vector<TL_Option> options;
        std::vector<TL_Option> branches;
    };

    struct TL_Talk {
        static TL_Talk create(const Json* document);
        void clear() { *this = {}; }

        int x = 0;
        std::vector<TL_Option> options;
        std::vector<TL_Data> pages;
    };

    /// Null when there is no such talk or its file is damaged.
    static QvTalkLayer* create(TalkLayerEvent event, int a, int b);
    static QvTalkLayer* createTutorial(TutorialTalk talk);
    QvTalkLayer();
    ~QvTalkLayer() override;
    void onEnter() override;
    void onExit() override;

    bool setTalk(TalkLayerEvent occasion, int a, int b);
    /// Goes on with another talk of the same occasion. False when it cannot be loaded; the caller then ends the talk.
    bool goTo(int a, int b);
    void endTalk();

    static bool isExistTalkFile(TalkLayerEvent event, int a, int b);
    /// `group` and `quest` tie a talk to the player's progress.
    static std::string getTalkFilePath(TalkLayerEvent event, int group, int quest, int a, int b);
    /// The file that fits the player's progress most closely; empty when there is none.
    static std::string getExistTalkFilePath(TalkLayerEvent event, int a, int b);
    /// The portrait sheets, without their extensions.
    static std::vector<std::string> getFileList();
    static void unloadFile();

    /// Just before the layer removes itself.
    std::function<void()> onEnd;
    /// For each signal at the end of a page.
    std::function<void(const TL_Option&)> onOption;
    /// A signal branch was chosen. The talk then waits for `goTo` or `endTalk`.
    std::function<void(int key, int value)> onBranch;

private:
    enum class State { Typing, PageShown, Closing };

    void addTalkFrame();
    static void _loadFile();
    void onTouch();

    void startTalk();
    void changePortraits(const std::vector<TL_Char>& changes);
    void showPortrait(const TL_Char& change);
    void _lightdownChar(const std::set<int>& speakingPositions);
    void _beginOption(const std::vector<TL_Option>& options);
    void changePicture(const TL_Option& option);
    void _changeBackGroundImage(int number);
    void _nextTalk();

    void setupTalk();
    /// Gives whether the page jumped elsewhere.
    bool _endOption(const std::vector<TL_Option>& options);
    void _startBranch(const std::vector<TL_Option>& branches);
    void chooseBranch(const TL_Option& branch);
    void followBranch(const TL_Option& branch);
    void jump(const TL_Option& option);
    void exitTalk();

    TalkLayerEvent event = TalkLayerEvent::None;
    State state = State::Typing;
    std::size_t pageIndex = 0;
    std::size_t typedBytes = 0;
    std::string message;
    int musicBefore = 0;
    TL_Talk talk;
    QvMenu* menu = nullptr;
    Sprite* talkFrame = nullptr;
    /// The frame stays out of sight until a page puts a name or words on it.
    bool frameShown = false;
    Label* nameLabel = nullptr;
    Label* messageLabel = nullptr;
};
