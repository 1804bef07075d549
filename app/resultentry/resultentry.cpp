#include "app/resultentry/resultentry.h"

#include "app/courts/courtdesk.h"
#include "app/resultentry/liveprefill.h"
#include "controls/livescorecourts.h"
#include "foundation/clock.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/money/withdrawal.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/courtavailability.h"
#include "model/vocabulary/vocabulary.h"

#include <optional>

namespace {
// Walkovers, retirements and defaults that the federation counts as urgent changes.
bool UrgentScoreStatus(int32_t status) {
  switch (status) {
    case 1:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 15:
      return true;
    default:
      return false;
  }
}

// The state of the match before the dialog, for what changed after it.
struct TOldState {
  int32_t ScoreStatus = 0;
  int32_t Winner = 0;
  QString Score;
  bool RoundCompleted = false;
  TCourt* Court = nullptr;
};
}  // namespace

TResultEntry::TResultEntry(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                           TCourtDesk& courts)
    : FTournament(tournament), FUI(ui), FClock(clock), FCourts(courts) {}

bool TResultEntry::Ask(const QString& question) const {
  return FUI.AskYesNo(TMessageKind::Confirmation, question);
}

void TResultEntry::DoMatchProperties(TMatch* match) {
  if (!match || match->ForwardBye() || !Dialogs.MatchProperties)
    return;
  std::optional<TLivePrefill> prefill;
  if (Live)
    if (const std::optional<TFinishedLiveMatch> live = Live->FinishedMatch(match->ID()))
      prefill = LivePrefill(*live, FTournament.Sport() == sportTennis, match->ReverseHomeAway);
  if (TV)
    TV->BeginLiveTVUpdate();
  TOldState old;
  old.ScoreStatus = match->ScoreStatus();
  old.Winner = match->Winner();
  old.Score = match->Score();
  old.RoundCompleted = match->Draw() && match->Draw()->IsRoundCompleted(match->RoundNr);
  old.Court = match->Court();
  match->CacheUpdate();
  try {
    if (Dialogs.MatchProperties(match, prefill ? &*prefill : nullptr))
      AfterResult(*match, old.ScoreStatus, old.Winner, old.RoundCompleted);
  } catch (...) {
    // The log lines and the refresh follow whatever the dialog did.
    FinishEntry(*match, old.Winner, old.Court);
    throw;
  }
  FinishEntry(*match, old.Winner, old.Court);
}

void TResultEntry::AfterResult(TMatch& match, int32_t oldScoreStatus, int32_t oldWinner,
                               bool roundCompletedBefore) {
  const bool winnerChanged = match.Winner() != oldWinner;
  CourtAndController(match, winnerChanged);
  if (Program().Edition == edRERUD)
    CountFederationChanges(match, oldScoreStatus, winnerChanged);
  if (IsOneOf(FTournament.Organization(), {28, 31, 39, 57}))
    OfferWithdrawals(match);
  if (!IsFederationEdition())
    ForwardQualifiers(match);
  const TDraw* draw = match.Draw();
  if (draw && (!IsOneOf(FTournament.Organization(), {28, 31, 39, 41, 57, 59, 85}) ||
               draw->DrawType == drawTypeRoundRobin))
    FinishedDrawAndNextMatch(match, winnerChanged);
  NextSwissRound(match, roundCompletedBefore);
}

void TResultEntry::FinishEntry(TMatch& match, int32_t oldWinner, TCourt* oldCourt) {
  if (match.Winner() != oldWinner) {
    Log(QStringLiteral("Match winner updated (old:%1)").arg(oldWinner) + match.LogInfo());
    if (FTournament.Courts().FindMatch(&match) != oldCourt)
      Log(oldCourt ? QStringLiteral("Court %1 free by match winner ").arg(oldCourt->Name) + match.LogInfo()
                   : QStringLiteral("Court free by match winner") + match.LogInfo());
  }
  InitIsPlaying(FTournament);
  if (RepaintScheduledList)
    RepaintScheduledList();
  if (TV) {
    TV->SendTournamentTVUpdate();
    TV->EndLiveTVUpdate();
  }
}

void TResultEntry::Log(const QString& line) const {
  if (WriteLog)
    WriteLog(line);
}

void TResultEntry::CourtAndController(TMatch& match, bool winnerChanged) {
  if (match.Winner() == 0) {
    UpdateLivescoreMatchInfo(&match);
    return;
  }
  FCourts.MatchOffCourt(&match);
  if (!Live)
    return;
  Live->RemoveFinishedMatch(match.ID());
  if (winnerChanged && match.ScoreStatus() == 1) {
    IUserInterface& ui = FUI;
    Live->SetMatchWalkover(-1, QStringLiteral("None"), match, [&ui](bool sent) {
      if (!sent)
        ui.ShowMessage(TMessageKind::Error, LoadStr(str::resultentry::WalkoverFailed));
    });
  }
}

void TResultEntry::CountFederationChanges(TMatch& match, int32_t oldScoreStatus, bool winnerChanged) {
  if (match.ScoreStatus() != oldScoreStatus && UrgentScoreStatus(match.ScoreStatus()))
    FTournament.UpdateStatus(21, &match);
  TMatch* next = match.WinnerTo();
  if (winnerChanged && next && DateOf(FTournament.PublishedUntil) >= DateOf(next->PlayTime()))
    FTournament.UpdateStatus(22, next);
}

