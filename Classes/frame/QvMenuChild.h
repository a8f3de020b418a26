#pragma once

#include "frame/QvCommon.h"

class QvMenu;

/// A button of a `QvMenu`. Pushed or disabled it turns grey, with its children, or shows its pushed texture.
class QvMenuChild : public Sprite {
public:
    using Handler = std::function<void(QvMenu*, QvMenuChild*)>;

    /// These give null when the picture cannot be had; `Qv::makeButton` never does.
    static QvMenuChild* create(const std::string& imageName);
    static QvMenuChild* createWithTexture(Texture* texture);
    static QvMenuChild* createWithFrameName(const std::string& frameName);
    /// Takes the present picture as the normal look, and its size as the touch size.
    bool init() override;
    void onExit() override;

    Handler onTap;
    /// After 0.4 s; no tap follows.
    Handler onLongPress;
    /// Makes the button draggable. Asked when the finger has moved 25 points; false cancels the touch.
    std::function<bool(QvMenu*, QvMenuChild*)> onDragBegin;
    std::function<void(QvMenu*, Vec2 scenePoint)> onDragMove;
    Handler onDragEnd;

    /// The touch area, from the button's bottom left corner.
    QvMenuChild* setTouchSize(Size size);
    Size getTouchSize() const { return touchSize; }
    /// The colour of the normal look.
    void setColor(Color3 value) override;
    /// The texture of the pushed look; a picture that cannot be had changes nothing.
    QvMenuChild* pushImage(const std::string& imageName);
    QvMenuChild* pushImageWithTexture(Texture* texture);
    QvMenuChild* pushImageWithFrameName(const std::string& frameName);

    bool getEnable() const { return enabled; }
    /// Does nothing, not even to the look, when the flag already has that value.
    void setEnable(bool enable, bool changeLook = false);
    bool isPushed() const { return pushed; }
    void changeTexture(bool showPushed);
    /// Runs the action with the button disabled, and then enables it, whatever it was before.
    Action* runActionSafe(Action* action);
    /// Whether a scene point lies on the button, visible and enabled or not.
    bool checkOnTap(Vec2 scenePoint) const;
    bool checkOnTap(const Touch& touch) const { return checkOnTap(touch.location); }

private:
    friend class QvMenu;

    QvMenu* owner = nullptr;
    bool pushed = false;
    bool enabled = true;
    RefPtr<Texture> normalTexture;
    RefPtr<Texture> pushedTexture;
    Color3 normalColor;
    Size touchSize;
};
