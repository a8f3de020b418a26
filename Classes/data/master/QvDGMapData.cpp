/*
 * Unpacks a chip from a bare JSON array by position, so the order x, y, number matters; items
 * after the third are ignored.
 */
#include "data/master/QvDGMapData.h"

#include "data/RecordSupport.h"

QvDGMapData QvDGMapData::make(const Json* item) {
    QvDGMapData data;
    data.init(item);
    return data;
}

bool QvDGMapData::init(const Json* item) {
    if (!item || item->type != Json::Type::Array || item->children.size() < 3) return false;
    mapPosition = records::readCell(item->children[0], item->children[1]);
    chipNo = item->children[2].intValue;
    return true;
}
