#include "scheduling/gui/planlimits.h"

#include "controls/formfields.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

void LoadPlanLimits(const TTournament& tournament, const TPlanLimitFields& fields) {
  if (tournament.RememberMaxMatches) {
    fields.PerDay.SetValue(tournament.MaxMatchesPerDay);
    fields.PerEvent.SetValue(tournament.MaxMatchesPerEventPerDay);
    fields.Singles.SetValue(tournament.MaxSinglesPerDay);
    fields.Period.SelectCode(tournament.EventMaxMatchesPeriod);
    return;
  }
  const TProgramContext& program = Program();
  fields.PerDay.SetValue(program.DefaultMaxMatchesPerDay);
  fields.PerEvent.SetValue(program.DefaultMaxMatchesPerEventPerDay);
  fields.Singles.SetValue(program.DefaultMaxSinglesPerDay);
  fields.Period.ItemIndex = 0;
}

void StorePlanLimits(TTournament& tournament, TSettings& settings, const TPlanLimitFields& fields) {
  if (!tournament.RememberMaxMatches)
    return;
  tournament.MaxMatchesPerDay = fields.PerDay.Value();
  tournament.MaxMatchesPerEventPerDay = fields.PerEvent.Value();
  tournament.EventMaxMatchesPeriod = int32_t(fields.Period.SelectedCode(-1));
  tournament.MaxSinglesPerDay = fields.Singles.Value();
  settings.SetSettingInteger(setting::MaxMatchesPerDay.Text(), tournament.MaxMatchesPerDay);
  settings.SetSettingInteger(setting::MaxMatchesPerEvent.Text(), tournament.MaxMatchesPerEventPerDay);
  settings.SetSettingInteger(setting::EventMaxMatchesPeriod.Text(), tournament.EventMaxMatchesPeriod);
  settings.SetSettingInteger(setting::MaxSinglesPerDay.Text(), tournament.MaxSinglesPerDay);
}
