#include "net/QvApiHome.h"

#include "data/owned/QvOGreet.h"
#include "data/owned/QvOProfile.h"
#include "net/Endpoint.h"

void QvApiHome::bankIn(int money, const ResultCallback& callback) {
    api::call("home/bank_in", {{"money", money}}, api::applying({api::kUser}, callback));
}

void QvApiHome::bankOut(int money, const ResultCallback& callback) {
    api::call("home/bank_out", {{"money", money}}, api::applying({api::kUser}, callback));
}

void QvApiHome::getLoginBonus(const ResultCallback& callback) {
    api::call("home/get_bonus", {}, api::applying({api::kUser, api::kLoginBonus}, callback));
}

void QvApiHome::setProfile(const ValueMap& values, const ResultCallback& callback) {
    api::call("home/set_profile", values, api::applying({api::kUser}, callback));
}

void QvApiHome::getGreet(const GreetCallback& callback) {
    api::call("home/get_greet", {}, [callback](const api::Answer& answer) {
        answer.apply({api::kUser});
        callback(answer.code, QvOGreet::makeVector(answer["gr"]));
    });
}

void QvApiHome::sendGreet(const QvOProfile* profile, int stamp, const ResultCallback& callback) {
    sendGreet(profile, stamp, false, callback);
}

void QvApiHome::sendGreet(const QvOProfile* profile, int stamp, bool /*inDungeon*/, const ResultCallback& callback) {
    api::call("home/send_greet", {{"id", profile->openId}, {"stamp", stamp}}, api::applying({}, callback));
}

void QvApiHome::rename(const std::string& name, const ResultCallback& callback) {
    api::call("home/rename", {{"user", name}}, api::applying({api::kUser}, callback));
}

void QvApiHome::renameMob(const std::string& name, const ResultCallback& callback) {
    api::call("home/rename", {{"mob", name}}, api::applying({api::kMob}, callback));
}

void QvApiHome::getReplace(const ReplaceCallback& callback) {
    api::call("home/get_replace", {},
              [callback](const api::Answer& answer) { callback(answer.code, answer.text("rk"), answer.number("st")); });
}

void QvApiHome::setReplace(const std::string& pass, const ResultCallback& callback) {
    api::call("home/set_replace", {{"pass", pass}}, api::applying({}, callback));
}

void QvApiHome::bathTime(const ResultCallback& callback) {
    api::call("home/bath_time", {}, api::applying({api::kMob, api::kUser}, callback));
}
