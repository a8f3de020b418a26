#include "net/QvApiFarm.h"

#include "data/owned/QvOFarm.h"
#include "data/owned/QvOItem.h"
#include "net/Endpoint.h"

namespace {

api::Handler harvesting(std::vector<api::Key> keys, const QvApiFarm::CropCallback& callback) {
    return [keys = std::move(keys), callback](const api::Answer& answer) {
        answer.apply(keys);
        callback(answer.code, answer.goods("g"), QvOFarm::makeVector(answer["f"]));
    };
}

}  // namespace

void QvApiFarm::getData(const PlotsCallback& callback) {
    api::call("farm/get", {},
              [callback](const api::Answer& answer) { callback(answer.code, QvOFarm::makeVector(answer["f"])); });
}

void QvApiFarm::setSeed(const QvOFarm* plot, const QvOItem* seed, const PlotsCallback& callback) {
    api::call("farm/set", {{"id", plot->plotId.get()}, {"item", seed->id.get()}},
              [callback](const api::Answer& answer) {
                  answer.apply({api::kStorage});
                  callback(answer.code, QvOFarm::makeVector(answer["f"]));
              });
}

void QvApiFarm::crop(const QvOFarm* plot, const CropCallback& callback) {
    api::call("farm/crop", {{"id", plot->plotId.get()}}, harvesting({api::kStorage, api::kParams}, callback));
}

void QvApiFarm::cropEarly(const QvOFarm* plot, const CropCallback& callback) {
    api::call("farm/crop_early", {{"id", plot->plotId.get()}},
              harvesting({api::kUser, api::kStorage, api::kParams}, callback));
}
