#pragma once

// What the dialogs of a run have in common, on the floor and in the hub.

#include "frame/QvKit.h"

class QvMMob;
class QvMQuest;

namespace DialogParts {

/// A button's frame, and the outline that suits a caption on it.
struct ButtonLook {
    const char* frame;
    Color4 outline;
};

inline constexpr ButtonLook kAccept{"100.010.4.png", {115, 95, 85}};
inline constexpr ButtonLook kDecline{"100.010.5.png", {70, 85, 120}};
inline constexpr ButtonLook kAlternative{"100.010.6.png", {80, 115, 85}};
inline constexpr char kCloseButton[] = "100.010.1.png";
inline constexpr char kBand[] = "100/125.pvr.ccz";

inline constexpr Color3 kAmber{245, 200, 130};
inline constexpr TextStyle kPlaceStyle{.color = kAmber, .outline = {155, 90, 50}, .outlineWidth = 2};
inline constexpr TextStyle kQuestNameStyle = Qv::outlined({80, 70, 60}, 3);

inline constexpr char kRescueQuestName[] = "！救出任務 ！";
inline constexpr char kGiveUpWarning[] = "放棄任務\n會失去錢和\n包裹中的道具\n作為懲罰。\n\n真的可以嗎？";

/// Empty without a quest or its map.
std::string mapName(const QvMQuest* quest);
/// The map's name and the floor.
std::string placeText(const QvMQuest* quest, int floor);
/// Of the running quest; a rescue has a name of its own.
std::string runningQuestName();

/// The box on the screen of a node with all that it shows; a layer spans only what it holds.
Rect screenBox(const Node* node);
/// Whether two boxes on the screen share more than a sliver along both sides.
bool meetOnScreen(const Rect& one, const Rect& other);

/// One of the large buttons, with its caption, which fades with it.
QvMenuChild* addChoice(Node* parent, QvMenu* menu, const ButtonLook& look, const std::string& caption, int size, At at,
                       int z, std::function<void()> onTap);
/// Fades the button in with its children. It takes taps only afterwards; a disabled one stays disabled.
void fadeInButton(QvMenuChild* button, float seconds);

/// The character, large and facing the quest's plate. Null without a mob or its picture.
QvSprite* addCharacterBesidePlate(Node* parent, const QvMMob* mob);
/// The character as a pale spirit that hovers `height` high under a halo. Null without a mob or its picture.
QvSprite* addFallenCharacter(Node* parent, const QvMMob* mob, float height, float haloSeconds);
/// The plate beside it. Either text may be empty.
Sprite* addQuestPlate(Node* parent, const std::string& name, const std::string& place);

/// Asks whether to pay koban for a revival or, when they do not suffice, whether to buy some.
void offerPaidRevival(
    Node* parent, std::function<void()> onPay, std::function<void()> onBuy, std::function<void()> onCancel = [] {});
void showNetworkAlert(Node* parent, std::function<void()> onOk);

}  // namespace DialogParts
