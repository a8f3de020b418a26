/*
 * Lets the player pick a model or a miniature from a horizontal strip and has the server set it. A
 * Subject holds the data that differs between the two, such as the profile field, the request
 * parameter and the words, while the subclasses decide how a cell looks. A tap reaches choose,
 * which changes only chosenNumber and the preview row; the change button compares that number with
 * the player record and, if they differ, goes through sendChoice to requestChange.
 */
#include "home/social/ProfilePictureDialog.h"

#include "data/store/QvDUser.h"
#include "net/QvApiHome.h"

namespace {

using MediaKey = QvMMedia::MediaKey;

/// Everybody has it, and it stands in for a miniature without a picture.
constexpr int kPlainMiniature = 0;

// The dialog keeps a reference to its Subject, so this has to outlive it; a temporary would not
// do.
constexpr ProfilePictureDialog::Subject kFigure{
    .kind = MediaKey::Model,
    .field = &QvOProfile::figure,
    .parameter = "figure",
    .title = "更改模型",
    .prompt = "請選擇要更改的模型",
    .alreadySet = "該模型\n已設定。",
    .done = "模型已更改！",
};

constexpr ProfilePictureDialog::Subject kVignette{
    .kind = MediaKey::Miniature,
    .field = &QvOProfile::vignette,
    .parameter = "vignette",
    .title = "更改微縮",
    .prompt = "請選擇要變更的微縮。",
    .alreadySet = "該微縮\n已設定。",
    .done = "微縮已更改！",
};

QvMenuChild* createMiniatureButton(int number) {
    QvMenuChild* button = QvMenuChild::create(QvMMedia::getImagePath(MediaKey::Miniature, number));
    return button ? button : Qv::makeButton(QvMMedia::getImagePath(MediaKey::Miniature, kPlainMiniature));
}

}  // namespace

bool ProfilePictureDialog::init() {
    // Appends to whatever a subclass has already put in the list.
    QvDUser::getInstance()->getMedia(subject.kind, [this](QvMMedia* owned) { mediaList.emplace_back(owned); });
    // Fails without a player record, because the methods below dereference it unchecked.
    return ProfileEditDialog::init() && QvDUser::getData();
}

void ProfilePictureDialog::onEnterAnimation(float delay) {
    addPanel(0);
    // The choice starts at the picture now in use, so confirming without a tap ends in the
    // "already set" alert.
    chosenNumber = currentNumber();
    showListMenu(chosenNumber);
    Qv::addLabel(panel, subject.prompt, 27, {}, At::center(0, 60));

    const Size stripSize{QvSystem::getDesignSze().width - 200, 150};
    QvScrollLayer* strip = QvScrollLayer::create(this, stripSize, QvScrollLayer::Direction::Horizontal);
    Qv::add(panel, strip, At::center(0, -50))->setTouchEnable(true);

    addChangeButton(20, [this] { onChange(); });
    ProfileEditDialog::onEnterAnimation(delay);
}

// The member pointer selects the field: figure for kFigure, vignette for kVignette.
int ProfilePictureDialog::currentNumber() const { return QvDUser::getData()->*subject.field; }

void ProfilePictureDialog::showListMenu(int number) {
    panel->removeChild(previewRow);
    // A copy, so the preview leaves the player record alone. With 3 on record and 7 tapped, the
    // row shows 7 while currentNumber still gives 3.
    QvOProfile preview = *QvDUser::getData();
    preview.*subject.field = number;
    previewRow = Qv::add(panel, preview.createListMenu(), At::center(0, 170));
}

QvMenuChild* ProfilePictureDialog::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    QvMenuChild* cell = createCell(*mediaList[index]);
    // The tap keeps the collectible's number and not its index, so it needs no second look into
    // the list.
    cell->onTap = [this, number = mediaList[index]->number.get()](QvMenu*, QvMenuChild*) { choose(number); };
    return cell;
}

void ProfilePictureDialog::choose(int number) {
    // A tap on the picture already chosen neither sounds nor rebuilds the preview.
    if (getMainSceneWait() || number == chosenNumber) return;
    QvAudio::playSound(Sound::Tap);
    chosenNumber = number;
    showListMenu(number);
}

void ProfilePictureDialog::onChange() {
    // Compares with the record and not with the last tap: going from 3 to 7 and back to 3 sends
    // nothing.
    if (chosenNumber == currentNumber()) {
        QvAlertLayer::show(this, "", subject.alreadySet);
        return;
    }
    sendChoice();
}

void ProfilePictureDialog::requestChange() {
    QvApiHome::setProfile({{subject.parameter, Value(chosenNumber)}}, beginChange(subject.title, subject.done));
}

HomeProfileFigureLayer::HomeProfileFigureLayer() : ProfilePictureDialog(kFigure) {}

QvMenuChild* HomeProfileFigureLayer::createCell(const QvMMedia& candidate) const {
    // The cell's background is the miniature the player has now, so each model is seen in front of
    // it.
    QvMenuChild* cell = createMiniatureButton(QvDUser::getData()->vignette);
    if (QvSprite* model = Qv::add(cell, QvSprite::create(candidate.getImagePath()), At::bottom(0, 20))) {
        model->setAnchorPoint({0.5f, 0});
        model->runAnimation("idle_1", QvSprite::kEndless);
    }
    return cell;
}

HomeProfileVignetteLayer::HomeProfileVignetteLayer() : ProfilePictureDialog(kVignette) {}

bool HomeProfileVignetteLayer::init() {
    // Comes before the base class's init, which appends the owned ones. The plain miniature thus
    // takes index 0 and is on offer even to a player who owns none.
    mediaList.emplace_back(QvMMedia::create(MediaKey::Miniature, kPlainMiniature));
    return ProfilePictureDialog::init();
}

QvMenuChild* HomeProfileVignetteLayer::createCell(const QvMMedia& candidate) const {
    return createMiniatureButton(candidate.number);
}
