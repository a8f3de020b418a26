#pragma once

#include "frame/QvCommon.h"

class WqVersion;

/// Brings the device up to date and fills the stores, one request at a time, and then opens the hub.
class LoadScene : public Layer {
public:
    /// In the order in which they run.
    enum class State {
        Idle = 0,  ///< An answer or an alert is awaited.
        Start = 1,
        PackageList = 3,
        PackageDownload,
        PackageOpen,
        PackageRefetch,
        CheckResources,
        ResourceList,
        ResourceDownload,
        CheckMaster,
        GetMaster,
        LoadMaster,
        GetData,
        Finish,
        NextScene,
    };

    static Scene* createScene();
    void onEnter() override;
    void onTransitionEnd() override;
    void update(float seconds) override;
    void onExit() override;

    /// The state's step runs after that many idle frames.
    void setTimeOut(State next, int frames = 0);

private:
    using Request = std::function<void(const ResultCallback&)>;

    void runStep(State step);
    void _startLoading();
    void _startPackageList();
    void _startPackageDownLoad();
    void _startPackageOpen();
    void _startPackageRefetch();
    /// Removes the packages, which are unpacked, and lets another game on the device have them.
    void finishPackages();
    void _startCheckResouce();
    void _startResouceList();
    void _startResouceDownLoad();
    void _startCheckMaster();
    void _startGetMaster();
    void _startLoadMaster();
    void _startGetData();
    void _finishLoading();
    void _nextScene();

    /// Starts the next phase at the head of its list.
    void beginPhase(State next, int frames);
    /// Sends the request, and again after each network alert, until it has succeeded.
    void insist(const Request& request, const std::function<void()>& onSuccess);
    /// For the versions of folders and of tables: `fetch` is run for the next one, unless that is current. False at the
    /// end of the list.
    bool updateNext(const std::vector<WqVersion>& versions, State step,
                    const std::function<void(const WqVersion&, const ResultCallback&)>& fetch);
    /// The callback for the download of the present entry of the list. A written file leads to `onWritten`, or else to
    /// the step for the next entry; after the alert of a failure the step runs again.
    ResultCallback onDownloaded(const std::vector<std::string>& names, State step, std::function<void()> onListEnd,
                                std::function<void()> onWritten = nullptr);
    /// The alert for a file that could not be brought onto the device; closing it runs `retry`.
    void alertAboutFile(const std::string& name, const std::function<void()>& retry);
    void showProgress(const char* format, std::size_t total);

    State state = State::Idle;
    int index = 0;
    int waitFrames = 0;
    Label* progress = nullptr;
};
