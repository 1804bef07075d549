#pragma once

#include <QString>
#include <vector>

class QListWidget;
class TCourt;
class TTournament;

// A court of a dialog's court check list: the tournament's courts in court order, captioned
// with their full names.
struct TCourtCheck {
  TCourt* Court = nullptr;
  QString Caption;
  bool Checked = false;
};

std::vector<TCourtCheck> SortedCourtChecks(const TTournament& tournament);
// The list shows the checks: its rows are made once, their ticks follow the checks.
void ShowCourtChecks(QListWidget& list, const std::vector<TCourtCheck>& checks);
