#pragma once

#include "controls/courtusage.h"

#include <QWidget>

class QComboBox;
class QTabBar;
class TCellControlView;
class TCourtUsageGraph;
class TTournament;

// The overview's court-usage sheet: the location box, the court-usage grid with its tabs
// "Used" and "Free", and the graph of the day and slot chosen in the grid.
class TCourtUsageSheet final : public QWidget {
  Q_OBJECT
 public:
  explicit TCourtUsageSheet(QWidget* parent = nullptr);
  ~TCourtUsageSheet() override;

  // Counts the tournament's courts again and refills the location box; none empties it.
  void Reload(TTournament* tournament);
  // "All", then every location with its number of courts.
  void FillLocationFilter();

  TCourtUsage& CourtUsage1() { return FCourtUsage; }
  TCourtUsageGraph* Graph() const { return CourtUsageGraph1; }
  QComboBox* LocationFilter() const { return cbLocationFilter; }
  QTabBar* Tabs() const { return TabSet3; }

 private:
  // The grid and the graph count the chosen location's courts ("All": every court).
  void LocationFilterChange();
  // The grid's chosen day and slot become the graph's.
  void CourtUsage1Change();

  TTournament* FTournament = nullptr;
  TCourtUsage FCourtUsage;
  QComboBox* cbLocationFilter = nullptr;
  TCellControlView* FGridView = nullptr;
  QTabBar* TabSet3 = nullptr;
  TCourtUsageGraph* CourtUsageGraph1 = nullptr;
};
