#pragma once

#include "controls/formfields.h"
#include "scheduling/gui/frmschedulelist.h"
#include "scheduling/schedulevalidation.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

// "Schedule Validation": the findings of one tournament day grouped by rule on the "List"
// page, the rules' switches and limits on the "Settings" page. The checks run when the list
// opens, when the day changes and when the list page is shown again; the settings are the
// tournament's and are kept whichever way the dialog closes. A time that does not read as
// hh:mm counts as 20:00 (finish after) or 10:00 (start before) and is not kept.
class TfrmScheduleValidation : public TfrmScheduleList {
  Q_OBJECT
 public:
  TfrmScheduleValidation(TTournament& tournament, IUserInterface& ui, const TScheduleListServices& services,
                         QWidget* parent = nullptr);

  TScheduleValidation& Validation() { return FValidation; }
  QTabWidget* Pages() const { return FPages; }
  QLineEdit* FinishAfter() const { return edtLateAfter; }
  QLineEdit* StartBefore() const { return edtLateBefore; }
  void done(int result) override;

 protected:
  std::vector<TListRow> Calculate() override;
  QString PrintTitle() const override;
  std::vector<int32_t> Groups() const override { return FValidation.Groups(); }
  QString GroupHeader(int32_t reason) const override { return TScheduleValidation::GroupHeader(reason); }
  void DayChanged() override;

 private:
  QWidget* BuildSettingsPage();
  // The settings page's values into the checks' settings; unreadable times as the fallback.
  void ReadSettingsPage(int32_t lateAfterFallback, int32_t lateBeforeFallback);

  TScheduleValidation FValidation;
  QTabWidget* FPages = nullptr;
  QLineEdit* edtLateAfter = nullptr;
  QLineEdit* edtLateBefore = nullptr;
  TTimeField FLateAfter, FLateBefore;
  int32_t FStoredLateAfter = 0, FStoredLateBefore = 0;
  std::vector<std::pair<QCheckBox*, bool TScheduleValidationSettings::*>> FChecks;
  std::vector<std::pair<QSpinBox*, int32_t TScheduleValidationSettings::*>> FSpins;
};
