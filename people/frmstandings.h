#pragma once

#include "people/standingsform.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class TTournament;

// "Adjust Standings": binds the standings form to the draw list, the standings and the tool
// buttons.
class TfrmStandings final : public QDialog {
  Q_OBJECT
 public:
  TfrmStandings(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);

  TStandingsForm& Form() { return FForm; }
  // Selects and shows the draw's row.
  void ShowDraw(const TDraw* draw);

  QTreeWidget* lvDraw = nullptr;
  QTreeWidget* lvStandings = nullptr;
  QPushButton* btnCalculate = nullptr;
  QPushButton* btnManual = nullptr;
  QPushButton* btnMoveUp = nullptr;
  QPushButton* btnMoveDown = nullptr;

 private:
  void ShowStandings(int32_t selectRow = -1);
  void ShowMode();
  void Moved(int32_t row);

  TStandingsForm FForm;
};
