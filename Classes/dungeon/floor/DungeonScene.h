#pragma once

#include <optional>

#include "frame/QvCommon.h"

class DungeonChar;
class DungeonHistory;
class DungeonMainUI;
class DungeonMap;
class DungeonMapInfo;
class QvDGCharMe;
class QvDGRoom;
class QvMDungeon;

enum class PlayState { NotStarted = 0, Playing = 1, Leaving = 2, Success = 3, Dead = 4, Escaped = 5, Error = 6 };

/// What lies above what in the floor scene.
namespace FloorZ {
inline constexpr int Background = -1;
inline constexpr int Camera = 0;
inline constexpr int Minimap = 7;
inline constexpr int Log = 8;
inline constexpr int SummonEffect = 12;
inline constexpr int Pad = 15;
inline constexpr int Hud = 17;
inline constexpr int StatusSheet = 19;
inline constexpr int EquipMenu = 20;
inline constexpr int Dialog = 30;     ///< Bag, shop, greeting, pause menu, clear overlay and defeat screen.
inline constexpr int SubDialog = 32;  ///< The log and settings screens.
inline constexpr int Stairs = 40;
inline constexpr int Alert = 40;
inline constexpr int Talk = 100;
}  // namespace FloorZ

/// The codes of the error report. Those of the build name the step at which it stopped.
namespace FloorError {
inline constexpr int None = 0;
inline constexpr int Map = 100;
inline constexpr int NoFloor = 101;
inline constexpr int Overlays = 90001;
inline constexpr int Characters = 200;
inline constexpr int Hud = 300;
inline constexpr int Camera = 90002;
inline constexpr int Turn = 1000;
inline constexpr int ItemUse = 10000;     ///< Plus the item's id.
inline constexpr int ItemPickUp = 11000;  ///< Plus the item's id.
}  // namespace FloorError

/// The floor in play, through which its parts reach one another.
class DungeonScene : public Layer {
public:
    using Completion = std::function<void()>;

    static constexpr float kDefaultZoom = 2;
    static constexpr float kNormalSpeed = 1;
    static constexpr float kFastSpeed = 2;

    static Scene* createScene(QvMDungeon* dungeon);
    static DungeonScene* create() { return make<DungeonScene>(); }

    /// All of these give null without a floor, and for a part that is not built yet.
    static DungeonScene* getInstance();
    static DungeonMap* getMapManager();
    static DungeonChar* getCharManager();
    static DungeonMainUI* getMainUI();
    static DungeonMapInfo* getMapInfo();
    static DungeonHistory* getHistory();
    static QvDGCharMe* getMe();

    /// Does nothing without a floor.
    static void addHistoryLog(const std::string& text, Color3 color = kWhite);
    /// The factor by which the actors are sped up; 1 without a floor.
    static float getSpeed();
    /// Whether the floor is playing, the turn is the player's, and the character is ready and alive.
    static bool isAwaitingInput();

    ~DungeonScene() override;
    bool init() override;
    void onEnter() override;
    void onTransitionEnd() override;

    void setSpeed(float factor) { speed = factor; }
    /// Replaces the pad by the one that the stored setting asks for.
    void setController();

    // Play.

    /// Gives the turn to the player, at the start and after a revival.
    void onStart();
    /// Whether the player to be rescued lies on this floor.
    static bool checkRescueLevel();
    /// Goes down the stairs, or clears the quest.
    void nextLevel();
    /// Goes down without leaving the scene, so that the run can be suspended. A second call does nothing.
    void nextAndPause();
    /// Takes `nextAndPause` back: the floor number, the save and the play state are as they were.
    void cancelPause();
    void deathFailure();

    // The status sheet.

    void showMobStatus(bool closable);
    void hideMobStatus();
    void refreshMobStatus();

    // The camera. Positions are those of the map layer. A null node or room does nothing and completes nothing.

    Vec2 convertCameraToPos(Vec2 offset) const { return offset * zoom; }
    Vec2 getCameraPosition() const;
    void cameraSetPosition(Vec2 position);
    void cameraSetTarget(const Node* target);
    void cameraSetZoom(float scale);
    void cameraSetZoomDefault() { cameraSetZoom(kDefaultZoom); }
    /// Without time the camera jumps, and the completion is not called.
    void cameraMovePosition(Vec2 position, float seconds, Completion done = {});
    void cameraMoveTarget(const Node* target, float seconds, Completion done = {});
    void cameraMoveRoom(const QvDGRoom* room, float seconds, Completion done = {});
    void cameraZoom(float scale, float seconds, Completion done = {});
    void cameraZoomTarget(const Node* target, float scale, float seconds, Completion done = {});
    void cameraZoomRoom(const QvDGRoom* room, float scale, float seconds, Completion done = {});
    void cameraZoomDefault(float seconds, Completion done = {});
    void cameraActionQuake(float height, int count);

    /// Freezes the floor, reports it to the server and leads back to the title.
    void exceptionError();
    void exceptionError(int code);
    void exceptionError(int code, const std::string& message);

    RefPtr<QvMDungeon> dungeon;
    PlayState playState = PlayState::NotStarted;

private:
    /// What `cancelPause` puts back.
    struct BeforePause {
        int floor = 0;
        std::string save;
    };

    void build();
    void addTitleCover();
    void startPlay();
    bool startEntryTalk();
    void announceFloor();
    void descend();
    Vec2 _getCenterPos() const;
    Vec2 _getCameraPos(Vec2 position, float scale) const;

    DungeonMap* mapManager = nullptr;
    DungeonMapInfo* mapInfo = nullptr;
    DungeonChar* charManager = nullptr;
    Node* controller = nullptr;
    DungeonMainUI* mainUI = nullptr;
    DungeonHistory* history = nullptr;
    Layer* camera = nullptr;
    float zoom = kDefaultZoom;
    float speed = kNormalSpeed;
    int errorCode = FloorError::None;
    std::string errorMessage;
    std::optional<BeforePause> beforePause;
};
