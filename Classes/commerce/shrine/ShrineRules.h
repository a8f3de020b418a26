#pragma once

// What the shrine decides and how it words it, apart from any screen.

#include <optional>
#include <string>

#include "data/Record.h"

class QvMGacha;
class QvMShop;
class QvOHelper;
class QvOItem;
class QvOUser;

namespace ShrineRules {

/// The tutorial offers only its own gacha, which is never listed afterwards.
bool isListed(const QvMGacha& gacha, bool inTutorial);
/// The two lines on the button that draws once or ten times.
std::string drawCaption(const QvMGacha& gacha, int draws);

/// What the player is asked before a draw: to confirm it or, when it is not affordable, to note what it needs.
struct DrawQuestion {
    bool affordable = false;
    std::string title;
    std::string message;
};
DrawQuestion askAboutDraw(const QvMGacha& gacha, int draws, const QvOUser& player);

/// The animation that follows the summoning, by the best rarity drawn.
std::string fortuneAnimation(int bestRarity);
/// The number of the picture on the result board; chance has a say in it.
int rollBoardPicture(int bestRarity);
/// From the middle of the result board.
Vec2 boardPlace(int index, int count);

/// The price, and the counter of a limited article.
std::string priceLine(const QvMShop& article);
std::string purchaseQuestion(const QvMShop& article);
/// Why the article cannot be bought now; nothing when it can.
std::optional<std::string> purchaseRefusal(const QvMShop& article, const QvOUser& player);

int experienceOf(const RecordList<QvOItem>& offering);
/// Of the way from the helper's present level to the next, with the experience added.
float growthPercent(const QvOHelper& helper, int addedExperience);

}  // namespace ShrineRules
