/*
 * Brings the game's data up to date through a chain of small steps driven by the frame update.
 * `update` counts down the idle frames, takes the pending state and runs its step; the step either
 * sets the next state itself or leaves the scene idle until a callback does. The phases handle
 * data packages, single resource files, master tables and the player's data, in that order. Those
 * that work through a list share `index`, which `beginPhase` sets back to 0 and a repeated step
 * leaves alone. The last step opens the hub.
 */
#include "flow/start/LoadScene.h"

#include <utility>

#include "data/store/QvDMaster.h"
#include "data/store/QvDUser.h"
#include "flow/Tutorial.h"
#include "flow/hub/MainScene.h"
#include "frame/QvKit.h"
#include "net/QvApiAuth.h"
#include "net/QvApiEquip.h"
#include "net/QvApiFriend.h"
#include "net/QvApiHelper.h"
#include "net/QvApiItem.h"
#include "net/QvApiMaster.h"
#include "net/QvApiMission.h"
#include "net/QvApiMob.h"
#include "net/QvApiQuest.h"
#include "net/QvApiTrade.h"
#include "net/QvHttp.h"
#include "net/QvResouce.h"

namespace {

constexpr int kPhasePause = 5;
/// Half a second.
constexpr int kHoldRetryFrames = 30;

constexpr char kPreparing[] = "正在準備讀取……";
constexpr char kPackageProgress[] = "正在下載數據包…… %d/%d";
constexpr char kMasterProgress[] = "正在獲取遊戲數據……%d/%d";

// Sent one by one in this order, each after the one before has succeeded. The progress total and
// the end of the phase follow the size of the table.
constexpr void (*kUserDataRequests[])(const ResultCallback&) = {
    QvApiAuth::start,     QvApiMaster::getParam, QvApiMob::getData,   QvApiItem::getData,   QvApiEquip::getData,
    QvApiHelper::getData, QvApiQuest::getData,   QvApiTrade::getData, QvApiFriend::getData, QvApiMission::getData,
};

QvResouce& downloader() { return *QvResouce::getInstance(); }

MainScene::Layers firstHubScreen(int tutorialStep) {
    switch (tutorialStep) {
        case TutorialStep::Registered:
        case TutorialStep::Departed: return MainScene::Layers::TopTutorial;
        case TutorialStep::QuestCleared:
        case TutorialStep::GachaDrawn: return MainScene::Layers::Shrine;
        default: return MainScene::Layers::Start;
    }
}

}  // namespace

Scene* LoadScene::createScene() { return Scene::createWith(make<LoadScene>()); }

void LoadScene::onEnter() {
    Layer::onEnter();
    Qv::addSprite(this, "010/000.pvr.ccz", At::center());
}

// Loading waits for the end of the transition. The label has to exist before updates are
// scheduled, because the steps write to it without a check.
void LoadScene::onTransitionEnd() {
    QvAudio::playMusic(Music::Loading, true);
    QvSprite* runner = Qv::add(this, QvSprite::createOrBlank("100/900"), At::bottom(-150, 200, 1), 1);
    runner->setScale(2);
    runner->runAnimation("idle_1", QvSprite::kEndless);
    const TextStyle style{.align = TextAlign::Left, .outline = {60, 45, 35}, .outlineWidth = 3};
    progress = Qv::addLabel(this, kPreparing, 24, style, At::point(100, 80), 1);
    setTimeOut(State::Start, 10);
    scheduleUpdate();
}

void LoadScene::onExit() {
    Layer::onExit();
    // Gives up the hold on the packages also when the scene is left before `finishPackages` has
    // run.
    downloader().releasePackages();
    textures::removeUnused();
}

// With 5 frames, five updates only count down and the sixth runs the step; with 0, the next update
// runs it.
void LoadScene::setTimeOut(State next, int frames) {
    state = next;
    waitFrames = frames;
}

void LoadScene::update(float) {
    if (waitFrames > 0) {
        --waitFrames;
        return;
    }
    // The state is set to idle before the step runs, not after it, so that a state set within the
    // step is kept. A step that only sends a request thus runs once and not on each frame.
    runStep(std::exchange(state, State::Idle));
}

void LoadScene::runStep(State step) {
    switch (step) {
        case State::Idle: return;
        case State::Start: return _startLoading();
        case State::PackageList: return _startPackageList();
        case State::PackageDownload: return _startPackageDownLoad();
        case State::PackageOpen: return _startPackageOpen();
        case State::PackageRefetch: return _startPackageRefetch();
        case State::CheckResources: return _startCheckResouce();
        case State::ResourceList: return _startResouceList();
        case State::ResourceDownload: return _startResouceDownLoad();
        case State::CheckMaster: return _startCheckMaster();
        case State::GetMaster: return _startGetMaster();
        case State::LoadMaster: return _startLoadMaster();
        case State::GetData: return _startGetData();
        case State::Finish: return _finishLoading();
        case State::NextScene: return _nextScene();
    }
}

// Only for a change of list. A retry or the next entry goes through `setTimeOut`, which keeps the
// position.
void LoadScene::beginPhase(State next, int frames) {
    index = 0;
    setTimeOut(next, frames);
}

