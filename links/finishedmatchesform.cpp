#include "links/finishedmatchesform.h"

#include "controls/livescorecourts.h"
#include "foundation/userinterface.h"
#include "links/jxlivescore.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"

TFinishedMatchesForm::TFinishedMatchesForm(TTournament& tournament, TJXLivescore& link, IUserInterface& ui)
    : FTournament(tournament), FLink(link), FUI(ui) {}

void TFinishedMatchesForm::Refresh() {
  Rows.clear();
  const livescore::TMatches& copies = FLink.FinishedMatches();
  for (int i = 0; i < copies.Count(); ++i) {
    const livescore::TMatch* copy = copies.GetItem(i);
    const TMatch* match = FTournament.Matches().ItemByID(copy->ID);
    if (!match)
      continue;
    TFinishedMatchRow row;
    row.MatchID = copy->ID;
    row.Court = match->Court() ? match->Court()->Name : QString();
    row.Draw = match->Draw() ? match->Draw()->DrawName() : QString();
    row.Players[0] = copy->Team1Player1;
    row.Players[1] = copy->Team1Player2;
    row.Players[2] = copy->Team2Player1;
    row.Players[3] = copy->Team2Player2;
    row.Sets = copy->Sets().AsString(FTournament.Sport());
    Rows.push_back(row);
  }
}

void TFinishedMatchesForm::ProcessScore() {
  if (TV)
    TV->BeginLiveTVUpdate();
  try {
    livescore::TMatches& copies = FLink.FinishedMatches();
    for (int r = int(Rows.size()) - 1; r >= 0; --r) {
      const TFinishedMatchRow& row = Rows[size_t(r)];
      TMatch* match = FTournament.Matches().ItemByID(row.MatchID);
      if (!row.Ticked || !match)
        continue;
      if (match->Winner() != 0 &&
          !FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::finishedmatches::AlreadyWinner)))
        continue;
      const int index = copies.LastIndexOf(row.MatchID);
      if (index < 0)
        continue;
      ApplyFinishedMatch(*copies.GetItem(index), *match);
      Rows.erase(Rows.begin() + r);
      copies.Delete(index);
    }
  } catch (...) {
    if (TV)
      TV->EndLiveTVUpdate();
    throw;
  }
  if (TV) {
    TV->EndLiveTVUpdate();
    TV->SendTournamentTVUpdate();
  }
  FUI.ProcessEvents();
}

void TFinishedMatchesForm::ApplyFinishedMatch(const livescore::TMatch& copy, TMatch& match) {
  if (const livescore::TSet* set = copy.Sets().First()) {
    int32_t n = 0;
    for (const auto& game : set->Games()) {
      ++n;
      if (n > 7)
        break;  // the match holds seven sets
      if (const livescore::TScore* last = game->LastScore()) {
        match.SetScores(n, 1, last->Team1Score);
        match.SetScores(n, 2, last->Team2Score);
      }
    }
  }
  match.SetWinner(copy.Winner);
  match.SetScoreStatus(copy.WinnerScoreStatus);
  match.SetDuration(copy.Duration);
  match.ProcessWinner();
  if (match.Winner() != 0 && MatchOffCourt)
    MatchOffCourt(&match);
}
