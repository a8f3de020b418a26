#pragma once

#include <functional>

#include "data/master/QvMMultiItem.h"
#include "data/owned/QvOOption.h"
#include "net/ResultCode.h"

class QvOEquip;

/// Owned equipment and the smithy's work on it.
class QvApiEquip {
public:
    /// `piece` is the store's new record, which has replaced the one passed in; null on failure.
    using PieceCallback = std::function<void(int code, QvOEquip* piece)>;
    /// `change` is how far the plus value moved.
    using LevelupCallback = std::function<void(int code, QvOEquip* piece, int change)>;
    using RecycleCallback = std::function<void(int code, const QvMMultiItem& goods)>;

    static void getMaster(const ResultCallback& callback);
    static void getData(const ResultCallback& callback);
    static void repair(const QvOEquip* piece, const PieceCallback& callback);
    static void levelup(const QvOEquip* piece, const LevelupCallback& callback);
    /// The material leaves the store on success.
    static void mix(const QvOEquip* piece, QvOEquip* material, const PieceCallback& callback);
    /// Removes one charm.
    static void reject(const QvOEquip* piece, const QvOOption& option, const PieceCallback& callback);
    /// The piece leaves the store on success.
    static void recycle(QvOEquip* piece, const RecycleCallback& callback);
};
