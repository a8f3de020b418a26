/*
 * Reads a present and derives its type from the identifier it carries: a positive id wins over a
 * personal one, and neither gives `None`.
 */
#include "data/owned/QvOPresent.h"

#include "data/RecordSupport.h"

bool QvOPresent::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    personalId = records::readText(item, "x");
    reward.init(item);
    endText = records::readText(item, "et");
    return true;
}

QvOPresent::PresentType QvOPresent::getType() const {
    if (id > 0) return PresentType::Common;
    return personalId.empty() ? PresentType::None : PresentType::Personal;
}
