#include "setup/copydaysform.h"

#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"

TCopyDaysForm::TCopyDaysForm(TTournament& tournament) {
  for (TTournamentDay* day : tournament.TournamentDays())
    Days.push_back({day, day->AsString(), true});
}

void TCopyDaysForm::SetDay(TTournamentDay* day) {
  Source = -1;
  for (size_t i = 0; i < Days.size(); ++i)
    if (Days[i].Day == day)
      Source = int32_t(i);
}

void TCopyDaysForm::All() {
  for (TDayItem& item : Days)
    item.Checked = true;
}

void TCopyDaysForm::None() {
  for (TDayItem& item : Days)
    item.Checked = false;
}

TCopyDaysResult TCopyDaysForm::Result() const {
  TCopyDaysResult result;
  if (CanClose())
    result.Source = Days[size_t(Source)].Day;
  for (const TDayItem& item : Days)
    if (item.Checked)
      result.Targets.push_back(item.Day);
  return result;
}
