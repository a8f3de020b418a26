#pragma once

#include "frame/QvCommon.h"

class MainLayers;
class MainShutterLayer;
class MainTalkLayer;
class QvMenu;
class QvMenuChild;

/// The village hub. It shows one `MainLayers` screen at a time among its fixed furniture: back image, money bar, title
/// plate, the keeper's talk box and the shutter.
class MainScene : public Layer {
public:
    /// The top-level screens. The number is also that of the screen's talk files and of its back image.
    enum class Layers {
        Start = -1,
        Home = 1,
        Farm = 2,
        Bathhouse = 3,
        Smithy = 4,
        Exchange = 5,
        Shrine = 6,
        Event = 7,
        Top = 10,
        TopReturn = 11,
        TopTutorial = 12,
    };

    static Scene* createScene(const Layers& first = Layers::Start);
    explicit MainScene(Layers first = Layers::Start) : initialScreen(first) {}
    void onEnter() override;
    void onTransitionEnd() override;
    void onExit() override;

    /// Swaps the screen in plain sight: the old one leaves, then the new one enters. There is no back stack.
    void addMainLayer(MainLayers* screen);
    void addMainLayer(MainLayers* screen, int z);
    void clearMainLayer();
    /// Switches to a top-level screen behind the shutter, whether or not the hub is waiting.
    void changeMenuLayer(Layers target);
    /// Acts on a rescue code from a link, if the hub is free to.
    void changeRescueLayer();
    /// Null while the shutter hides a switch.
    MainLayers* getMainLayer() const { return currentScreen; }

    /// Opens the village map.
    void showMainMenu();
    /// Opens the koban shop overlay.
    void showPurchasePoint();
    void refreshMoney();
    /// Replaces the title plate with the current screen's.
    void addTitle();
    void changeBackImage(Layers screen);
    MainTalkLayer* getTalkLayer() const { return talkBox; }
    /// The plate with the current screen's title, if there is one.
    Node* getTitlePlate() const;
    /// The plates of money and koban at the top, and the button that buys koban, as far as they are there.
    std::vector<Node*> getCounters() const;
    MainShutterLayer* getShutterLayer() const { return shutter; }

    /// Set around every transition and request; the buttons of screens and dialogs do nothing meanwhile.
    bool waiting = true;
    /// Holds rescue links back until the home screen clears it.
    bool homeNotYetShown = true;

private:
    /// The screen factory. The screen has loaded its resources; null for a number without a screen.
    static MainLayers* _changeMenuLayer(Layers number);
    void _addPurchaseMenu();
    void onShutterClosed();
    void prepareArrival(Layers number);
    void checkSystemBeforeHome();
    void checkHomeLoading();
    /// Raises the alert that leads to the title, and gives true, when the day has changed.
    bool leaveIfDayChanged();

    MainLayers* currentScreen = nullptr;
    QvMenu* purchaseMenu = nullptr;
    QvMenuChild* purchaseButton = nullptr;
    Layers initialScreen;
    Layers targetScreen = Layers::Top;
    MainShutterLayer* shutter = nullptr;
    Sprite* backImage = nullptr;
    MainTalkLayer* talkBox = nullptr;
};
