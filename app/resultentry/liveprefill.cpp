#include "app/resultentry/liveprefill.h"

#include "controls/livescorecourts.h"
#include "results/matchpropertiesform.h"

#include <algorithm>

namespace {
TLivePrefill::TRow Row(int32_t team1, int32_t team2, bool reversed) {
  TLivePrefill::TRow row;
  row.Games1 = reversed ? team2 : team1;
  row.Games2 = reversed ? team1 : team2;
  return row;
}
}  // namespace

TLivePrefill LivePrefill(const TFinishedLiveMatch& live, bool tennis, bool reversed) {
  TLivePrefill prefill;
  if (tennis) {
    for (size_t k = 0; k < live.Sets.size() && k < prefill.Rows.size(); ++k) {
      const TLiveSet& set = live.Sets[k];
      if (set.Games.empty())
        continue;
      const TLiveGame& last = set.Games.back();
      TLivePrefill::TRow row = Row(last.Team1Points, last.Team2Points, reversed);
      const bool tieBreakSet = (row.Games1 == 6 && row.Games2 == 7) || (row.Games1 == 7 && row.Games2 == 6);
      if (tieBreakSet && !last.Points.empty()) {
        const TLivePointScore& point = last.Points.back();
        if (point.Team1Score != point.Team2Score)
          row.TieBreak = std::min(point.Team1Score, point.Team2Score);
      }
      prefill.Rows[k] = row;
    }
  } else if (!live.Sets.empty()) {
    const TLiveSet& set = live.Sets.front();
    for (size_t k = 0; k < set.Games.size() && k < prefill.Rows.size(); ++k) {
      const TLiveGame& game = set.Games[k];
      if (game.Points.empty())
        continue;
      prefill.Rows[k] = Row(game.Points.back().Team1Score, game.Points.back().Team2Score, reversed);
    }
  }
  prefill.WinnerButton = live.Winner;
  if (reversed && (live.Winner == 1 || live.Winner == 2))
    prefill.WinnerButton = 3 - live.Winner;
  prefill.Duration = live.Duration;
  prefill.Shuttles = live.ShuttlesUsed;
  prefill.ScoreStatus = live.WinnerScoreStatus;
  return prefill;
}

void ApplyLivePrefill(const TLivePrefill& prefill, TMatchPropertiesForm& form) {
  for (size_t k = 0; k < prefill.Rows.size(); ++k) {
    const std::optional<TLivePrefill::TRow>& row = prefill.Rows[k];
    if (!row)
      continue;
    const int32_t set = int32_t(k) + 1;
    form.ScoreBox.Score.Set(set, 1, row->Games1);
    form.ScoreBox.Score.Set(set, 2, row->Games2);
    if (row->TieBreak)
      form.ScoreBox.Score.Set(set, 3, *row->TieBreak);
  }
  if (prefill.WinnerButton >= 1 && prefill.WinnerButton <= 3)
    form.WinnerClicked(prefill.WinnerButton);
  form.Duration.SetValue(prefill.Duration);
  form.Shuttles.SetValue(prefill.Shuttles);
  form.ScoreStatus.SelectCode(prefill.ScoreStatus);
  form.ScoreBox.ScoreStatus = form.SelectedScoreStatus();
}
