/*
 * Keeps the local master tables and the parameters in step with the server. The version call hands
 * the server's versions to QvDMaster for comparison, and the table call then fetches one table by
 * name and has it saved, while parameters and options go straight into their stores.
 */
#include "net/QvApiMaster.h"

#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "net/Endpoint.h"

void QvApiMaster::getVersion(const ResultCallback& callback) {
    api::call("master/get_version", {}, api::applying({api::into<&QvDMaster::checkVersion>("mv")}, callback));
}

void QvApiMaster::get(const WqVersion& version, const ResultCallback& callback) {
    api::call("master/get", {{"name", version.name}}, [version, callback](const api::Answer& answer) {
        // An empty "m" saves nothing and keeps the answer's code. A table that arrives but cannot
        // be saved turns even a success into Failed, so the caller does not take it for stored.
        const bool lost = !answer.text("m").empty() && !QvDMaster::getInstance()->saveMasterFile(version, answer["m"]);
        callback(lost ? ResultCode::Failed : answer.code);
    });
}

void QvApiMaster::getParam(const ResultCallback& callback) {
    api::call("master/get_param", {},
              api::applying({api::into<&QvDParam::setMaster>("pm"), api::into<&QvDParam::setData>("pd")}, callback));
}

void QvApiMaster::getOption(const ResultCallback& callback) {
    api::call("master/get_option", {}, api::applying({api::into<&QvDMaster::setOption>("o")}, callback));
}
