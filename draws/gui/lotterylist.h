#pragma once

#include "draws/drawwizardsteps.h"

#include <QStringList>
#include <vector>

class QTreeWidget;
class QWidget;

// The lottery list of the draw wizards: bold draw headers, indented positions, and the lines
// under even lines and section ends.
QTreeWidget* NewLotteryList(QWidget* parent, const QStringList& headers, const std::vector<int>& widths);
void FillLotteryList(QTreeWidget* list, const std::vector<TLotteryRow>& rows);
