/*
 * Shows the detail cards of equipment, helpers and items on the hub's screen and checks their
 * pages, texts and layout. A tap turns a card from icons to texts to descriptions and round again.
 * The page is kept in the data stores, one for equipment and one for helpers, so a new card opens
 * where the last one of its kind stood. Tests therefore choose a page by setting detailPage before
 * they create the card.
 */
#include "data/master/QvMItem.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "flow/HubDialogTest.h"
#include "flow/dialogs/EquipDetailView.h"
#include "flow/dialogs/HelperDetailView.h"
#include "flow/dialogs/ItemDetailView.h"

using testing::ElementsAre;

namespace {

constexpr int kPhoenix = 8;  // Its options open at the levels 1, 5, 12 and 25.

class CardTest : public HubDialogTest {
protected:
    template <class Card>
    Card* show(Card* card, float x = 0) {
        Qv::add(screen.get(), card, At::point(x, 187));
        settle();
        return card;
    }

    /// A piece with its own charm and three slots, of which two are filled.
    static QvOEquip* charmedPiece() {
        QvOEquip* piece = pooled<QvOEquip>();
        // The record comes from the shared master list, so what a test changes in it holds for the
        // whole test. The base fixture loads the tables again for the next one.
        piece->master = findRecord(QvDMaster::getInstance()->equipList, [](const QvMEquip& master) {
            return master.isOptionLocked() && !master.fixedOption.empty();
        });
        piece->master->optionSlots = 3;
        piece->value = 4;
        piece->condition = 40;
        piece->options = {{OptionKey::ATK::Critical, 5}, {OptionKey::ATK::ResistConfusion, 50}};
        return piece;
    }

