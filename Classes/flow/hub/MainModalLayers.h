#pragma once

#include "flow/hub/HubLayer.h"

class MainLayers;

/// A dialog over a hub screen, opened with the screen's `addModalLayer`. It swallows every touch. A subclass builds its
/// content in `onEnterAnimation` and ends with the base version.
class MainModalLayers : public HubLayer {
public:
    void onEnter() override;

    /// After the delay the menu is enabled and the wait flag cleared.
    virtual void onEnterAnimation(float delay);
    /// Removes the dialog 0.1 s later.
    virtual void onExitAnimation();
    virtual int getZorder() const { return 100; }

    /// The screen that opened the dialog.
    MainLayers* getOwner() const;
    MainScene* getMainScene() const override;
    /// Has the screen close its top dialog. Does nothing once this one is closing.
    void close();

    /// Runs whenever a touch that no button took ends.
    std::function<void()> touchEndedCallback;

protected:
    /// The look that most dialogs share: the screen darkens and a board fades in at its middle, both to fade out with
    /// the dialog. Gives the board, which holds the content.
    Sprite* addPaper(int dimOpacity = 100, int dimmerZ = 0, int paperZ = 1);
    /// The other shared look: the screen darkens and a board rises to rest on its bottom edge.
    Sprite* addRisingBoard(int z);
    /// A button of the dialog itself, which takes taps once it has faded in, and fades out with the dialog.
    QvMenuChild* addFadingButton(const std::string& picture, At at, int z, std::function<void()> onTap);
    /// The round button that plays the cancel sound and closes the dialog, unless the hub waits.
    QvMenuChild* addCloseButton(Node* parent, At at, int z);

private:
    friend class MainLayers;

    WeakRef<MainLayers> owner;
    bool closing = false;
};
