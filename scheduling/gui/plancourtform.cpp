#include "scheduling/gui/plancourtform.h"

#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/tournamentday.h"
#include "scheduling/courtplannerboard.h"
#include "storage/settingnames.h"
#include "storage/settings.h"

#include <QTime>

namespace {
QString PlannerTimeText(double dayFraction) {
  const int32_t minutes = int32_t(Round(dayFraction * 1440)) % 1440;
  return QStringLiteral("%1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The time of day of a text "hh:mm"; none when it is no time.
std::optional<double> PlannerTextTime(const QString& text) {
  const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("hh:mm"));
  if (!time.isValid())
    return std::nullopt;
  return (time.hour() * 60 + time.minute()) / 1440.0;
}
}  // namespace

TPlanCourtForm::TPlanCourtForm(TTournament& tournament, TSettings& settings)
    : FTournament(tournament), FSettings(settings) {
  namespace t = str::courtplanner;
  Planner.SetTournament(&tournament);
  Planner.OnChange = [this](TCustomKorvelGrid*) { CurrentChanged(); };
  Planner.OnDragOverMatch = [this](TMatch* match) { DraggedOver(match); };
  Planner.OnDropped = [this] { Dropped(); };
  LateFinish.Checked = true;
  LateFinish.Caption = QStringLiteral("Late Finish - Early Start");
  ShowFlags.Checked = true;
  ShowFlags.Caption = QStringLiteral("Show flags");
  LateAfter.Text = QStringLiteral("19:00");
  LateBefore.Text = QStringLiteral("10:00");
  SaveCourt.Add(LoadStr(t::SaveCourtsNo), pcsKeepCourts);
  SaveCourt.Add(LoadStr(t::SaveCourtsYes), pcsColumnCourts);
  SaveCourt.Add(LoadStr(t::ClearCourtSaveLocation), pcsColumnLocations);
  SaveCourt.ItemIndex = 1;
  for (TTournamentDay* day : tournament.TournamentDays())
    Days.AddObject(FormatDayDate(day->Date), day);
  MatchTitle.Text = LoadStr(t::NoMatch);
}

void TPlanCourtForm::LoadSettings() {
  RestTime.SetValue(FSettings.GetSettingInteger(setting::PlanCourtRestTime.Text(), 180));
  LateAfter.Text = PlannerTimeText(FSettings.GetSettingFloat(setting::LateAfter.Text(), 19 / 24.0));
  LateBefore.Text = PlannerTimeText(FSettings.GetSettingFloat(setting::LateBefore.Text(), 10 / 24.0));
  const int32_t dayId = FSettings.GetSettingInteger(setting::checkresttimeday.Text(), -1);
  TTournamentDay* day = FTournament.TournamentDays().ItemByID(dayId);
  if (!Days.SelectObject(day) && Days.Count() > 0)
    Days.ItemIndex = 0;
  Planner.SetRestTime(RestTime.Value());
  DayChanged();
}

void TPlanCourtForm::DayChanged() {
  Planner.SetTournamentDay(ChosenDay());
  RefreshConflicts();
  CurrentChanged();
}

void TPlanCourtForm::RestTimeChanged() {
  Planner.SetRestTime(RestTime.Value());
  RefreshConflicts();
}

void TPlanCourtForm::ShowFlagsChanged() {
  Planner.SetShowFlags(ShowFlags.Checked);
}

void TPlanCourtForm::RefreshConflicts() {
  ConflictRows.clear();
  if (TCourtPlannerBoard* board = Planner.Board())
    board->Validate(MatchValidations, LateFinish.Checked, LateAfter.Text, LateBefore.Text);
  for (const TMatchValidation* finding : MatchValidations) {
    TScheduleRow row = ScheduleRow(finding->Player, finding->Match);
    row.Comment = finding->Comment;
    ConflictRows.push_back(std::move(row));
  }
}

void TPlanCourtForm::CurrentChanged() {
  const TMatch* match = Planner.SelectedMatch();
  if (!match) {
    MatchTitle.Text = LoadStr(str::courtplanner::NoMatch);
    Team1.Text.clear();
    Team2.Text.clear();
    return;
  }
  MatchTitle.Text = (match->Draw() ? match->Draw()->DrawName() : QString()) + QLatin1Char(' ') +
                    match->RoundName + QLatin1Char(' ') + match->MatchNrStr();
  Team1.Text = match->Team1(false, false, true);
  Team2.Text = match->Team2(false, false, true);
}

void TPlanCourtForm::DraggedOver(TMatch* match) {
  if (!match) {
    DragTitle.Text.clear();
    DragTeam1.Text.clear();
    DragTeam2.Text.clear();
    return;
  }
  DragTitle.Text = (match->Draw() ? match->Draw()->DrawName() : QString()) + QLatin1Char(' ') +
                   match->RoundName + QLatin1Char(' ') + match->MatchNrStr();
  DragTeam1.Text = match->Team1(false, false, true);
  DragTeam2.Text = match->Team2(false, false, true);
}

void TPlanCourtForm::Dropped() {
  DraggedOver(nullptr);
  RefreshConflicts();
  CurrentChanged();
}

void TPlanCourtForm::ConflictActivated(int32_t index) {
  if (index >= 0 && index < MatchValidations.Count())
    Planner.SelectMatch(MatchValidations[index]->Match);
}

void TPlanCourtForm::Save() {
  TCourtPlannerBoard* board = Planner.Board();
  if (!board)
    return;
  TMatchList changed;
  board->SaveChanges(changed, int32_t(SaveCourt.SelectedCode(pcsKeepCourts)));
  SavePlannedMatches(FTournament, [&changed] {
    for (TMatch* match : changed)
      match->Save();
  });
}

void TPlanCourtForm::Undo() {
  Planner.Rebuild();
  RefreshConflicts();
  CurrentChanged();
}

void TPlanCourtForm::StoreSettings() {
  FSettings.SetSettingInteger(setting::PlanCourtRestTime.Text(), RestTime.Value());
  const TTournamentDay* day = ChosenDay();
  FSettings.SetSettingInteger(setting::checkresttimeday.Text(), day ? day->ID() : -1);
  FSettings.SetSettingBool(setting::CheckLateFinish.Text(), LateFinish.Checked);
  if (const std::optional<double> after = PlannerTextTime(LateAfter.Text))
    FSettings.SetSettingFloat(setting::LateAfter.Text(), *after);
  if (const std::optional<double> before = PlannerTextTime(LateBefore.Text))
    FSettings.SetSettingFloat(setting::LateBefore.Text(), *before);
}

bool TPlanCourtForm::Ok() {
  StoreSettings();
  if (!ChosenDay())
    return false;
  // Stored as "Save" stores, so a match moved to another column keeps that court.
  Save();
  return true;
}

void TPlanCourtForm::Cancel() {
  // The day's matches are those on the board, each with the time it had at the last build or
  // save; a match the board does not show was never moved.
  TCourtPlannerBoard* board = Planner.Board();
  if (!ChosenDay() || !board)
    return;
  for (int32_t row = 1; row < board->Rows(); ++row)
    for (int32_t col = 1; col < board->Columns(); ++col)
      if (TMatch* match = board->MatchAt(col, row))
        match->SetPlayTime(match->OrgPlayTime);
}
