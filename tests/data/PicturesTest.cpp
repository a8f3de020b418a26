/*
 * Runs the records and boards against the game's own tables and art instead of small test rows.
 * Textures are compared by pointer, which relies on `textures::load` giving one object for one
 * path. The tests go from complete art through unknown numbers to no resources at all, and the
 * first two also require that no warning was collected on the way.
 */
#include "DataTest.h"
#include "data/master/QvMItem.h"
#include "data/master/QvMMedia.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOItemBox.h"
#include "data/owned/QvORescue.h"
#include "engine/platform/Files.h"

namespace {

using Kind = QvMMultiItem::MultiItemType;

/// With the game's own tables and art.
class PicturesTest : public DataTest {
protected:
    PicturesTest() {
        // Dropping the instance first lets the loads below fill a new one. A table has to be
        // written before `loadMasterFile` can read it.
        QvDMaster::releaseInstance();
        for (const std::string& table : QvDMaster::getMasterList()) {
            writeTable(table, files::readText(std::string(paths::kContent) + "/server/tables/" + table + ".json"));
            cache()->loadMasterFile(table);
        }
        frames::addSheet("100/015.plist");
    }

    static void expectPicturedBoard(const QvMMultiItem& reward) {
        // The key is printed here because an empty name would not tell which reward failed.
        EXPECT_NE(reward.getName(), "") << reward.key.get();
        EXPECT_NE(reward.createMenuBoard()->getChildByTag(QvMaster::kTagIcon), nullptr) << reward.getName();
    }

    // A missing sprite counts as no texture, so the comparison with a loaded one fails as an
    // expectation and does not follow a null pointer.
    static Texture* textureOf(const Sprite* sprite) { return sprite ? sprite->getTexture() : nullptr; }
};

TEST_F(PicturesTest, EveryMasterBuildsItsPicturesFromItsOwnArt) {
    // A loop over an empty list would pass without checking anything, so the lists are required to
    // have rows first.
    ASSERT_FALSE(cache()->itemList.empty() || cache()->equipList.empty() || cache()->helperList.empty() ||
                 cache()->mobList.empty() || cache()->optionList.empty());
    for (const QvMItem* item : cache()->itemList) {
        if (!item->checkFilter(QvMItem::createFilter())) continue;
        const auto* icon = QvOItemBox::create(item->id, 3)->createMenu()->getChildByTag<Sprite>(QvMaster::kTagIcon);
        EXPECT_EQ(textureOf(icon), textures::load(item->getPathImage())) << item->name;
        expectPicturedBoard(QvMMultiItem(Kind::Item, item->id, 2));
    }
    for (const QvMEquip* master : cache()->equipList) {
        const auto piece = read<QvOEquip>(Qv::format(R"({"i":%d,"v":1,"c":50})", master->id));
        QvMenuChild* button = piece->createMenu(QvOEquip::EffectType::WithWear);
        // The background is changed before the icon is looked up, to show that the change leaves
        // the icon in place.
        QvMEquip::changeBackImage(button, master->type.toInt());
        EXPECT_EQ(textureOf(button->getChildByTag<Sprite>(QvMaster::kTagIcon)), textures::load(master->getPathImage()));
        expectPicturedBoard(QvMMultiItem(Kind::Equip, master->id));
    }
    for (QvMHelper* helper : cache()->helperList) {
        // The helper's path comes without its ending, unlike those of items and equipment, which
        // are loaded as they are.
        EXPECT_EQ(textureOf(helper->createSprite()), textures::load(helper->getPathImage() + ".pvr.ccz"));
        helper->setTalkWithFile();
        EXPECT_FALSE(helper->talks.empty()) << helper->name;
    }
    for (const QvMMob* mob : cache()->mobList) expectPicturedBoard(QvMMultiItem(Kind::Media, 1, mob->id));
    for (const QvMOption* master : cache()->optionList) {
        // The constructor gets only kind and value, so the type is copied from the master before
        // the icon is built.
        QvOOption option(master->kind, 5);
        option.type = master->type;
        EXPECT_FALSE(textsOf(option.createIcon()).empty()) << master->name;
    }
    for (const Kind kind : {Kind::Param, Kind::Money, Kind::Point}) expectPicturedBoard(QvMMultiItem(kind, 10, 1));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(PicturesTest, MissingArtFallsBackOnNumberZeroWithoutComplaint) {
    // One text serves several record types, as a record reads just the keys it knows.
    const char* unknown = R"({"i":77777,"fi":77777,"vi":77777})";
    EXPECT_EQ(textureOf(read<QvMItem>(unknown)->createSpriteIcon()), textures::load("004/0.pvr.ccz"));
    EXPECT_EQ(textureOf(read<QvMEquip>(unknown)->createSpriteIcon()), textures::load("005/0.pvr.ccz"));
    EXPECT_EQ(textureOf(read<QvMHelper>(unknown)->createSprite()), textures::load("002/0.pvr.ccz"));

    const auto pictures = findAll<Sprite>(read<QvOProfile>(unknown)->createListMenu());
    // The size is asserted because the next lines index into the list.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[1]->getTexture(), textures::load("007/2.0.pvr.ccz"));
    EXPECT_EQ(pictures[2]->getTexture(), textures::load("001/0.pvr.ccz"));

    // Media of an unknown number have no number zero to fall back on: there is no sprite, and
    // still no warning.
    EXPECT_EQ(QvMMultiItem(Kind::Media, 3, 77777).createSprite(), nullptr);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(PicturesTest, WithoutAnyResourcesRowsAndBoardsKeepTheirTexts) {
    // The tables are already in memory, so names are still known once the art can no longer be
    // found. An item's button is not built without its picture, while rows and boards are built
    // with their texts alone.
    files::setSearchPaths({"data"});
    EXPECT_THAT(textsOf(read<QvOProfile>(R"({"n":"阿福","f":"你好"})")->createListMenu()), ElementsAre("阿福", "你好"));
    EXPECT_EQ(QvOItemBox::create(101, 1)->createMenu(), nullptr);

    const QvMMultiItem items(Kind::Item, 101, 5);
    EXPECT_THAT(textsOf(items.createMenuBoard("限定")), ElementsAre(items.getName(), "限定", "x5"));
    const QvMMultiItem piece(Kind::Equip, 1001, 3);
    // The third number is an amount for items and the enhancement for equipment, hence "x5" above
    // and "+3" here.
    EXPECT_THAT(textsOf(piece.createMenuBoard()), ElementsAre(piece.getName(), "+3"));
}

}  // namespace
