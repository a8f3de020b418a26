#pragma once

#include "frame/QvBuilders.h"

/// What the equipment and helper cards share: a heading, and three pages that a tap on the card turns.
/// A card has its size and its menu once it has entered the scene.
class PagedCard : public Node {
public:
    enum Page { Icons, Texts, Description, PageCount };

    void onEnter() override;
    /// For the buttons that the caller adds to the card.
    QvMenu* getMenuParent() const { return menu; }
    /// Redraws the page.
    virtual void resetDetail() = 0;

protected:
    static constexpr float kFirstIconX = 40;
    static constexpr float kIconPitch = 60;

    PagedCard() { setCascadeOpacity(true); }
    /// The store's page index, which all cards of a kind share.
    virtual int& storedPage() const = 0;

    void addFrame(const std::string& picture);
    void addHeading(Sprite* picture, const std::string& name, int rarity);

    /// Removes what the last page drew, and gives the page to draw.
    Page clearPage();
    /// These two give the empty node that holds the page's icons or lines.
    Node* addIconArea();
    Node* addTextArea();
    void addDescription(const std::string& text);
    void addPageDots(Page current);

    /// Lets a charm swing to rest. Does nothing for null.
    static void settle(Node* icon);
    /// Lines fill columns of three.
    static At linePlace(int index);
    static void addNoCharmsLine(Node* area);

private:
    Node* addArea(At at);

    QvMenu* menu = nullptr;
};
