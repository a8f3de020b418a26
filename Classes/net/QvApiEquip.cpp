#include "net/QvApiEquip.h"

#include "data/owned/QvOEquip.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDMaster.h"
#include "net/Endpoint.h"

namespace {

/// The store's new record of the piece that was worked on.
QvOEquip* updatePiece(const api::Answer& answer) { return QvDEquip::getInstance()->updateData(answer["e"]); }

}  // namespace

void QvApiEquip::getMaster(const ResultCallback& callback) {
    const auto checkPictures = [] { QvDMaster::getInstance()->checkResouceEquip(); };
    api::call("equip/master", {}, api::applying({api::into<&QvDMaster::setEquip>("e")}, checkPictures, callback));
}

void QvApiEquip::getData(const ResultCallback& callback) {
    const auto restoreCarried = [] { QvDEquip::getInstance()->loadHavingEquip(); };
    api::call("equip/get", {}, api::applying({api::into<&QvDEquip::setData>("e")}, restoreCarried, callback));
}

void QvApiEquip::repair(const QvOEquip* piece, const PieceCallback& callback) {
    api::call("equip/repair", {{"id", piece->serial.get()}}, [callback](const api::Answer& answer) {
        answer.apply({api::kUser});
        callback(answer.code, updatePiece(answer));
    });
}

void QvApiEquip::levelup(const QvOEquip* piece, const LevelupCallback& callback) {
    api::call("equip/levelup", {{"id", piece->serial.get()}}, [callback](const api::Answer& answer) {
        answer.apply({api::kUser});
        QvOEquip* updated = updatePiece(answer);
        answer.apply({api::kStorage, api::kParams});
        callback(answer.code, updated, answer.number("v"));
    });
}

void QvApiEquip::mix(const QvOEquip* piece, QvOEquip* material, const PieceCallback& callback) {
    const ValueMap params = {{"id", piece->serial.get()}, {"mix", material->serial.get()}};
    api::call("equip/mix", params, [spent = RefPtr(material), callback](const api::Answer& answer) {
        QvOEquip* updated = updatePiece(answer);
        answer.apply({api::kStorage});
        if (answer.accepted()) QvDEquip::getInstance()->removeEquip(spent);
        callback(answer.code, updated);
    });
}

void QvApiEquip::reject(const QvOEquip* piece, const QvOOption& option, const PieceCallback& callback) {
    const ValueMap charm = {{"k", option.kind.get()}, {"v", option.value.get()}};
    api::call("equip/reject", {{"id", piece->serial.get()}, {"option", charm}},
              [callback](const api::Answer& answer) { callback(answer.code, updatePiece(answer)); });
}

void QvApiEquip::recycle(QvOEquip* piece, const RecycleCallback& callback) {
    api::call("equip/recycle", {{"id", piece->serial.get()}},
              [spent = RefPtr(piece), callback](const api::Answer& answer) {
                  answer.apply({api::kStorage});
                  if (answer.accepted()) QvDEquip::getInstance()->removeEquip(spent);
                  callback(answer.code, answer.goods("g"));
              });
}
