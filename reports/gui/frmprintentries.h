#pragma once

#include "reports/lists/printentriesform.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;
class TRowList;

// "Print Entries": the widgets of TPrintEntriesForm.
class TfrmPrintEntries : public QDialog {
 public:
  TfrmPrintEntries(TTournament& tournament, TConfiguration& config, IReportRunner& runner, IUserInterface& ui,
                   const TEntryFieldSettings& settings, QWidget* parent = nullptr);

  TPrintEntriesForm& Form() { return FForm; }
  TRowList* Events() const { return lvEvent; }
  TRowList* Fields() const { return lvFields; }
  // Selects the event's first stage row (the roster's "Print...").
  void SetEvent(const TEvent* event);

 protected:
  // Escape is the Close button; closing the window otherwise keeps the remembered choice.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Refresh();
  void Guarded(const std::function<void()>& handler);

  IUserInterface& FUI;
  TPrintEntriesForm FForm;
  TRowList* lvEvent = nullptr;
  TRowList* lvFields = nullptr;
  QComboBox* cbOrder = nullptr;
  QPushButton* FClose = nullptr;
};
