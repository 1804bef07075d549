#pragma once

#include "reports/lists/printplayersform.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

// "Print Players": the widgets of TPrintPlayersForm. The opener fills the form's PlayerList
// with a copy of the chosen players before showing it.
class TfrmPrintPlayers : public QDialog {
 public:
  TfrmPrintPlayers(const TTournament& tournament, TConfiguration& config, IReportRunner& runner,
                   IUserInterface& ui, const TPlayerFieldSettings& settings, QWidget* parent = nullptr);

  TPrintPlayersForm& Form() { return FForm; }
  QTreeWidget* Fields() const { return lvFields; }

 protected:
  // Escape is the Close button; closing the window otherwise keeps the remembered choice.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Refresh();
  void ReadTicks();
  void Guarded(const std::function<void()>& handler);

  IUserInterface& FUI;
  TPrintPlayersForm FForm;
  QTreeWidget* lvFields = nullptr;
  QComboBox* cbOrder = nullptr;
  QPushButton* FClose = nullptr;
};
