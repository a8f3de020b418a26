#pragma once

#include "frame/QvCommon.h"

class PagedCard;
class QvDGCharMe;
class QvOEquip;

/// The buttons with which the character puts carried pieces on and takes them off, on a floor and in the fairy's room.
namespace WearButtons {

/// Gives the piece's button in a list the back of its type while it is worn, and the plain back otherwise.
void showWhetherWorn(Sprite* listButton, const QvDGCharMe& wearer, const QvOEquip* piece);
/// "拆除" for a worn piece, or else "裝備", which is disabled when the level or a free slot is lacking.
/// The card must have its parent.
void addToCard(PagedCard* card, const QvDGCharMe& wearer, const QvOEquip* piece, std::function<void()> onTap);

}  // namespace WearButtons
