#pragma once

#include "frame/QvLayout.h"

class QvDGCharMe;

/// Fills the layout of the sheet that shows the player's character in detail, on a floor and in the fairy's room.
class MobSheet : public QvLayout::Delegate {
public:
    static constexpr char kLayoutFile[] = "010/300.qvl";

    Node* createFreeNode(const QvLayout::Data& data) override;
    void updateNode(const QvLayout::Data& data, Node* node) override;
    void updateLabel(const QvLayout::Data& data, Label* label) override;

protected:
    /// The ids in the layout file.
    enum Element {
        Portrait = 1,
        FormName = 2,
        OwnName = 3,
        Level = 4,
        ExperienceGauge = 6,
        HitPoints = 7,
        Attack = 8,
        Defence = 9,
        FirstPiece = 10,
        FirstPieceOptions = 11,
        SecondPiece = 12,
        SecondPieceOptions = 13,
        FormOptions = 14,
        CloseButton = 16,
        ElementValues = 17,
    };

    enum Group { Values = 1, Equipment = 2 };

    static constexpr float kSlideSeconds = 0.1f;

    /// Adds the sheet's back, the layout's base node, which slides in from the parent's left edge.
    static Sprite* slideIn(Node* parent, int z);
    static void slideOut(Sprite* back);

    virtual const QvDGCharMe* getCharacter() const = 0;
};
