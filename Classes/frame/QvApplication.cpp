/*
 * Starts the game and carries it through trips to the background. The settings are loaded before
 * the application object exists, and the launch then prepares files, view, textures and sound
 * before it shows the splash scene. Going to the background stops the loop, pauses the sound and
 * notes the time. Coming back undoes the first two and then decides whether the current hub needs
 * a day-change alert or a new account check.
 */
#include "frame/QvApplication.h"

#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/View.h"
#include "engine/ui/HtmlPage.h"
#include "engine/ui/WebView.h"
#include "frame/PlatformConfigsManager.h"
#include "frame/Qv.h"
#include "frame/QvAudio.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"
#include "frame/Upward.h"

namespace {

int heightPercent(Size size) { return static_cast<int>(size.height / size.width * 100); }

/// Gives the design size that results on this screen.
Size prepareView(Director* director) {
    if (!director->getView()) director->setView(View::create("Quenthal_g2"));
    View* view = director->getView();
    const Size design = Qv::getResolutionSize();
    // Compares whole percentages, so tiny differences do not count: the design's 640 / 1136 and a
    // 1920 by 1080 screen both give 56. A 4:3 screen gives 75, is taller, and keeps the design
    // width.
    const bool taller = heightPercent(view->getFrameSize()) > heightPercent(design);
    view->setDesignResolution(design, taller ? ResolutionPolicy::FixedWidth : ResolutionPolicy::ShowAll);
    return view->getDesignSize();
}

void setTextureKey(const std::string& hexDigits) {
    constexpr int kParts = 4;
    constexpr int kPartDigits = 8;
    for (int part = 0; part < kParts; ++part) {
        // Part 0 takes the first eight hex digits, part 3 digits 25 to 32. A text that leaves a
        // part without digits makes substr or stoul throw.
        textures::setKeyPart(part, std::stoul(hexDigits.substr(part * kPartDigits, kPartDigits), nullptr, 16));
    }
}

/// A hub that another scene is about to replace, or that a cross-fade is taking off the screen, is current no longer:
/// an alert or a check that it would show would leave with it, unseen and unanswered.
bool isLeaving(const Node* hub) {
    const Director* director = Director::getInstance();
    const bool changing = director->isInTransition() || director->getComingScene() != director->getRunningScene();
    // A hub that sits in the coming scene is arriving, not leaving, and may already get alerts.
    return changing && hub->getParent() != director->getComingScene();
}

}  // namespace

std::unique_ptr<Application> eng::createApplication(const std::string& settingsPath) {
    // Has to come first, since the next two calls read the settings.
    QvSettings::load(settingsPath);
    http::setTrustedCertificate(QvSettings::get().address.trustedCertificate);
    HtmlPage::setLimits(QvSettings::get().limits.page);
    return std::make_unique<QvApplication>();
}

QvApplication::~QvApplication() { QvAudio::end(); }

SurfaceAttributes QvApplication::getSurfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool QvApplication::onLaunch() {
    // What an interruption left half written would otherwise stay for good.
    files::removeDrafts();
    // Both handlers are in place before the first scene is made, so they cover the files that it
    // reads.
    files::setDamageHandler(upward::forgetDamagedDownload);
    files::setMismatchHandler(upward::forgetMismatchedDownloads);
    Director* director = Director::getInstance();
    director->setFrameInterval(1.0f / 60);
    const Size designSize = prepareView(director);
    // Stored before the splash scene is created, so that its layout can already use it.
    QvSystem::getInstance()->designSize = designSize;
    files::setSearchPaths({"data", Qv::getResoucePath()});
    setTextureKey(QvSettings::get().asset.textureKey);
    WebView::setFontName(QvSystem::getFontName());
    QvAudio::getInstance()->init();
    director->replaceScene(upward::createSplashScene());
    PlatformConfigsManager::getInstance()->init();
    return true;
}

void QvApplication::onBackground() {
    Director::getInstance()->stopLoop();
    QvAudio::getInstance()->pause();
    QvSystem::getInstance()->backgroundTime = Qv::getTime();
}

void QvApplication::onForeground() {
    Director::getInstance()->startLoop();
    QvAudio::getInstance()->resume();

    const QvSystem* system = QvSystem::getInstance();
    MainScene* hub = system->mainScene;
    // Before the hub exists, and after goTitleScene() has cleared it, resuming the loop and the
    // sound is enough.
    if (!hub || isLeaving(upward::asNode(hub))) return;
    // The day change goes first, because it leads back to the title and makes the other checks
    // pointless. Otherwise the screen is told, and the account check starts only when that call
    // and the time check both give false.
    if (!system->checkDay()) {
        Qv::goTitleWithChangeDay(upward::asNode(hub));
    } else if (!upward::tellScreenOfForeground(hub) && !system->checkTimeBackground()) {
        Qv::startSystemCheck(upward::asNode(hub));
    }
}