// The callback holds the scene until the answer comes, and holds its own copies of both functions,
// since this call has long returned by then. After a failure the alert runs `retry`, which starts
// over with the same request.
void LoadScene::insist(const Request& request, const std::function<void()>& onSuccess) {
    request([this, keepAlive = RefPtr(this), request, onSuccess](int code) {
        const auto retry = [this, request, onSuccess] { insist(request, onSuccess); };
        if (QvHttp::checkStatusCode(code, this, retry)) onSuccess();
    });
}

bool LoadScene::updateNext(const std::vector<WqVersion>& versions, State step,
                           const std::function<void(const WqVersion&, const ResultCallback&)>& fetch) {
    if (index >= std::ssize(versions)) return false;
    // The position moves on before the fetch. A retry still concerns the same entry, because the
    // request has its own copy of the version. With three entries of which the second is current,
    // the calls fetch, skip and fetch, and the fourth returns false.
    const WqVersion version = versions[index++];
    if (version.isLatest()) {
        setTimeOut(step);
    } else {
        insist([fetch, version](const ResultCallback& done) { fetch(version, done); },
               [this, step] { setTimeOut(step); });
    }
    return true;
}

ResultCallback LoadScene::onDownloaded(const std::vector<std::string>& names, State step,
                                       std::function<void()> onListEnd, std::function<void()> onWritten) {
    // Taken now for a later alert; at the end of the list there is no name, and the download's
    // answer then ends the phase.
    const std::string name = index < std::ssize(names) ? names[index] : "";
    return [this, keepAlive = RefPtr(this), name, step, onListEnd = std::move(onListEnd),
            onWritten = std::move(onWritten)](int code) {
        const auto retry = [this, step] { setTimeOut(step); };
        // With `onWritten` the index stays where it is, because the caller goes on with the same
        // entry.
        if (code == ResultCode::FileWritten && onWritten) {
            onWritten();
        } else if (code == ResultCode::FileWritten) {
            ++index;
            setTimeOut(step);
        } else if (code == ResultCode::Failed || code == ResultCode::NotOnServer) {
            // These two concern a single file, so the alert names it. The index has not moved, so
            // the retry fetches that file again.
            alertAboutFile(name, retry);
        } else if (QvHttp::checkStatusCode(code, this, retry)) {
            // Success without a written file means that the list is at its end.
            onListEnd();
        }
    };
}

void LoadScene::alertAboutFile(const std::string& name, const std::function<void()>& retry) {
    QvAlertLayer::show(this, "網絡錯誤", Qv::format("即將重試。\n本信息顯示多次時\n請重啟應用。\n\n(%s)", name), retry);
}

// Shows the entries already passed, not the present one: the first of 7 is shown as 0/7.
void LoadScene::showProgress(const char* format, std::size_t total) {
    progress->setText(Qv::format(format, index, total));
}

void LoadScene::_startLoading() {
    const QvOUser* player = QvDUser::getData();
    // Has to come before `createDirectoryAll`, or the new directories would be removed again.
    if (player && player->resetRequest.get() == 1) QvResouce::removeDirectoryAll();
    // However a file went, its folder or the packages are fetched again.
    QvResouce::forgetIncomplete();
    // The downloader is shared and outlives this scene, so lists from an earlier loading are
    // emptied first.
    downloader().downloadQueue.clear();
    downloader().packageList.clear();
    QvResouce::createDirectoryAll();
    setTimeOut(State::PackageList, kPhasePause);
}

void LoadScene::_startPackageList() {
    // Another game on this device would remove the packages that this one fetches, once it has unpacked its own.
    if (!downloader().holdPackages()) {
        progress->setText("本機的另一個遊戲正在更新數據包，請稍候……");
        // The step repeats itself until the hold is granted; no alert is shown and nothing has
        // been fetched by then.
        setTimeOut(State::PackageList, kHoldRetryFrames);
        return;
    }
    progress->setText("正在獲取數據包列表……");
    insist([](const ResultCallback& done) { downloader().checkPackage(done); },
           [this] { beginPhase(State::PackageDownload, kPhasePause); });
}

void LoadScene::_startPackageDownLoad() {
    const std::vector<std::string>& packages = downloader().packageList;
    if (packages.empty()) {
        // What a game that ended between storing the packages' version and removing them left.
        finishPackages();
        return;
    }
    index = QvResouce::skipRefusedPackages(packages, index);
    if (index < std::ssize(packages)) showProgress(kPackageProgress, packages.size());
    const auto unpack = [this] { beginPhase(State::PackageOpen, kPhasePause); };
    // Also called when the index has reached the end, since only the answer to this call moves the
    // phase on to unpacking.
    downloader().downloadPackage(index, onDownloaded(packages, State::PackageDownload, unpack));
}

