#pragma once

#include <functional>
#include <unordered_map>

#include "data/owned/QvOEquip.h"
#include "frame/TSingleton.h"

/// The owned equipment, kept sorted, and the set that is carried into dungeons.
class QvDEquip : public TSingleton<QvDEquip> {
public:
    /// By type, then by master id.
    static void sortEquip(RecordList<QvOEquip>& list);

    /// Replaces.
    const RecordList<QvOEquip>& setData(const Json* array);
    /// Null when the piece cannot be read.
    QvOEquip* addData(const Json* item);
    /// As `addData` for each element of an array, in order, at the cost of one sort.
    void addAll(const Json* array);
    /// Puts a new record in the place of the piece with the same serial; a carried piece moves to the last slot. Never
    /// adds a piece: null when there is no such piece.
    QvOEquip* updateData(const Json* item);
    /// As `updateData` for each element of an array, in order, at the cost of one sort and one save of the set.
    void updateAll(const Json* array);
    /// From the carried set too. Gives the number of pieces left. The piece lives to the end of the frame.
    int removeEquip(const QvOEquip* piece);

    const RecordList<QvOEquip>& getEquip() const { return equips; }
    /// Visits each piece with its index, and gives their number.
    int getEquip(const std::function<void(QvOEquip*, int)>& visit) const;
    QvOEquip* getEquipWithID(int serial) const;
    /// The piece that `getEquipWithID` gives for each serial, for many lookups at once.
    std::unordered_map<int, QvOEquip*> getEquipBySerial() const;
    /// -1 when it is not owned.
    int getIndex(const QvOEquip* piece) const;

    // The carried set, as serials.

    const std::vector<QvInt>& getHavingEquip() const { return carried; }
    /// Visits each carried piece that is owned with its slot, and gives the size of the set.
    int getHavingEquip(const std::function<void(QvOEquip*, int)>& visit) const;
    bool checkHavingEquip(const QvOEquip* piece) const;
    /// These save the set and give its size. Adding checks neither the capacity nor for duplicates.
    int addHavingEquip(const QvOEquip* piece);
    /// As `addHavingEquip` for each piece, with one save.
    int addHavingEquips(const std::vector<const QvOEquip*>& pieces);
    int rejectHavingEquip(const QvOEquip* piece);
    /// Does not save.
    void clearHavingEquip() { carried.clear(); }
    void saveHavingEquip() const;
    /// Takes the saved serials that are still owned, as many as there are slots.
    void loadHavingEquip();

    int detailPage = 0;  ///< The page that equipment cards show.

private:
    RecordList<QvOEquip> equips;
    std::vector<QvInt> carried;
};
