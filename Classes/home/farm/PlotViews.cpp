/*
 * Builds the row and the bed of a plot, and updates both in place as its time runs down. A planted
 * plot's row carries a time label under a fixed tag, by which showTimeLeft finds it again. addBed
 * notes the drawn stage in the plot's `shownStage`, and showGrowth changes the frame only when the
 * stage differs from it.
 */
#include "home/farm/PlotViews.h"

#include <algorithm>

#include "data/master/QvMItem.h"
#include "data/owned/QvOFarm.h"
#include "data/store/QvDMaster.h"
#include "frame/QvKit.h"

namespace {

constexpr const char* kRowFrame = "100.015.40.png";
/// The plot that has a name and a sign of its own.
constexpr int kTeahousePlot = 1;
constexpr int kTimeLabelTag = 1;
constexpr int kBedsPerRow = 3;
constexpr int kFrontBedZ = 100;

void addName(Node* row, const QvOFarm& plot, int index) {
    const At place = At::center(-25, 6, 1);
    TextStyle style{.align = TextAlign::Right, .outline = {83, 60, 62}, .outlineWidth = 3};
    if (plot.plotId == kTeahousePlot) {
        style.color = {250, 207, 186};
        Qv::addLabel(row, "村長支援za田", 26, style, place);
    } else {
        Qv::addLabel(row, Qv::format("田地 %d 號", index + 1), 28, style, place);
    }
}

void addSeed(Node* row, const QvOFarm& plot) {
    const QvMItem* seed = QvDMaster::findItem(plot.seedItemId);
    // A seed without master data or icon leaves the picture out, but the time label is still
    // added.
    if (Sprite* icon = seed ? seed->createSprite() : nullptr) Qv::add(row, icon, At::center(60, 0, 0))->setScale(2);
    Qv::addLabel(row, "", 20, {.color = {60, 40, 42}}, At::center(50, -30), 1, kTimeLabelTag);
    PlotViews::showTimeLeft(row, plot);
}

std::string stageFrame(int stage) {
    // A stage outside the range draws the nearest one, so the name stays within the numbered
    // frames.
    return Qv::format("102.100.%d.png", std::clamp(stage, QvOFarm::kStageSown, QvOFarm::kStageRipe));
}

}  // namespace

QvMenuChild* PlotViews::makeRow(const QvOFarm& plot, int index) {
    QvMenuChild* row = Qv::makeButton(kRowFrame);
    addName(row, plot, index);
    if (plot.seedItemId > 0) addSeed(row, plot);
    return row;
}

QvMenuChild* PlotViews::makeAddRow() {
    QvMenuChild* row = Qv::makeButton(kRowFrame);
    row->setCascadeOpacity(false);
    row->setOpacity(100);
    Qv::addLabel(row, "追加田地", 22, {.color = {255, 240, 170}, .outline = {150, 100, 50}, .outlineWidth = 4},
                 At::center(20, 0));
    return row;
}

void PlotViews::showTimeLeft(Node* row, const QvOFarm& plot) {
    auto* label = row->getChildByTag<Label>(kTimeLabelTag);
    // The row of an empty plot has no such label and is left as it is.
    if (!label) return;
    if (plot.remainSeconds >= 1) {
        label->setText(Qv::format("距離收穫還有%s", Qv::toTimeString2(plot.remainSeconds, false)));
        return;
    }
    label->setText("可收穫！");
    label->setColor(Qv::getDefaultColor());
    label->setOutline({200, 60, 52}, 3);
    // The countdown stops at zero, so a row comes here once and the blinking is not started over.
    Qv::blink(label, 120, 0.6f, 255, 0.3f);
}

QvSprite* PlotViews::addBed(Node* field, QvOFarm& plot, int index) {
    const int row = index / kBedsPerRow;
    const int column = index % kBedsPerRow;
    // Lays the grid out as a diamond: index 4 is row 1, column 1, and lands at (0, 128), while
    // index 5 lands at (-128, 192). Neighbours in the next row or column stand higher and have
    // greater indexes, so the falling z-order draws them behind.
    const Vec2 place(128 * (row - column), 64 * (row + column));
    QvSprite* bed = Qv::add(field, QvSprite::createOrBlank("102/100"), At::point(place), kFrontBedZ - index, index);
    bed->setScale(2);
    bed->setAnchorPoint({0.5f, 0});
    if (plot.growSeconds > 0) {
        plot.shownStage = plot.getStatus();
        // The sign is drawn only at the sown stage; later stages use the common frames, also in
        // showGrowth.
        const bool hasSign = plot.plotId == kTeahousePlot && plot.shownStage == QvOFarm::kStageSown;
        bed->showFrameName(hasSign ? "102.100.1_1.png" : stageFrame(plot.shownStage));
    }
    return bed;
}

void PlotViews::showGrowth(QvSprite* bed, QvOFarm& plot) {
    const int stage = plot.getStatus();
    // Stores the new stage and compares the old one in a single step.
    if (std::exchange(plot.shownStage, stage) != stage) bed->showFrameName(stageFrame(stage));
}
