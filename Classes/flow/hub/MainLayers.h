#pragma once

#include "flow/hub/HubLayer.h"
#include "flow/hub/Keeper.h"

class CoverWatch;
class MainModalLayers;
class QvWebviewLayer;

/// A page that a screen shows on the player's first visit. The number is stored once it was shown.
struct HelpPage {
    int number;
    const char* pageId;
    bool underOverlay = true;  ///< The loading overlay covers the hub until the page has loaded or failed.
};

/// A full screen of the hub. A subclass builds its content in `onEnterAnimation` and ends with the base version.
/// Its menu exists from its entry into the scene.
class MainLayers : public HubLayer {
public:
    /// Buttons with this tag stay in place when a side menu slides away.
    static constexpr int kStayingTag = 30;
    /// The height of a detail card's lower left corner on the screen's left: its frame keeps clear of the name tab of
    /// the talk box below it, and of the top edge of the design area above it.
    static constexpr float kCardBottom = 192;

    void onEnter() override;
    void onExit() override;

    /// After the delay the wait flag is cleared and the menu enabled.
    virtual void onEnterAnimation(float delay);
    /// After the delay the next screen enters and this one is removed.
    virtual void onExitAnimation(float delay);
    virtual int getZorder() const { return kMenuZ; }
    virtual std::string getTitle() const { return {}; }
    virtual QvMenu* createMenu();
    /// These three are called only for a screen that comes or goes behind the shutter.
    virtual void playOpenSE() {}
    virtual void loadResource() {}
    virtual void releseResource() {}
    virtual void onEnterForeground();
    virtual void addModalLayer(MainModalLayers* dialog);
    /// Closes the dialog that was opened last.
    virtual void removeModalLayer();

    MainScene* getMainScene() const override { return owner; }
    /// Swaps this screen for a new one of that class.
    template <class Screen, class... Args>
    void openScreen(Args... arguments) {
        if (owner) owner->addMainLayer(make<Screen>(arguments...));
    }

    /// The village-map button.
    void addMainMenu();
    /// It ignores taps while the hub waits, and plays the cancel sound.
    void addBackButton(const QvMenuChild::Handler& onBack);
    template <class Screen, class... Args>
    void addBackButtonTo(Args... arguments) {
        addBackButton([this, arguments...](QvMenu*, QvMenuChild*) { openScreen<Screen>(arguments...); });
    }
    /// Only when there is a talk for that screen.
    void addTalkButton(MainScene::Layers screen);

    /// A side-menu entry, tagged with its index, whose tap function is used as it is. Null without a menu.
    QvMenuChild* addMenu(const std::string& text, int index, QvMenuChild::Handler onTap);
    /// Side-menu entries from a factory, which adds each button to the screen itself and may give null.
    void addMenu(int count, const std::function<QvMenuChild*(int index, MainLayers* screen)>& makeEntry);
    /// The usual side-menu entry: it ignores taps while the hub waits, and plays the tap sound.
    QvMenuChild* addEntry(const std::string& text, int index, std::function<void()> action);
    template <class Screen, class... Args>
    QvMenuChild* addEntryTo(const std::string& text, int index, Args... arguments) {
        return addEntry(text, index, [this, arguments...] { openScreen<Screen>(arguments...); });
    }

    /// Types a line in the talk box, by the keeper on show or by the given one.
    void say(const std::string& line);
    void say(const Keeper& keeper, Face face, const std::string& line);
    /// Keeps the talk box out of sight while the panel, which lies over a part of it, is on the stage.
    void hideTalkUnder(Node* panel);
    void showFirstVisitHelp(const HelpPage& help);
    /// Adds a page window over the screen, with the talk box out of sight beneath it.
    void addWebPage(QvWebviewLayer* window);
    /// Adds a popup over the screen, which keeps out of sight what it would cut while the popup is on the stage.
    void addPopup(Node* popup, int z);

protected:
    void _addMenu(QvMenuChild* button, int index);
    /// `addModalLayer`, with the dialog as a child of the given node.
    void openDialog(MainModalLayers* dialog, Node* parent);

private:
    friend class MainScene;

    QvMenuChild* addCornerButton(const std::string& frameName, int tag);

    WeakRef<MainScene> owner;
    std::vector<RefPtr<MainModalLayers>> modalStack;
    /// Hides what of the screen the dialogs and page windows over it would cut.
    CoverWatch* coverWatch = nullptr;
};

/// A screen that is a side menu: it leaves by sliding its buttons off to the right.
class SideMenuScreen : public MainLayers {
public:
    void onExitAnimation(float delay) override;
};
