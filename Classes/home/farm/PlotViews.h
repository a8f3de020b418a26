#pragma once

#include "frame/QvCommon.h"

class QvMenuChild;
class QvOFarm;
class QvSprite;

/// How a plot is drawn: as a row of the list, and as a bed of the field.
namespace PlotViews {

QvMenuChild* makeRow(const QvOFarm& plot, int index);
/// The row that offers one more plot.
QvMenuChild* makeAddRow();
/// Brings a planted plot's row up to its remaining time.
void showTimeLeft(Node* row, const QvOFarm& plot);

/// Adds the bed at its place in the field, tagged with the index.
QvSprite* addBed(Node* field, QvOFarm& plot, int index);
/// Shows the plot's stage, when it has changed.
void showGrowth(QvSprite* bed, QvOFarm& plot);

}  // namespace PlotViews
