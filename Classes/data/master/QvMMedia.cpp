/*
 * Identifies a collectible by kind and number, and finds its name and picture from that pair.
 * Models borrow both from the mob with that id, while miniatures and stamps build them from the
 * numbers alone.
 */
#include "data/master/QvMMedia.h"

#include "data/master/QvMMob.h"
#include "data/store/QvDMaster.h"
#include "frame/QvFormat.h"

QvMMedia* QvMMedia::create(MediaKey kind, int number) {
    auto* media = make<QvMMedia>();
    media->kind = kind;
    media->number = number;
    return media;
}

RecordList<QvMMedia> QvMMedia::makeVector(const Json* array) { return readRecords<QvMMedia>(array); }

bool QvMMedia::init(const Json* item) {
    if (!item) return false;
    kind = MediaKey{QvInt::JtoI(item, "k")};
    number = QvInt::JtoI(item, "v");
    return true;
}

// Compares the pair, not the object's identity.
bool QvMMedia::operator==(const QvMMedia& other) const { return kind == other.kind && number == other.number; }

std::string QvMMedia::getName(MediaKey kind, int number) {
    switch (kind) {
        case MediaKey::Model: {
            const QvMMob* mob = QvDMaster::findMob(number);
            // An unknown mob gives an empty name, although getImagePath still gives it a picture.
            return mob ? Qv::format("模型 %s", mob->name) : "";
        }
        case MediaKey::Miniature: return Qv::format("微縮 No.%d", number);
        case MediaKey::Stamp: return Qv::format("印章 No.%d", number);
    }
    return {};
}

std::string QvMMedia::getImagePath(MediaKey kind, int number) {
    switch (kind) {
        case MediaKey::Model: {
            const QvMMob* mob = QvDMaster::findMob(number);
            return mob ? mob->getPathImage() : QvMMob::getPathImage("0");
        }
        case MediaKey::Miniature:
        // Stamp 12 gives "007/3.12.pvr.ccz".
        case MediaKey::Stamp: return Qv::format("%s/%d.%d.pvr.ccz", "007", kind, number);
    }
    // Reached when JSON carried a number outside MediaKey, as the conversion in init does not
    // check it.
    return {};
}
