#include "data/master/QvMOption.h"

bool QvMOption::init(const Json* item) {
    if (!item) return false;
    type = OptionType{QvInt::JtoI(item, "t")};
    kind = QvInt::JtoI(item, "k");
    name = json::getString(item, "n");
    shortName = json::getString(item, "sn");
    display = Display{QvInt::JtoI(item, "d")};
    return true;
}
