#pragma once

#include "reports/lists/printstatusform.h"

#include <QDialog>

class IUserInterface;
class QTreeWidget;

// "Print": the status list of TPrintStatusForm with a tick per status. OK prints the list of
// the ticked statuses and closes; Cancel closes.
class TfrmPrintStatus : public QDialog {
 public:
  TfrmPrintStatus(TStatusListKind kind, TTournament& tournament, IReportRunner& runner, IUserInterface& ui,
                  QWidget* parent = nullptr);

  TPrintStatusForm& Form() { return FForm; }
  QTreeWidget* StatusList() const { return FList; }

 private:
  IUserInterface& FUI;
  TPrintStatusForm FForm;
  QTreeWidget* FList = nullptr;
};

// "Match Status..." and "Entry Status...".
class TfrmPrintWalkovers : public TfrmPrintStatus {
 public:
  TfrmPrintWalkovers(TTournament& tournament, IReportRunner& runner, IUserInterface& ui,
                     QWidget* parent = nullptr)
      : TfrmPrintStatus(TStatusListKind::Walkovers, tournament, runner, ui, parent) {}
};
class TfrmPrintWithdrawn : public TfrmPrintStatus {
 public:
  TfrmPrintWithdrawn(TTournament& tournament, IReportRunner& runner, IUserInterface& ui,
                     QWidget* parent = nullptr)
      : TfrmPrintStatus(TStatusListKind::Withdrawn, tournament, runner, ui, parent) {}
};
