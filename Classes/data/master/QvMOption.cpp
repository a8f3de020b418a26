/*
 * Reads the names of one kind of option and how its value is displayed; only null JSON is refused.
 */
#include "data/master/QvMOption.h"

#include "data/RecordSupport.h"

bool QvMOption::init(const Json* item) {
    if (!item) return false;
    type = OptionType{QvInt::JtoI(item, "t")};
    kind = QvInt::JtoI(item, "k");
    name = records::readText(item, "n");
    shortName = records::readText(item, "sn");
    display = Display{QvInt::JtoI(item, "d")};
    return true;
}
