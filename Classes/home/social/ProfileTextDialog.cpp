#include "home/social/ProfileTextDialog.h"

#include "data/store/QvDMob.h"
#include "data/store/QvDUser.h"
#include "home/TextEntry.h"
#include "net/QvApiHome.h"

namespace {

constexpr ProfileTextDialog::Heights kNameHeights{.prompt = 110, .box = 20, .hint = -40, .button = 60};

std::string playerMessage() { return QvDUser::getData() ? QvDUser::getData()->comment : ""; }

std::string playerName() { return QvDUser::getData() ? QvDUser::getData()->name : ""; }

std::string fairyName() { return QvDMob::getData() ? QvDMob::getData()->name : ""; }

void sendMessage(const std::string& text, const ResultCallback& callback) {
    QvApiHome::setProfile({{"message", Value(text)}}, callback);
}

constexpr ProfileTextDialog::Subject kMessage{
    .currentText = playerMessage,
    .send = sendMessage,
    .maxLength = 18,
    .heights = {.prompt = 50, .box = -20, .hint = -80, .button = 20},
    .hubWaits = false,
    .title = "更改信息",
    .prompt = "請輸入要更改的信息。",
    .hint = "※18字以內。",
    .done = "信息已更改！",
};

constexpr ProfileTextDialog::Subject kPlayerName{
    .currentText = playerName,
    .send = QvApiHome::rename,
    .maxLength = 10,
    .heights = kNameHeights,
    .hubWaits = true,
    .title = "更改用戶名",
    .prompt = "請輸入要更改的用戶名。",
    .hint = "※10字以內。",
    .done = "用戶名已更改！",
};

constexpr ProfileTextDialog::Subject kFairyName{
    .currentText = fairyName,
    .send = QvApiHome::renameMob,
    .maxLength = 8,
    .heights = kNameHeights,
    .hubWaits = true,
    .title = "更改妖精名",
    .prompt = "請輸入要更改的妖精名。",
    .hint = "※8字以內。",
    .done = "妖精名已更改！",
};

}  // namespace

void ProfileTextDialog::onEnterAnimation(float delay) {
    const Heights& heights = subject.heights;
    addPanel(1);
    Qv::addLabel(panel, subject.prompt, 27, {}, At::center(0, heights.prompt));
    EditBox* box = TextEntry::createBox(400, subject.maxLength, EditBox::InputMode::SingleLine, this);
    Qv::add(panel, box, At::center(0, heights.box))->setText(text);
    Qv::addLabel(panel, subject.hint, 24, {.color = {250, 100, 90}}, At::center(0, heights.hint));
    addChangeButton(heights.button, [this] { onChange(); });
    ProfileEditDialog::onEnterAnimation(delay);
}

void ProfileTextDialog::editBoxReturn(EditBox* box) { text = TextEntry::takeFiltered(box); }

void ProfileTextDialog::onChange() {
    if (text.empty()) {
        QvAlertLayer::show(this, subject.title, subject.prompt);
    } else {
        callapiSetMassage();
    }
}

void ProfileTextDialog::callapiSetMassage() {
    const ResultCallback onAnswer = beginChange(subject.title, subject.done);
    setMainSceneWait(subject.hubWaits);
    subject.send(Qv::rejectBanWord(text), onAnswer);
}

HomeProfileMassageLayer::HomeProfileMassageLayer() : ProfileTextDialog(kMessage) {}

void HomeProfileMassageLayer::onEnterAnimation(float delay) {
    ProfileTextDialog::onEnterAnimation(delay);
    if (const QvOUser* player = QvDUser::getData()) Qv::add(panel, player->createListMenu(), At::center(0, 170));
}

HomeProfileNameEditLayer::HomeProfileNameEditLayer() : ProfileTextDialog(kPlayerName) {}

HomeProfileMobNameEditLayer::HomeProfileMobNameEditLayer() : ProfileTextDialog(kFairyName) {}
