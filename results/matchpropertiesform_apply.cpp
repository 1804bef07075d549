// OK and Apply of the match dialog: the result check and its questions, then storing the
// dialog into the match and moving the winner on.
#include "results/matchpropertiesform.h"

#include "controls/livescorecourts.h"
#include "foundation/clock.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"

TMatchApplyOutcome TMatchPropertiesForm::Ok() {
  // A match still waiting for a player (from a group or an earlier round) cannot be won: its
  // winner would move no one on, and the real players would later find the match decided.
  if (WinnerChoice != 0 && WinnerChoice != StartWinner && (!Entry1 || !Entry2)) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::matchdialog::PlayersNotKnown));
    return TMatchApplyOutcome::Refused;
  }
  switch (ScoreBox.CheckWinner()) {
    case cwContradiction:
      FUI.ShowMessage(TMessageKind::Error, ScoreBox.ErrorString);
      return TMatchApplyOutcome::Refused;
    case cwDoubtful:
      if (FTournament.PointsType != 2 &&
          !FUI.AskYesNo(TMessageKind::Warning,
                        ScoreBox.ErrorString + QLatin1Char('\r') + LoadStr(str::matchdialog::ClickYesToSave)))
        return TMatchApplyOutcome::KeptOpen;
      break;
    default:
      break;
  }
  Apply();
  return TMatchApplyOutcome::Applied;
}

void TMatchPropertiesForm::ApplyPresence() {
  int32_t status = 0;
  for (int32_t row = 1; row <= 4; ++row) {
    const TMatchPlayerRow& r = Rows[size_t(row - 1)];
    const int32_t bit = 1 << (MatchPlayerOfRow(row) - 1);
    if (r.Present.Checked)
      status |= bit;
    if (r.Warned.Checked)
      status |= bit << 4;
  }
  for (TMatchPlayerRow& r : Rows) {
    if (!r.Player)
      continue;
    FMatch->SetPlayerWarned(r.Player, r.Warned.Checked);
    if (r.FirstCheckIn.Checked != r.Player->FirstCheckIn) {
      r.Player->FirstCheckIn = r.FirstCheckIn.Checked;
      r.Player->Save();
    }
  }
  FMatch->Status = status;
  if (FTournament.CheckInType == 1)
    for (TMatchPlayerRow& r : Rows)
      if (r.Player) {
        r.Player->CheckedIn = r.Present.Checked;
        r.Player->Save();
      }
}

void TMatchPropertiesForm::Apply() {
  TMatch* m = FMatch;
  const bool reversed = Reversed();
  const TDateTime now = FClock.Now();
  // 1. Court and officials.
  m->SetCourt(Court.SelectedObject<TCourt>());
  m->SetOfficial1(Umpire.SelectedObject<TOfficial>());
  m->SetOfficial2(ServiceJudge.SelectedObject<TOfficial>());
  // 2-4. Score, winner, status, forwarding and format.
  for (int32_t set = 1; set <= TScore::NumSets; ++set) {
    const int32_t a = ScoreBox.Score.Side1(set), b = ScoreBox.Score.Side2(set);
    m->SetScores(set, 1, reversed ? b : a);
    m->SetScores(set, 2, reversed ? a : b);
    m->SetScores(set, 3, ScoreBox.Score.TieBreak(set));
  }
  m->SetWinner(reversed ? SwapSides(WinnerChoice) : WinnerChoice);
  m->SetScoreStatus(SelectedScoreStatus());
  m->ForwardLoser = ForwardLoser.Checked;
  m->SetScoringFormat(ScoringFormat.SelectedObject<TScoringFormat>());
  // 5-6. Presence, warnings, first check-in.
  ApplyPresence();
  // 7-8. Duration, shuttles, highlight, note.
  m->SetDuration(m->Winner() != 0 ? Duration.Value() : 0);
  m->Shuttles = Shuttles.Value();
  if (Highlight.Visible)
    m->Highlight = Highlight.HasSelection() ? int32_t(Highlight.SelectedCode()) : -1;
  m->Note = Note.Text;
  if (MatchMemoChanged)
    m->NoteTimeStamp = now;
  // 9. The first winner stamps the end and the players' last time on court.
  if (StartWinner == 0 && !FEndStamped && m->Winner() != 0) {
    FEndStamped = true;
    m->EndTime = now;
    for (TMatchPlayerRow& r : Rows)
      if (r.Player) {
        r.Player->LastTimeOnCourt = now;
        r.Player->Save();
      }
  }
  // 10-11. Override reason; the winner moves on and the result is stored.
  m->ResultOverride = ResultOverride.HasSelection() ? int32_t(ResultOverride.SelectedCode()) : -1;
  m->ProcessWinner();
  // 12. Tennis reorders the time slot by presence.
  if (FTournament.Sport() == sportTennis) {
    if (m->IsComplete())
      m->MoveCompleteMatch();
    else
      m->MoveIncompleteMatch();
  }
  // 13. Discounts.
  for (TMatchPlayerRow& r : Rows)
    if (r.Player) {
      const Currency discount = TypedDiscount(r);
      if (discount != r.Player->Discount) {
        r.Player->Discount = discount;
        r.Player->Save();
      }
    }
  // 14. The order of play that the winner goes to.
  if (TMatch* next = m->WinnerTo(); next && !next->OrderOfPlayItems().IsEmpty() && FServices.OrderOfPlay)
    FServices.OrderOfPlay->CheckConflicts(next->OrderOfPlayItems().First());
  // 15. A decided match leaves its court.
  if (m->Winner() != 0 && m->Court()) {
    if (FServices.CourtOverviewChanged)
      FServices.CourtOverviewChanged();
    ClearLiveCourt();
  }
}

void TMatchPropertiesForm::ClearLiveCourt() {
  if (!FServices.LiveScores)
    return;
  // The reply comes after the dialog may be gone: it holds only the user interface.
  IUserInterface* ui = &FUI;
  FServices.LiveScores->ClearCourtOfMatch(FMatch->Court()->ID(), FMatch->ID(), [ui](bool sent) {
    if (!sent)
      ui->ShowMessage(TMessageKind::Error, LoadStr(str::matchdialog::LiveClearCourtFailed));
  });
}
