#include "net/RunExchange.h"

#include "data/master/QvMQuest.h"
#include "data/owned/QvOHelper.h"
#include "data/owned/QvOMob.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDQuest.h"
#include "frame/QvCodec.h"
#include "net/QvApiQuest.h"

namespace api {
namespace {

void resumeRun(const Json* item) {
    QvDQuest::getInstance()->setData(item);
    QvDQuest::loadDungeonData();
}

}  // namespace

const Key kRun = into<&QvDQuest::setData>("qd");
const Key kResumedRun = {"qd", resumeRun};

void storeAccessKey(const Answer& answer) {
    if (answer.accepted()) QvDQuest::getInstance()->setAccessKay(answer.text("ak"));
}

void depart(const std::string& path, ValueMap params, const QvMQuest* quest, std::vector<Key> furtherKeys,
            const ResultCallback& callback) {
    // As below, for a departure whose answer is never heard.
    if (!QvDQuest::getInstance()->getData()) Qv::removeFile(QvDQuest::kSaveFile);

    const RefPtr<QvOHelper> chosenHelper = QvDHelper::getInstance()->getHavingHelper();
    ValueMap having;
    QvApiQuest::_makeHavingData(quest, having);
    if (!having.empty()) params["having"] = having;

    call(path, std::move(params), [chosenHelper, furtherKeys = std::move(furtherKeys), callback](const Answer& answer) {
        if (answer.accepted()) {
            if (QvOMob* mob = QvDMob::getData()) mob->resetDungeon();
            // A game ended on the result screen leaves its save behind, which would pass for the new run's.
            Qv::removeFile(QvDQuest::kSaveFile);
            answer.apply({kRun});
            storeAccessKey(answer);
            answer.apply(furtherKeys);
        } else if (QvDHelper* helpers = QvDHelper::getInstance(); helpers->getHavingHelper() != chosenHelper) {
            // A helper that the quest lends must not stay with a player who never left.
            helpers->setHavingHelper(chosenHelper, false);
        }
        callback(answer.code);
    });
}

}  // namespace api
