/*
 * Adds the charm of one piece to another, which takes two picks: a base, then a material that is
 * used up. baseEquip and materialEquip hold the progress, and canPick, the card's button and the
 * spoken hint all follow from them. Choosing the material leads to a preview card, whose button
 * starts the questions, the request and the forging. A full refresh clears both picks and starts
 * over.
 */
#include "smithy/EquipMixLayer.h"

#include "flow/hub/MaterialPanel.h"
#include "net/QvApiEquip.h"
#include "smithy/EquipLvUpMenuLayer.h"
#include "smithy/Forging.h"
#include "smithy/SmithyRules.h"

namespace {

constexpr int kMarkTag = 10;
constexpr int kPreviewTimer = 4;

}  // namespace

void EquipMixLayer::onEnter() {
    PieceScreen::onEnter();
    Forging::loadData();
}

void EquipMixLayer::onExit() {
    animations::removeAllData();
    PieceScreen::onExit();
}

void EquipMixLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EquipLvUpMenuLayer>();
    showEquipList();
    MainLayers::onEnterAnimation(delay);
}

// Any earlier mark is removed first, so marking an icon twice leaves one mark. Null is accepted
// because there is no previous cell when the first base is chosen.
void EquipMixLayer::setMark(QvMenuChild* icon, bool marked) {
    if (!icon) return;
    icon->removeChildByTag(kMarkTag);
    icon->setColor(marked ? Color3(150, 150, 150) : kWhite);
    if (!marked) return;
    // The holder keeps the icon's tint from the mark.
    Node* holder = Qv::add(icon, Node::create(), At::center(), 2, kMarkTag);
    holder->setCascadeOpacity(true);
    Qv::addSprite(holder, "100.010.33.png", At::center())->setColor({245, 245, 245});
}

// Once a base is chosen the test changes to pieces that can give it a charm. The base itself stays
// pickable, so that it can be tapped again to undo the choice.
bool EquipMixLayer::canPick(const QvOEquip& piece) const {
    if (!baseEquip) return SmithyRules::canTakeCharm(piece);
    return &piece == baseEquip || SmithyRules::canGiveCharm(piece, *baseEquip);
}

void EquipMixLayer::actionTalk() {
    if (!listView->hasEnabledIcon()) {
        say("沒有可以合成的裝備。");
    } else if (baseEquip) {
        say("選擇要繼承「符咒」的裝備吧。\n……這裡選擇的裝備，繼承時會消失。\n……注意。");
    } else {
        say("選擇要追加「符咒」的裝備吧。\n……不過沒有空位就沒法追加了。");
    }
}

void EquipMixLayer::onTapEquip(QvOEquip* piece, QvMenuChild* icon) {
    // A tap on the rack during the preview first gives up the material, so the tap is then handled
    // with only the base chosen.
    if (materialEquip) dropMaterial();
    // The icon is kept because the card's button needs it later, to mark the chosen cell.
    tappedIcon = icon;
    PieceScreen::onTapEquip(piece, icon);
}

void EquipMixLayer::showDetailView(QvOEquip* piece) {
    showCard(EquipDetailView::create(piece), !shownEquip);
    if (piece == baseEquip) {
        addCardButton({"解除選擇基礎", "100.010.5.png", kLongCaptionSize}, [this] { chooseBase(nullptr, nullptr); });
    } else if (!baseEquip) {
        addCardButton({"選擇基礎", "100.010.6.png"}, [this] { chooseBase(shownEquip, tappedIcon); });
    } else {
        addJobButton({"選擇素材", "100.010.7.png"}, [this] { chooseMaterial(); });
    }
}

void EquipMixLayer::refresh(bool rebuild) {
    if (rebuild) {
        // A rebuild replaces the icons, so the cells are forgotten without being unmarked.
        baseEquip = materialEquip = nullptr;
        baseCell = materialCell = nullptr;
    }
    PieceScreen::refresh(rebuild);
    // The icons are tested again after each refresh, since canPick gives other answers once the
    // base has changed.
    setListEnable();
}

