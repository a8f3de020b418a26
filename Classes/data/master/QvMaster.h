#pragma once

#include "data/Record.h"

/// Base of the item, equipment and helper masters. A builder gives null when its picture cannot be had.
class QvMaster : public Ref {
public:
    /// Tags of a board button's children. Sprites and icon buttons hold their icon under `kTagIcon` too.
    static constexpr int kTagIcon = 1;
    static constexpr int kTagTitle = 2;
    static constexpr int kTagText = 3;

    virtual bool init(const Json* item);

    /// The bare picture.
    virtual Sprite* createSpriteIcon() const;
    /// The picture on its back.
    virtual Sprite* createSprite() const;
    /// The picture on its back, as a button.
    virtual QvMenuChild* createMenu() const;
    /// The wide button with icon, name and an optional second line.
    virtual QvMenuChild* createMenuBoard(const std::string& text = {}) const;

    /// The button of an empty item slot.
    static QvMenuChild* createMenuNone();
    /// The wide button that rewards and masters share. The text may be empty and the icon null.
    static QvMenuChild* createMenuBoardFormat(const std::string& title, const std::string& text, Sprite* icon);

    QvInt id;          ///< "i"
    std::string name;  ///< "n"

protected:
    /// Centres `createSpriteIcon` on the sprite, when there are both.
    void _initSpriteIcon(Sprite* back) const;
};
