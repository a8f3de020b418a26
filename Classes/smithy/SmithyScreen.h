#pragma once

#include "flow/dialogs/EquipDetailView.h"
#include "flow/hub/MainLayers.h"

class QvMMultiItem;

/// A working screen of the smithy: a list on the right, and on the left the card of what is picked over a tray of
/// materials. From the tap that starts a job until its last alert is closed, the screen is *locked*.
class SmithyScreen : public MainLayers {
protected:
    static constexpr int kListZ = 1;
    static constexpr int kCardZ = 2;
    static constexpr int kPanelZ = 4;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr Color4 kCaptionOutline{115, 95, 85};

    /// Six letters at the usual size would run past both ends of a button 200 wide.
    static constexpr int kLongCaptionSize = 30;

    struct CardButton {
        std::string caption;
        const char* picture = "100.010.4.png";
        int fontSize = 34;
        float y = 10;
        Color4 outline = kCaptionOutline;
        float captionLift = 0;
    };

    /// These two take the place of the one on show at once.
    void showCard(EquipDetailView* card, bool fadesIn, int z = kCardZ);
    void showPanel(Sprite* panel, const std::string& header, bool fadesIn, int z = kPanelZ);
    /// The button ignores taps while the hub waits.
    void addCardButton(const CardButton& look, std::function<void()> action);
    /// A card button that locks the screen and plays the confirming sound before it acts.
    void addJobButton(const CardButton& look, std::function<void()> action);
    /// These fade out what is on show. It is forgotten, and takes no more taps, at once.
    void dismissCard();
    void dismissPanel();

    /// Unlocks or locks the hub, the buttons and the list.
    void setEnableTap(bool enable);
    virtual void setListTouchEnable(bool enable) = 0;

    /// An alert whose OK unlocks the screen.
    void notify(const std::string& message);
    /// Notifies the refusal unless it is empty, and gives whether it did.
    bool refuse(const std::string& refusal);
    /// An alert whose Cancel unlocks the screen.
    void confirm(const std::string& question, std::function<void()> onOk);
    /// The popup of what the player has gained, whose closing unlocks the screen.
    void announce(const QvMMultiItem& goods);

    /// As `request`, but the screen stays locked, and `onDone` runs only on success, with the results after the code.
    template <class Handler>
    auto job(Handler onDone) {
        return request([this, onDone](int code, auto&&... results) {
            if (checkAnswer(code)) onDone(results...);
        });
    }
    /// A job whose first result is the reworked piece: without it, a success is a server error.
    template <class Handler>
    auto jobOnPiece(Handler onDone) {
        return [answer = job(onDone)](int code, QvOEquip* piece, auto... others) {
            answer(code == ResultCode::Success && !piece ? ResultCode::ServerError : code, piece, others...);
        };
    }

    EquipDetailView* detailView = nullptr;
    WeakRef<QvMenuChild> cardButton;
    Sprite* materialPanel = nullptr;

private:
    bool checkAnswer(int code);
    std::function<void()> unlocker();
};
