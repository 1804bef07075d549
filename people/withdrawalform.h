#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class IClock;
class TRankingEntry;
class TTournament;
class TWithDrawal;

namespace str::withdrawal {
inline constexpr TStringEntry Caption{0, "Withdrawal/Retirement Properties"};
inline constexpr TStringEntry SelectPlayer{0, "Please select a player."};
inline constexpr TStringEntry SelectType{0, "Please select a type."};
inline constexpr TStringEntry RankingCaption{0, "Ranking Properties"};
inline constexpr TStringEntry SelectCategory{0, "Please select a category."};
}  // namespace str::withdrawal

// "Withdrawal/Retirement Properties": when and why a player withdrew or retired, and the
// follow-up data the federation asks for. Round and player are shown, not changed.
class TWithdrawalForm {
 public:
  explicit TWithdrawalForm(const IClock& clock) : FClock(clock) {}

  void SetWithdrawal(TWithDrawal* withdrawal);
  TApplyResult Apply();
  void Now();

  TChoiceField Player, WithdrawalType;
  TDateField Date;
  TTimeField Time;
  TTextField Round, Reason, NextTournamentKey;
  TCheckField MedicalCertificate, FollowUp;

 private:
  const IClock& FClock;
  TWithDrawal* FWithdrawal = nullptr;
};

// "Ranking Properties": a player's rank and points in one ranking category. The categories
// offered fit the player's gender; a new entry (without a category) leaves out the
// categories the player is ranked in already.
class TRankingEntryForm {
 public:
  explicit TRankingEntryForm(TTournament& tournament) : FTournament(tournament) {}

  void SetRankingEntry(TRankingEntry* entry);
  TApplyResult Apply();

  TChoiceField Category;
  TTextField Rank, Points;

 private:
  TTournament& FTournament;
  TRankingEntry* FEntry = nullptr;
};
