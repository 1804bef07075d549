#include "scheduling/gui/selectroundmatchesform.h"

#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"

#include <algorithm>

void TSelectRoundMatchesForm::SetMatches(const TMatchList& AllMatches, const TMatchList& SelectedMatches) {
  BeginUpdate();
  MatchList.Clear();
  Matches.clear();
  DrawList.clear();
  for (TMatch* match : AllMatches) {
    MatchList.Add(match);
    TDraw* draw = match->Draw();
    Matches.push_back({match, draw ? draw->DrawName() : QString(), match->Team1(false, false, true),
                       match->Team2(false, false, true), false});
    if (draw && std::find(DrawList.begin(), DrawList.end(), draw) == DrawList.end())
      DrawList.push_back(draw);
  }
  Draws.clear();
  DrawsVisible = DrawList.size() >= 2;
  if (DrawsVisible)
    for (TDraw* draw : DrawList)
      Draws.push_back({draw, draw->DrawName(), true});
  for (TMatchRow& row : Matches)
    if (SelectedMatches.Contains(row.Match))
      row.Checked = true;
  Changed();
  EndUpdate();
}

void TSelectRoundMatchesForm::CheckMatch(int32_t index, bool checked) {
  if (index < 0 || index >= int32_t(Matches.size()))
    return;
  Matches[size_t(index)].Checked = checked;
  Changed();
}

void TSelectRoundMatchesForm::CheckDraw(int32_t index, bool checked) {
  if (index < 0 || index >= int32_t(Draws.size()))
    return;
  BeginUpdate();
  Draws[size_t(index)].Checked = checked;
  for (TMatchRow& row : Matches)
    if (row.Match->Draw() == Draws[size_t(index)].Draw)
      row.Checked = checked;
  Changed();
  EndUpdate();
}

void TSelectRoundMatchesForm::TopHalf() {
  BeginUpdate();
  const int32_t half = int32_t(Matches.size()) / 2;
  for (int32_t i = 0; i < int32_t(Matches.size()); ++i)
    Matches[size_t(i)].Checked = i < half;
  Changed();
  EndUpdate();
}

void TSelectRoundMatchesForm::BottomHalf() {
  BeginUpdate();
  const int32_t half = int32_t(Matches.size()) / 2;
  for (int32_t i = 0; i < int32_t(Matches.size()); ++i)
    Matches[size_t(i)].Checked = i >= half;
  Changed();
  EndUpdate();
}

void TSelectRoundMatchesForm::CheckAll(bool checked) {
  BeginUpdate();
  for (TDrawRow& row : Draws)
    row.Checked = checked;
  for (TMatchRow& row : Matches)
    row.Checked = checked;
  Changed();
  EndUpdate();
}

void TSelectRoundMatchesForm::Ok() {
  SelectedMatchList.Clear();
  for (const TMatchRow& row : Matches)
    if (row.Checked)
      SelectedMatchList.Add(row.Match);
}

int32_t TSelectRoundMatchesForm::CheckedCount() const {
  return int32_t(std::count_if(Matches.begin(), Matches.end(), [](const TMatchRow& row) { return row.Checked; }));
}

void TSelectRoundMatchesForm::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0)
    Changed();
}

void TSelectRoundMatchesForm::Changed() {
  if (FUpdateCount > 0)
    return;
  namespace t = str::selectroundmatches;
  Caption = LoadStr(t::Caption) + FillPlaceholders(LoadStr(t::Count), {QString::number(CheckedCount()),
                                                                       QString::number(int32_t(Matches.size()))});
  if (OnChange)
    OnChange();
}

TSelectCourtsForm::TSelectCourtsForm(TTournament& tournament) : FTournament(tournament) {
  Caption = FillPlaceholders(LoadStr(str::selectroundmatches::SelectCourts), {Program().CourtsTerm});
}

void TSelectCourtsForm::Show() {
  Rows.clear();
  for (TCourt* court : FTournament.Courts())
    Rows.push_back({court, court->FullName(), CourtList.Contains(court)});
}

void TSelectCourtsForm::Ok() {
  CourtList.Clear();
  for (const TCourtRow& row : Rows)
    if (row.Checked)
      CourtList.Add(row.Court);
}
