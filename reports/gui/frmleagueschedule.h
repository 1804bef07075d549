#pragma once

#include "reports/draws/leaguescheduleform.h"

#include <QDialog>
#include <functional>

class TRowList;

// "League Schedule": the widgets of TLeagueScheduleForm.
class TfrmLeagueSchedule : public QDialog {
 public:
  TfrmLeagueSchedule(TTournament& tournament, IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);

  TLeagueScheduleForm& Form() { return FForm; }
  TRowList* List() const { return lvDraw; }

 private:
  void Refresh();
  void Guarded(const std::function<void()>& handler);

  IUserInterface& FUI;
  TLeagueScheduleForm FForm;
  TRowList* lvDraw = nullptr;
};
