#pragma once

#include "data/Record.h"

/// What others see of a player. Can be copied, to preview a change.
class QvOProfile : public Ref {
public:
    /// Fields whose key is absent stay as they are.
    virtual bool init(const Json* item);

    /// The row of a player list, with the player's comment or the given text in a bubble.
    QvMenuChild* createListMenu() const { return createListMenu(comment); }
    QvMenuChild* createListMenu(const std::string& text) const;
    /// With another figure on the miniature, or none.
    QvMenuChild* createListMenu(Node* shownFigure, const std::string& text, int textSize) const;

    std::string openId;       ///< "x"
    std::string shownId;      ///< "sx"
    std::string name;         ///< "n"
    QvInt group = 1;          ///< "g": the highest chapter reached
    QvInt latestQuestId = 1;  ///< "q"
    QvInt mobId;              ///< "i"
    QvInt figure;             ///< "fi": the number of a model
    QvInt vignette;           ///< "vi": the number of a miniature
    std::string comment;      ///< "f"
};
