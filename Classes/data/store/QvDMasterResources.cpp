/*
 * Walks the master lists and has `QvResouce` check the files behind each record's image path. Mobs
 * and helpers are animated and need three files for each record, while items and equipment need
 * one, so the methods only pair a list with the fitting template.
 */
#include "data/master/QvMEquip.h"
#include "data/master/QvMHelper.h"
#include "data/master/QvMItem.h"
#include "data/master/QvMMob.h"
#include "data/store/QvDMaster.h"
#include "net/QvResouce.h"

namespace {

template <class T>
void checkImages(const MasterList<T>& masters) {
    for (const T* master : masters) QvResouce::getInstance()->checkResouceFile(master->getPathImage());
}

template <class T>
void checkAnimatedSprites(const MasterList<T>& masters) {
    for (const T* master : masters) {
        for (const char* extension : {".qvs", ".plist", ".pvr.ccz"}) {
            // The path serves as a stem: "mob/7" would be checked as "mob/7.qvs", "mob/7.plist"
            // and "mob/7.pvr.ccz".
            QvResouce::getInstance()->checkResouceFile(master->getPathImage() + extension);
        }
    }
}

}  // namespace

void QvDMaster::checkResouceMob() const { checkAnimatedSprites(mobList); }

void QvDMaster::checkResouceItem() const { checkImages(itemList); }

void QvDMaster::checkResouceEquip() const { checkImages(equipList); }

void QvDMaster::checkResouceHelper() const { checkAnimatedSprites(helperList); }
