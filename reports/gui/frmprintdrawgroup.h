#pragma once

#include "reports/draws/printdrawgroupform.h"

#include <QDialog>

class IUserInterface;
class QCheckBox;
class QComboBox;
class TKorvelListview;
class TLVSearchEdit;

// "Print Draw Group": the widgets of TPrintDrawGroupForm.
class TfrmPrintDrawGroup : public QDialog {
 public:
  TfrmPrintDrawGroup(TTournament& tournament, TTournamentSettingsAccess settings, IReportRunner& runner,
                     IUserInterface& ui, QWidget* parent = nullptr);

  TPrintDrawGroupForm& Form() { return FForm; }
  TKorvelListview* List() const { return lvEvent; }

 private:
  void ReadList();
  void TryOk();

  IUserInterface& FUI;
  TPrintDrawGroupForm FForm;
  TKorvelListview* lvEvent = nullptr;
  TLVSearchEdit* edtSearch = nullptr;
  QCheckBox *chkShowCourt = nullptr, *chkShowStartTime = nullptr;
  QComboBox* cbPlayerExtra = nullptr;
};
