#pragma once

#include "frame/QvCommon.h"

/// What the item, equipment and helper cards draw alike.
namespace CardParts {

/// Adds the frame and gives the card its size.
void addFrame(Node* card, Sprite* frame);
void addName(Node* card, const std::string& name, int size, Color3 color, float x, int z);
/// `first` counts from the card's top left corner.
void addStars(Node* card, int rarity, Vec2 first);

}  // namespace CardParts
