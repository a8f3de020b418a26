#pragma once

#include "frame/QvBuilders.h"

class QvMTrade;

/// What goes on the tray at the bottom left of a screen, which shows what a job takes or gives.
namespace MaterialPanel {

inline constexpr char kPicture[] = "104/204.pvr.ccz";

enum class Stock { Hidden, Shown };

/// The strip across the tray's top left corner.
void addHeader(Node* panel, const std::string& text);
/// Adds the node by its left edge, and lets it fade in and drop to 20 below the place. Does nothing for null.
void dropIn(Node* panel, Node* node, At at, int z = 0);
/// Where the icon in one of the five columns drops from.
At column(const Node* panel, int index, float margin);

/// The trade's materials and its fee. With the stock shown, what the player is short of is tinted.
void addTradeCost(Node* panel, const QvMTrade& trade, const std::string& feeCaption, Stock stock = Stock::Shown);
/// The alert that names the trade's materials; none when it has none.
void showNeeds(Node* screen, const std::string& title, const QvMTrade& trade);

}  // namespace MaterialPanel
