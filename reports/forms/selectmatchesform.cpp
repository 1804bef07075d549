#include "reports/forms/selectmatchesform.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "reports/forms/matchdayfilter.h"
#include "reports/forms/matchdayprintform.h"
#include "reports/forms/qrmatchcards.h"

#include <algorithm>

TSelectMatchesForm::TSelectMatchesForm(const TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {
  Order.Add(LoadStr(str::matchdayprint::Time), mcoTime);
  Order.Add(LoadStr(str::selectmatches::Event), mcoEvent);
  Order.Add(LoadStr(str::selectmatches::Location), mcoLocation);
  Order.Add(Program().CourtTerm, mcoCourt);
  Order.ItemIndex = 0;
  UpdateNewPageCaption(mcoTime);
  NewPageBox.Checked = true;
  Locations.push_back({LoadStr(str::selectmatches::None), nullptr, true});
  for (const TLocation* location : tournament.Locations())
    Locations.push_back({location->Name, location, true});
  std::stable_sort(Locations.begin(), Locations.end(), [](const TTickRow& a, const TTickRow& b) {
    return a.Caption.compare(b.Caption, Qt::CaseInsensitive) < 0;
  });
  for (const TEvent* event : tournament.Events())
    Events.push_back({event->Name, event, true});
  for (const TTournamentDay* day : tournament.TournamentDays())
    Days.push_back({FormatDayDate(day->Date), day, false});
  Time1.Text = QStringLiteral("08:00");
  Time2.Text = QStringLiteral("23:59");
  RefreshMatchList();
}

void TSelectMatchesForm::UpdateNewPageCaption(int32_t order) {
  const TStringEntry* word = nullptr;
  switch (order) {
    case mcoLocation:
      word = &str::selectmatches::Location;
      break;
    case mcoEvent:
      word = &str::selectmatches::Event;
      break;
    case mcoCourt:
      break;
    default:
      word = &str::selectmatches::Day;
      break;
  }
  NewPageBox.Caption =
      LoadStr(str::selectmatches::NewPageFor) + u' ' + (word ? LoadStr(*word) : Program().CourtTerm);
}

TApplyResult TSelectMatchesForm::RefreshMatchList() {
  TBusyCursor busy(FUI);
  MatchList.Clear();
  TApplyResult result = TApplyResult::Success();
  TMatchDayFilter filter;
  for (TTimeOfDayField* field : {&Time1, &Time2}) {
    const auto time = field->Time();
    if (!time) {
      result = TApplyResult::Failure(LoadStr(str::matchdayprint::NotAValidTime), field);
      break;
    }
    (field == &Time1 ? filter.StartTime : filter.EndTime) = *time;
  }
  if (result) {
    filter.SkipCompleted = !IncludeFinishedMatches;
    for (const TTickRow& row : Locations)
      if (!row.Checked)
        filter.LocationsOut.insert(static_cast<const TLocation*>(row.Object));
    for (const TTickRow& row : Events)
      if (!row.Checked)
        filter.EventsOut.insert(static_cast<const TEvent*>(row.Object));
    std::vector<const TTournamentDay*> days;
    for (const TTickRow& row : Days)
      if (row.Checked)
        days.push_back(static_cast<const TTournamentDay*>(row.Object));
    filter.Collect(FTournament, days, MatchList);
  }
  Count.Text = QString::number(MatchList.Count());
  OkButton.Enabled = MatchList.Count() > 0;
  return result;
}

TApplyResult TSelectMatchesForm::CheckRow(std::vector<TTickRow>& rows, int32_t row, bool checked) {
  if (row < 0 || row >= int32_t(rows.size()) || rows[size_t(row)].Checked == checked)
    return TApplyResult::Success();
  rows[size_t(row)].Checked = checked;
  return RefreshMatchList();
}

TApplyResult TSelectMatchesForm::CheckAll(std::vector<TTickRow>& rows, bool checked) {
  for (TTickRow& row : rows)
    row.Checked = checked;
  return RefreshMatchList();
}

TApplyResult TSelectMatchesForm::TimeChanged(TTimeOfDayField& field) {
  const bool valid = field.Time().has_value();
  (&field == &Time1 ? Time1Invalid : Time2Invalid) = !valid;
  return valid ? RefreshMatchList() : TApplyResult::Success();
}

void TSelectMatchesForm::OrderChanged() {
  SortOrder = int32_t(Order.SelectedCode(mcoTime));
  UpdateNewPageCaption(SortOrder);
}

void TSelectMatchesForm::SortByOrder(TMatchList& list, int32_t order) {
  switch (order) {
    case mcoLocation:
      list.SortLocation();
      break;
    case mcoEvent:
      list.SortEventDrawTime();
      break;
    case mcoCourt:
      list.SortCourt();
      break;
    default:
      list.SortTimeMatchOrder();
      break;
  }
}

bool TSelectMatchesForm::Ok() {
  if (MatchList.IsEmpty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::selectmatches::NoMatches));
    return false;
  }
  NewPage = NewPageBox.Checked;
  SortOrder = int32_t(Order.SelectedCode(mcoTime));
  SortByOrder(MatchList, SortOrder);
  return true;
}
