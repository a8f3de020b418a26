#pragma once

#include <functional>

#include "data/owned/QvOHelper.h"
#include "frame/TSingleton.h"

/// The owned helpers, kept sorted, and the one taken along.
class QvDHelper : public TSingleton<QvDHelper> {
public:
    /// By master id.
    static void sortHelper(RecordList<QvOHelper>& list);

    /// Replaces.
    const RecordList<QvOHelper>& setData(const Json* array);
    /// Null when the helper cannot be read.
    QvOHelper* addData(const Json* item);
    /// As `addData` for each element of an array, in order, at the cost of one sort.
    void addAll(const Json* array);
    /// Updates the helper of the same master in place, or adds it.
    QvOHelper* updateData(const Json* item);

    const RecordList<QvOHelper>& getHelper() const { return helpers; }
    /// Visits each helper with its index, and gives their number.
    int getHelper(const std::function<void(QvOHelper*, int)>& visit) const;
    QvOHelper* getHelperWithID(int masterId) const;

    /// The helper taken along, whose master alone has its talk lines loaded. May be null.
    QvOHelper* getHavingHelper() const { return having; }
    void setHavingHelper(QvOHelper* helper, bool save);
    void saveHavingHelper() const;
    /// Takes the saved helper along again, if it is owned.
    void loadHavingHelper(bool keepOldTalk);

    int detailPage = 0;  ///< The page that helper cards show.

private:
    RecordList<QvOHelper> helpers;
    RefPtr<QvOHelper> having;
};
