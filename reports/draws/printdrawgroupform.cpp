#include "reports/draws/printdrawgroupform.h"

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "reports/draws/qrgroups.h"
#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"

namespace {
const QString kDrawGroupStartTime = QStringLiteral("ShowDrawGroupStartTime");
const QString kDrawGroupCourt = QStringLiteral("ShowDrawGroupCourt");
const QString kDrawGroupExtra = QStringLiteral("DrawGroupExtra");
}  // namespace

TPrintDrawGroupForm::TPrintDrawGroupForm(TTournament& tournament, TTournamentSettingsAccess settings,
                                         IReportRunner& runner)
    : FTournament(tournament), FSettings(std::move(settings)), FRunner(runner) {}

void TPrintDrawGroupForm::Create() {
  namespace t = str::printdrawgroup;
  ExtraChoices = {LoadStr(t::None), LoadStr(t::Country), Program().MemberIDCaption, LoadStr(t::Club),
                  LoadStr(t::State)};
  ShowStartTime = FSettings.GetBool(kDrawGroupStartTime, true);
  ShowCourt = FSettings.GetBool(kDrawGroupCourt, true);
  const int32_t extra = FSettings.GetInteger(kDrawGroupExtra, 0);
  Extra = extra >= 0 && extra < ExtraChoices.size() ? extra : 0;
  EventRows.clear();
  for (TEvent* event : FTournament.Events())
    for (const TDraw* draw : event->Draws())
      if (draw->IsRoundRobin()) {
        EventRows.push_back({event, event->FullName(), true});
        break;
      }
  SelectedRow = -1;
}

void TPrintDrawGroupForm::CheckAll(bool checked) {
  for (TEventRow& row : EventRows)
    row.Checked = checked;
}

bool TPrintDrawGroupForm::Ok() {
  FSettings.SetBool(kDrawGroupStartTime, ShowStartTime);
  FSettings.SetBool(kDrawGroupCourt, ShowCourt);
  FSettings.SetInteger(kDrawGroupExtra, Extra);
  std::vector<TDraw*> draws;
  for (const TEventRow& row : EventRows)
    if (row.Checked)
      for (TDraw* draw : row.Event->Draws())
        if (draw->IsRoundRobin())
          draws.push_back(draw);
  if (SelectedRow < 0 && draws.empty())
    return false;
  TqrGroups report;
  ApplyCurrentPrinterToReport(report);
  report.Init(draws);
  report.ShowStartTime = ShowStartTime;
  report.ShowCourt = ShowCourt;
  report.ShowCountry = Extra == 1;
  report.ShowMemberID = Extra == 2;
  report.ShowClub = Extra == 3;
  report.ShowState = Extra == 4;
  report.SetNumLabels(Extra != 0 ? 3 : 4);
  FRunner.Run(report);
  return true;
}