    static QvOHelper* phoenixAt(int level) {
        QvOHelper* helper = pooled<QvOHelper>();
        helper->master = QvDMaster::findHelper(kPhoenix);
        // Halfway between two levels, so that the progress bar should stand at 50 percent.
        helper->experience = (helper->master->getExp(level) + helper->master->getExp(level + 1)) / 2;
        helper->intimacy = 35;
        return helper;
    }
};

TEST_F(CardTest, TapsTurnThePagesAndTheNextCardOpensOnTheLastOne) {
    const RefPtr<QvOEquip> piece = charmedPiece();
    EquipDetailView* card = show(EquipDetailView::create(piece.get()));
    HelperDetailView* helperCard = show(HelperDetailView::create(phoenixAt(6)), 420);
    int redraws = 0;
    card->pageCallback = [&] { ++redraws; };

    // Slot 0 is the piece's own charm and 1 to 3 are its slots, the empty one included, at x = 40,
    // 100, 160 and 220.
    for (int number = 0; number <= 3; ++number)
        EXPECT_EQ(card->getOptionSlot(number)->getPositionX(), 40 + 60 * number);
    EXPECT_NE(picture("104/220.pvr.ccz"), nullptr);
    shot("cards_icons");

    press(card);
    // Turning the equipment card must leave the helpers' page alone.
    EXPECT_EQ(QvDHelper::getInstance()->detailPage, PagedCard::Icons);
    // The own charm takes slot 0, which shifts the options by one: slot 2 shows options[1]. The
    // text page has no line for the empty slot 3.
    EXPECT_EQ(dynamic_cast<Label&>(*card->getOptionSlot(2)).getText(), piece->options[1].getOptionText());
    EXPECT_EQ(card->getOptionSlot(3), nullptr);
    press(helperCard);
    shot("cards_texts");

    press(card);
    press(helperCard);
    EXPECT_EQ(card->getOptionSlot(0), nullptr);
    EXPECT_EQ(redraws, 2);
    shot("cards_descriptions");

    card->removeFromParent();
    card = show(EquipDetailView::create(piece->master.get()));
    EXPECT_TRUE(shows(piece->master->description));
    // From the descriptions the tap leads back to the icons, where the empty slot 3 exists again.
    press(card);
    EXPECT_FALSE(shows(piece->master->description));
    EXPECT_NE(card->getOptionSlot(3), nullptr);
}

TEST_F(CardTest, TheFourthCharmLineStartsASecondColumn) {
    const RefPtr<QvOEquip> piece = charmedPiece();
    piece->options.emplace_back(OptionKey::ATK::Fire, 10);
    QvDEquip::getInstance()->detailPage = PagedCard::Texts;
    const EquipDetailView* card = show(EquipDetailView::create(piece.get()));
    // The own charm and three options make four lines. The third still stands in the first column,
    // 64 below its top; the fourth begins at the top of the next, 180 to the right.
    EXPECT_EQ(card->getOptionSlot(2)->getPosition(), Vec2(0, -64));
    EXPECT_EQ(card->getOptionSlot(3)->getPosition(), Vec2(180, 0));
}

TEST_F(CardTest, APieceWithoutCharmsOrSlotsHasOnlyItsDescription) {
    QvMEquip* master = charmedPiece()->master;
    master->fixedOption = {};
    master->optionSlots = 0;
    EquipDetailView* card = EquipDetailView::create(master);
    // With a single page a tap has nothing to turn, so a call here is a failure.
    card->pageCallback = [] { ADD_FAILURE(); };
    press(show(card));
    EXPECT_TRUE(shows(master->description));
    EXPECT_EQ(picture("100.010.10.png"), nullptr);

    // One slot is enough for a charm page, even with nothing in it. The failing callback goes
    // first, since from here on a redraw is allowed.
    master->optionSlots = 1;
    card->pageCallback = {};
    card->resetDetail();
    EXPECT_TRUE(shows("沒有符咒效果。"));
}

TEST_F(CardTest, AHelpersOptionsOpenWithItsLevel) {
    QvDHelper::getInstance()->detailPage = PagedCard::Texts;
    const auto lockedOn = [this](HelperDetailView* card) {
        std::vector<std::string> lines;
        // Searches the given card alone, because the cards shown earlier are still on the screen.
        for (const Label* label : findAll<Label>(show(card))) {
            if (label->getText().ends_with("開啟!")) lines.push_back(label->getText());
        }
        return lines;
    };
    // A bare master has no level, so whatever opens above level 1 is listed as locked.
    EXPECT_THAT(lockedOn(HelperDetailView::create(QvDMaster::findHelper(kPhoenix))),
                ElementsAre("等級5開啟!", "等級12開啟!", "等級25開啟!"));
    EXPECT_FALSE(shows("親密度"));
    // Reaching the level is enough: at 12 the option of level 12 is open and just 25 remains.
    EXPECT_THAT(lockedOn(HelperDetailView::create(phoenixAt(12))), ElementsAre("等級25開啟!"));
    EXPECT_NEAR(findAll<ProgressBar>(screen).back()->getPercentage(), 50, 1);

    show(HelperDetailView::create(phoenixAt(QvDMaster::findHelper(kPhoenix)->maxLevel)));
    // At the highest level there is no next one to fill the bar for. The last bar found belongs to
    // the newest card.
    EXPECT_EQ(findAll<ProgressBar>(screen).back()->getPercentage(), 0);
}

TEST_F(CardTest, EveryMasterFitsItsCard) {
    constexpr float kRim = 12;
    const auto expectFit = [this](Node* card, float foot) {
        screen->addChild(card);
        const Size size = card->getContentSize();
        for (const Label* label : findAll<Label>(card)) {
            // The lower right corner of the label goes through world coordinates into those of the
            // card, since labels may sit in nested nodes. A line too long shows in x, a text with
            // too many lines in y, against the lowest height that is free on that kind of card.
            const Vec2 bottomRight = card->toNode(label->toWorld({label->getContentSize().width, 0}));
            EXPECT_LE(bottomRight.x, size.width - kRim) << label->getText();
            EXPECT_GE(bottomRight.y, foot) << label->getText();
        }
        card->removeFromParent();
    };
    constexpr float kDotsTop = 136;
    constexpr float kButtonTop = 92;
    const QvDMaster* masters = QvDMaster::getInstance();
    for (int page = 0; page < PagedCard::PageCount; ++page) {
        QvDEquip::getInstance()->detailPage = QvDHelper::getInstance()->detailPage = page;
        for (QvMEquip* master : masters->equipList) expectFit(EquipDetailView::create(master), kDotsTop);
        for (QvMHelper* master : masters->helperList) expectFit(HelperDetailView::create(master), kDotsTop);
    }
    for (QvMItem* master : masters->itemList) expectFit(ItemDetailView::create(master), kButtonTop);
    // An item card without an item must also be possible. It is measured against the rim instead
    // of the button.
    expectFit(ItemDetailView::create(nullptr), kRim);
}

}  // namespace