void TResultEntry::OfferWithdrawals(TMatch& match) {
  const int32_t status = match.ScoreStatus();
  if (match.Winner() == 0 || !IsOneOf(status, {1, 2, 15}))
    return;
  const TEntry* loser = match.Winner() == 1 ? match.Entry2() : match.Winner() == 2 ? match.Entry1() : nullptr;
  TEvent* event = match.Draw() ? match.Draw()->Event() : nullptr;
  if (!loser)
    return;
  for (TPlayer* player : {loser->Player1(), loser->Player2()}) {
    if (!player)
      continue;
    TWithDrawal* withdrawal = FTournament.Withdrawals().ItemByPlayerEvent(player, event);
    if (!withdrawal) {
      const TStringEntry& question =
          status == 1 ? str::resultentry::RecordWithdrawal : str::resultentry::RecordRetirement;
      if (Ask(LoadStr(question).arg(player->FormatName()))) {
        withdrawal = FTournament.Withdrawals().Add();
        withdrawal->SetPlayer(player);
        withdrawal->SetEvent(event);
        withdrawal->Date = FClock.Now();
        withdrawal->Round = match.ShortEventName() + u' ' + match.RoundName;
        if (status == 2)
          withdrawal->WithdrawalType = 2;
        withdrawal->Save();
      }
    }
    if (withdrawal && Dialogs.WithdrawalProperties)
      Dialogs.WithdrawalProperties(withdrawal);
  }
}

void TResultEntry::ForwardQualifiers(TMatch& match) {
  TDraw* draw = match.Draw();
  if (!draw || draw->DrawType != drawTypeQualifying || !draw->Stage() || draw->Stage()->StageType != 2 ||
      match.WinnerTo())
    return;
  const int32_t section = match.Planning() % 1000;
  for (const int32_t ranking : {section, -section}) {
    std::vector<TLink*> links(draw->Links().begin(), draw->Links().end());
    for (TLink* link : links)
      if (link->SourceRanking == ranking)
        link->AutoForward(false);
  }
}

void TResultEntry::FinishedDrawAndNextMatch(TMatch& match, bool winnerChanged) {
  TDraw* draw = match.Draw();
  if (draw->Ready() && match.MatchDrawType() != 2) {
    const auto forwardAll = [draw] {
      std::vector<TLink*> links(draw->Links().begin(), draw->Links().end());
      for (TLink* link : links)
        link->AutoForward(false);
    };
    if (draw->IsRankingUnique() || draw->DrawType == drawTypeSwissLadder) {
      if (draw->InCorrectLinks() < 1) {
        int32_t linked = 0, forwarded = 0;
        for (const TLink* link : draw->Links())
          if (link->Linked()) {
            ++linked;
            if (link->Forwarded())
              ++forwarded;
          }
        if (linked > 0 && forwarded < linked && Ask(LoadStr(str::resultentry::UnforwardedPlayers)))
          forwardAll();
      } else if (Ask(LoadStr(str::resultentry::IncorrectPlayers))) {
        forwardAll();
      }
    } else if (Dialogs.AdjustStandings && Ask(LoadStr(str::resultentry::TiedGroup))) {
      Dialogs.AdjustStandings(draw);
    }
    return;
  }
  TMatch* next = match.WinnerTo();
  if (!winnerChanged || match.Winner() == 0 || !next || next->Winner() != 0)
    return;
  if (next->PlayTime() == 0 && FTournament.CheckNextMatchScheduled &&
      Ask(LoadStr(str::resultentry::NextNotScheduled))) {
    if (ShowMatchInDraw)
      ShowMatchInDraw(next);
    next->Plan();
  }
  if (next->PlayTime() != 0 && FTournament.CheckNextMatchWarned && Dialogs.NextMatchWarned)
    Dialogs.NextMatchWarned(&match);
}

void TResultEntry::NextSwissRound(TMatch& match, bool roundCompletedBefore) {
  TDraw* draw = match.Draw();
  if (!draw || draw->DrawType != drawTypeSwissLadder || match.RoundNr >= draw->DrawRounds ||
      roundCompletedBefore || !draw->IsRoundCompleted(match.RoundNr) || !Dialogs.MakeSwissLadderRound)
    return;
  if (Ask(LoadStr(str::resultentry::NextSwissRound).arg(match.RoundNr).arg(draw->DrawName())))
    Dialogs.MakeSwissLadderRound(draw, match.RoundNr + 1);
}

void TResultEntry::DoPlanMatch(TMatch* match) {
  // Without the planning dialog there is nothing to ask about.
  if (!match || !Dialogs.Planning)
    return;
  if (!match->IsPlayable() &&
      !FUI.AskYesNo(TMessageKind::Warning, LoadStr(str::resultentry::NotEnoughPlayers)))
    return;
  Dialogs.Planning(match);
}

void TResultEntry::UpdateLivescoreMatchInfo(TMatch* match) {
  if (!Live || !match || !Live->CourtOfMatch(match->ID()))
    return;
  Live->UpdateMatchInformation(*match, [](bool) {});
}
