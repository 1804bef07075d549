#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>

class IClock;
class ILiveScoreCourts;
class ILiveTVFeed;
class IUserInterface;
class TCourt;
class TCourtDesk;
class TDraw;
class TMatch;
class TTournament;
class TWithDrawal;
struct TLivePrefill;

namespace str::resultentry {
inline constexpr TStringEntry WalkoverFailed{0, "Livescore match walkover Failed"};
inline constexpr TStringEntry RecordWithdrawal{0, "Do you want to record a withdrawal for %1?"};
inline constexpr TStringEntry RecordRetirement{0, "Do you want to record a retirement for %1?"};
inline constexpr TStringEntry UnforwardedPlayers{
    0, "This draw is finished. There are unforwarded players.\r\nWould you like to forward them?"};
inline constexpr TStringEntry IncorrectPlayers{
    0, "This draw is finished. There are incorrect players forwarded.\r\nWould you like to correct them?"};
inline constexpr TStringEntry TiedGroup{0,
                                        "This round robin group is finished and some players/teams are "
                                        "tied.\r\nWould you like to manually adjust the final standings?"};
inline constexpr TStringEntry NextNotScheduled{
    0, "The following match is not scheduled. Do you want to do this now?"};
inline constexpr TStringEntry NextSwissRound{
    0, "Round %1 of draw %2 is complete. Do you want to generate the next swiss ladder round?"};
inline constexpr TStringEntry NotEnoughPlayers{
    0, "Not enough players are available for this match.\r\nDo you want to schedule this match anyway?"};
}  // namespace str::resultentry

// The dialogs the result entry opens; an empty one is a dialog not built yet, whose question
// is then not asked.
struct TResultEntryDialogs {
  // The match dialog, pre-filled when a live result is given; true when it closed with OK
  // (the result is then applied and saved). Required.
  std::function<bool(TMatch* match, const TLivePrefill* prefill)> MatchProperties;
  std::function<void(TWithDrawal*)> WithdrawalProperties;
  std::function<void(TDraw*)> AdjustStandings;
  std::function<void(TDraw*, int32_t round)> MakeSwissLadderRound;
  std::function<void(TMatch*)> NextMatchWarned;
  std::function<void(TMatch*)> Planning;
};

// What the main window does when the model asks for a match's result, for a match to be
// scheduled, or for a match's officials to reach the court controller: opens the match dialog
// and then frees the court, tells the court controller, counts federation changes, offers
// withdrawals, forwards qualifiers and finished draws, offers the next match and the next
// Swiss round, and refreshes.
class TResultEntry {
 public:
  TResultEntry(TTournament& tournament, IUserInterface& ui, const IClock& clock, TCourtDesk& courts);

  TResultEntryDialogs Dialogs;
  // The live-score link is on exactly while this is set.
  ILiveScoreCourts* Live = nullptr;
  ILiveTVFeed* TV = nullptr;
  std::function<void(TMatch*)> ShowMatchInDraw;
  std::function<void()> RepaintScheduledList;
  std::function<void(const QString&)> WriteLog;

  // The model's match-properties hook.
  void DoMatchProperties(TMatch* match);
  // The model's planning hook.
  void DoPlanMatch(TMatch* match);
  void UpdateLivescoreMatchInfo(TMatch* match);

 private:
  // Steps after a dialog closed with OK.
  void AfterResult(TMatch& match, int32_t oldScoreStatus, int32_t oldWinner, bool roundCompletedBefore);
  // The log lines and the refresh, whatever the dialog returned.
  void FinishEntry(TMatch& match, int32_t oldWinner, TCourt* oldCourt);
  void Log(const QString& line) const;
  void CourtAndController(TMatch& match, bool winnerChanged);
  void CountFederationChanges(TMatch& match, int32_t oldScoreStatus, bool winnerChanged);
  void OfferWithdrawals(TMatch& match);
  void ForwardQualifiers(TMatch& match);
  void FinishedDrawAndNextMatch(TMatch& match, bool winnerChanged);
  void NextSwissRound(TMatch& match, bool roundCompletedBefore);
  bool Ask(const QString& question) const;

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  TCourtDesk& FCourts;
};