void EquipMixLayer::chooseBase(QvOEquip* piece, QvMenuChild* icon) {
    // The button is disabled at once, so that a second tap cannot repeat the choice while the card
    // is closing.
    cardButton->setEnable(false, true);
    QvAudio::playSound(piece ? Sound::Confirm : Sound::Cancel);
    // The old cell is unmarked before baseCell is overwritten. With null arguments, which is how
    // the choice is undone, nothing is marked afterwards.
    setMark(baseCell, false);
    baseEquip = piece;
    baseCell = icon;
    setMark(baseCell, true);
    listView->setSelected(nullptr);
    refresh(false);
    actionTalk();
}

void EquipMixLayer::chooseMaterial() {
    materialEquip = shownEquip;
    materialCell = tappedIcon;
    setMark(materialCell, true);
    const auto preview = [this] {
        setEnableTap(true);
        showPreview();
    };
    // The preview follows 0.1 seconds later, and taps are enabled in the same step.
    Qv::addSchedule(this, 0.1f, preview, kPreviewTimer);
}

void EquipMixLayer::dropMaterial() {
    QvAudio::playSound(Sound::Cancel);
    setMark(materialCell, false);
    materialEquip = nullptr;
    materialCell = nullptr;
    dismissPanel();
}

void EquipMixLayer::showPreview() {
    // The charm is added to a copy, so the owned piece is unchanged until the server has mixed it.
    QvOEquip* previewEquip = baseEquip->copy();
    previewEquip->options.push_back(materialEquip->master->fixedOption);

    EquipDetailView* card = EquipDetailView::create(previewEquip);
    // The slot is counted after the charm was added: a base with two options gives 3, which is the
    // number of the new slot and not its index.
    card->pageCallback = [card, newSlot = static_cast<int>(previewEquip->options.size())] {
        blinkCharm(card->getOptionSlot(newSlot), 180);
    };
    showCard(card, false);
    addJobButton({"開始合成"}, [this] { askToMix(); });
    showMaterialList();
}

void EquipMixLayer::showMaterialList() {
    showPanel(Qv::makeSprite(MaterialPanel::kPicture), "需要合成素材", true);
    addSpentItem(SmithyRules::glue(), 13, 0);
    for (const auto& [piece, x] : {std::pair(baseEquip, -170.0f), std::pair(materialEquip, -68.0f)}) {
        Sprite* icon = piece->createSprite(QvOEquip::EffectType::Plain);
        MaterialPanel::dropIn(materialPanel, icon, At::center(x, 20, 1), 1);
        if (icon) icon->setAnchorPoint({0.5f, 0.5f});
    }
}

void EquipMixLayer::askToMix() {
    if (refuse(SmithyRules::checkMixing())) return;
    const QvMEquip& spent = *materialEquip->master;
    // One question is certain, and a material that is both carried and precious brings it to
    // three, asked in this order.
    std::vector questions{Qv::format("要對「%s」\n加入「%s」\n進行追加合成嗎？", baseEquip->master->name,
                                     spent.fixedOption.getOptionText())};
    if (SmithyRules::isCarried(*materialEquip)) {
        questions.push_back(Qv::format("素材裝備「%s」\n在持有物中。\n\n確定要合成嗎？", spent.name));
    }
    if (SmithyRules::isPrecious(*materialEquip)) {
        questions.push_back(Qv::format("素材裝備「%s」\n稀有度高於3。\n\n確定要合成嗎？", spent.name));
    }
    confirmEach(questions);
}

// Each yes opens the next question with the remaining ones: three become two, then one, and the
// empty list sends the request. An answer other than yes therefore ends the chain with nothing
// spent.
void EquipMixLayer::confirmEach(const std::vector<std::string>& questions) {
    if (questions.empty()) {
        callapiMix();
        return;
    }
    confirm(questions.front(),
            [this, others = std::vector(questions.begin() + 1, questions.end())] { confirmEach(others); });
}

void EquipMixLayer::callapiMix() {
    const auto onMixed = [this](const QvOEquip* mixed) {
        // The name is copied because the result is shown only when the forging has ended.
        Forging::playOver(this, [this, name = mixed->master->name] { showResult(name); });
    };
    QvApiEquip::mix(baseEquip, materialEquip, jobOnPiece(onMixed));
}

void EquipMixLayer::showResult(const std::string& name) {
    QvAudio::playSound(Sound::Reward);
    notify(Qv::format("「%s」\n的合成成功了！", name));
    // The full refresh comes last; it forgets the base and the used-up material and renews the
    // rack.
    refresh(true);
}
