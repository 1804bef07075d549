#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "setup/tournamentpropertiesform.h"
#include "storage/dm.h"
#include "storage/settings.h"

void TTournamentPropertiesForm::LoadDays() {
  FDays.LoadDays();
}

void TTournamentPropertiesForm::LoadTimes() {
  FDays.LoadTimes();
  TimesPerDay.SetValue(FDays.TimesPerDay());
  FDays.SetTimesPerDay(TimesPerDay.Value());
}

void TTournamentPropertiesForm::TimesPerDayChanged() {
  FDays.SetTimesPerDay(TimesPerDay.Value());
}

void TTournamentPropertiesForm::AddDayClicked() {
  if (AddDay.Enabled)
    FDays.AddDay();
}

void TTournamentPropertiesForm::DeleteDayClicked() {
  if (DeleteDay.Enabled)
    FDays.DeleteDay();
}

void TTournamentPropertiesForm::OneDayClicked() {
  FDays.OneDay(FDialogs, TimesPerDay.Max);
}

void TTournamentPropertiesForm::AllDaysClicked() {
  FDays.AllDays(FDialogs, TimesPerDay.Max);
}

void TTournamentPropertiesForm::CopyClicked() {
  if (!FDays.Copy(FDialogs))
    ShowPage(ppDays);
}

bool TTournamentPropertiesForm::TimeCellLeft(int32_t column, int32_t row) {
  return FDays.CheckCell(column, row);
}

bool TTournamentPropertiesForm::DayAvailabilityDefault() const {
  return OrganizationProfile().DayAvailabilityDefault;
}

void TTournamentPropertiesForm::SaveDays() {
  FDays.SaveDays(DayAvailabilityDefault());
  // The previous-week date exists only where its field is shown (organizations 1 and 104).
  if (PreviousWeek.Visible && PreviousWeekDate < EncodeDate(2000, 1, 1) &&
      !FTournament.TournamentDays().IsEmpty()) {
    ApplyPreviousWeekDefault();
    FDM.Settings().SetSettingFloat(QStringLiteral("PreviousWeekDate"), PreviousWeekDate);
  }
}
