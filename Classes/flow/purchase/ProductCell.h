#pragma once

#include "frame/QvMenu.h"

class QvMPurchase;

/// The row of a product in the koban shop. The sheet "120/100" must be loaded.
namespace ProductCell {

QvMenuChild* create(const QvMPurchase& product, std::function<void()> onTap);
/// The button beside the row that shows the first of the bonus rewards. Nothing when there are none.
void addBonusButton(Node* cell, QvMenu* menu, const QvMPurchase& product, std::function<void()> onTap);

}  // namespace ProductCell
