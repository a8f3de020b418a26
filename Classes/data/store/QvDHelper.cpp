/*
 * Keeps the owned helpers sorted by master id and holds a reference to the one taken along.
 * `setHavingHelper` moves the loaded talk lines from the old master to the new one, and saving
 * stores just the master id, with 0 for no helper. The owned helpers must be filled before
 * `loadHavingHelper`, which looks the saved id up among them.
 */
#include "data/store/QvDHelper.h"

#include "data/RecordSupport.h"
#include "frame/QvSystem.h"

void QvDHelper::sortHelper(RecordList<QvOHelper>& list) {
    records::sortByKey(list, [](const QvOHelper* helper) { return helper->master->id.get(); });
}

const RecordList<QvOHelper>& QvDHelper::setData(const Json* array) {
    records::replace(helpers, array);
    sortHelper(helpers);
    return helpers;
}

QvOHelper* QvDHelper::addData(const Json* item) {
    auto* helper = readRecord<QvOHelper>(item);
    if (!helper) return nullptr;
    helpers.emplace_back(helper);
    sortHelper(helpers);
    return helper;
}

void QvDHelper::addAll(const Json* array) {
    // The list is sorted and the sort is stable, so one sort at the end orders it as a sort after each would.
    for (QvOHelper* helper : readRecords<QvOHelper>(array)) helpers.emplace_back(helper);
    sortHelper(helpers);
}

QvOHelper* QvDHelper::updateData(const Json* item) {
    const auto* update = readRecord<QvOHelper>(item);
    QvOHelper* owned = update ? getHelperWithID(update->master->id) : nullptr;
    if (!owned) return addData(item);
    // The same object is filled again, so pointers to it, `having` among them, stay good. Its
    // master id matched, so no sort is needed.
    owned->init(item);
    return owned;
}

int QvDHelper::getHelper(const std::function<void(QvOHelper*, int)>& visit) const {
    return records::visitIndexed(helpers, visit);
}

QvOHelper* QvDHelper::getHelperWithID(int masterId) const {
    return findRecord(helpers, [masterId](const QvOHelper& helper) { return helper.master->id == masterId; });
}

void QvDHelper::setHavingHelper(QvOHelper* helper, bool save) {
    // Clearing comes before loading, so choosing the same helper again ends with its lines loaded.
    if (having) having->master->talks.clear();
    having = helper;
    if (having) having->master->setTalkWithFile();
    if (save) saveHavingHelper();
}

void QvDHelper::saveHavingHelper() const {
    QvSystem* system = QvSystem::getInstance();
    system->param.have_helper = having ? having->master->id.get() : 0;
    system->saveParam();
}

void QvDHelper::loadHavingHelper(bool keepOldTalk) {
    // With `having` emptied first, `setHavingHelper` finds no old master whose lines it would
    // clear.
    if (keepOldTalk) having = nullptr;
    const int savedId = QvSystem::getInstance()->param.have_helper;
    setHavingHelper(savedId != 0 ? getHelperWithID(savedId) : nullptr, false);
}