void LoadScene::_startPackageOpen() {
    const std::vector<std::string>& packages = downloader().packageList;
    showProgress(kPackageProgress, packages.size());
    // What could not be fetched is not there to be opened.
    index = QvResouce::skipRefusedPackages(packages, index);
    const std::string name = index < std::ssize(packages) ? packages[index] : "";
    // Reported in a later frame, from the worker that unpacks.
    downloader().openPackage(index, [this, keepAlive = RefPtr(this), name](int code, int) {
        // One package can report many entries; they leave the scene idle. `PackageDone` moves on
        // to the next package, and `Success` ends the phase.
        if (code == ResultCode::EntryWritten) return;
        if (code == ResultCode::Success) {
            finishPackages();
        } else if (code == ResultCode::PackageDone) {
            ++index;
            setTimeOut(State::PackageOpen);
        } else {
            // What arrived is no archive, or a damaged one: it is fetched again, and the phase goes on from it.
            alertAboutFile(name, [this] { setTimeOut(State::PackageRefetch); });
        }
    });
}

void LoadScene::finishPackages() {
    // Removed while the hold still lasts. Released earlier, the directory could already be in use
    // by the other game.
    QvResouce::removeDirectory("tmp");
    downloader().releasePackages();
    // The index may keep its old value here: the next step does not read it, and the phase after
    // that resets it.
    setTimeOut(State::CheckResources, kPhasePause);
}

void LoadScene::_startPackageRefetch() {
    const std::vector<std::string>& packages = downloader().packageList;
    showProgress(kPackageProgress, packages.size());
    const auto open = [this] { setTimeOut(State::PackageOpen); };
    // Both ways out lead back to opening with the index unchanged, so the package just fetched is
    // the next to be opened.
    downloader().downloadPackage(index, onDownloaded(packages, State::PackageRefetch, open, open));
}

void LoadScene::_startCheckResouce() {
    progress->setText(kPreparing);
    insist([](const ResultCallback& done) { downloader().checkVersion(done); },
           [this] { beginPhase(State::ResourceList, 0); });
}

void LoadScene::_startResouceList() {
    showProgress("正在檢測數據……%d/%d", downloader().versionList.size());
    const auto queueFiles = [](const WqVersion& folder, const ResultCallback& done) {
        downloader().checkList(folder, done, true);
    };
    // This phase only collects the files to fetch. Whether a download phase follows depends on the
    // queue once the last folder has been checked.
    if (updateNext(downloader().versionList, State::ResourceList, queueFiles)) return;
    beginPhase(downloader().downloadQueue.empty() ? State::CheckMaster : State::ResourceDownload, kPhasePause);
}

void LoadScene::_startResouceDownLoad() {
    const std::vector<std::string>& queue = downloader().downloadQueue;
    // The progress tells of downloads: the end of the queue and the names that are refused start none.
    index = QvResouce::skipRefused(queue, index);
    if (index < std::ssize(queue)) showProgress("正在下載數據……%d/%d", queue.size());
    const auto finish = [this] {
        // Reached only at the end of the queue, so a loading that is broken off earlier does not
        // update the version.
        downloader().updateVersion();
        beginPhase(State::CheckMaster, kPhasePause);
    };
    downloader().download(index, onDownloaded(queue, State::ResourceDownload, finish));
}

void LoadScene::_startCheckMaster() {
    progress->setText(kPreparing);
    insist(QvApiMaster::getVersion, [this] { beginPhase(State::GetMaster, 0); });
}

void LoadScene::_startGetMaster() {
    const std::vector<WqVersion>& tables = QvDMaster::getInstance()->getVersion();
    showProgress(kMasterProgress, tables.size());
    if (!updateNext(tables, State::GetMaster, QvApiMaster::get)) beginPhase(State::LoadMaster, kPhasePause);
}

void LoadScene::_startLoadMaster() {
    const std::vector<std::string> tables = QvDMaster::getMasterList();
    showProgress(kMasterProgress, tables.size());
    if (index >= std::ssize(tables)) {
        beginPhase(State::GetData, kPhasePause);
        return;
    }
    QvDMaster::getInstance()->loadMasterFile(tables[index++]);
    // Loading a table blocks and has no callback. The idle frame between two tables lets the new
    // progress be drawn.
    setTimeOut(State::LoadMaster, 1);
}

void LoadScene::_startGetData() {
    showProgress("正在獲取用戶數據……%d/%d", std::size(kUserDataRequests));
    if (index >= std::ssize(kUserDataRequests)) {
        beginPhase(State::Finish, kPhasePause);
        return;
    }
    // The function is picked before the index moves on, so a retry repeats the same request. After
    // the tenth the step runs once more, shows 10/10 and ends the phase.
    insist(kUserDataRequests[index++], [this] { setTimeOut(State::GetData); });
}

void LoadScene::_finishLoading() {
    progress->setText("讀取結束！");
    // Keeps the closing message in view for 25 frames.
    setTimeOut(State::NextScene, 25);
}

void LoadScene::_nextScene() {
    // Read only now, after the player's data has been requested. No state is set afterwards, so no
    // step runs during the transition.
    const MainScene::Layers first = firstHubScreen(QvSystem::getInstance()->getTutorialStep());
    Director::getInstance()->replaceScene(MainScene::createScene(first), 0.3f);
}
