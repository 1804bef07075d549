#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class IReportRunner;
class TMatch;
class TStageEntry;
class TTournament;

namespace str::printstatus {
inline constexpr TStringEntry Caption{0, "Print"};
inline constexpr TStringEntry Status{0, "Status"};
inline constexpr TStringEntry Walkovers{0, "Walkovers"};
inline constexpr TStringEntry WalkoverShort{0, "w.o."};
inline constexpr TStringEntry Retired{0, "Ret."};
inline constexpr TStringEntry Disqualified{0, "Dis."};
inline constexpr TStringEntry Withdrawal{0, "Withdrawal"};
inline constexpr TStringEntry Defaulted{0, "Def."};
inline constexpr TStringEntry Abandoned{0, "Abandoned"};
inline constexpr TStringEntry NotPlayed{0, "Not Played"};
inline constexpr TStringEntry NoShow{0, "No Show"};
inline constexpr TStringEntry DirectAcceptance{0, "Direct Acceptance"};
inline constexpr TStringEntry WildCard{0, "Wild Card"};
inline constexpr TStringEntry LuckyLoser{0, "Lucky Loser"};
inline constexpr TStringEntry Qualifier{0, "Qualifier"};
inline constexpr TStringEntry Withdrawn{0, "Withdrawn"};
inline constexpr TStringEntry Substitution{0, "Substitution"};
inline constexpr TStringEntry PromotedMain{0, "Promoted to main draw"};
inline constexpr TStringEntry PromotedReserves{0, "Promoted from reserves"};
inline constexpr TStringEntry PromotedQualifying{0, "Promoted from qualifying"};
inline constexpr TStringEntry DidNotShow{0, "Did not show"};
inline constexpr TStringEntry ForcedWithdrawal{0, "Forced Withdrawal"};
inline constexpr TStringEntry QualifyingAcceptance{0, "Qualifying Acceptance"};
}  // namespace str::printstatus

// Which status list a "Print" dialog offers: the score statuses of finished matches ("Match
// Status...") or the acceptance statuses of stage entries ("Entry Status...").
enum class TStatusListKind { Walkovers, Withdrawn };

// The logic of the two status print dialogs: a list of statuses to tick, none ticked at
// first and nothing kept; OK lists the matches or stage entries of the ticked statuses.
class TPrintStatusForm {
 public:
  static constexpr int HelpContext = 16210;
  struct TStatusItem {
    QString Text;
    int32_t Code = 0;
    bool Checked = false;
  };

  TPrintStatusForm(TStatusListKind kind, TTournament& tournament, IReportRunner& runner);

  const TStatusListKind Kind;
  std::vector<TStatusItem> lvStatus;

  // The statuses offered: by organization for matches, by sport for stage entries.
  static std::vector<TStatusItem> WalkoverStatuses(int32_t organization);
  static std::vector<TStatusItem> WithdrawnStatuses(int32_t sport);
  // A finished match's status as the list counts it: the unacceptable walkover and the
  // medical walkover are walkovers.
  static int32_t CountedScoreStatus(int32_t scoreStatus);

  bool IsTicked(int32_t code) const;
  // The finished matches of the ticked statuses by event, draw and time.
  std::vector<TMatch*> CollectMatches() const;
  // The stage entries of the ticked statuses: events in order, their stages, their entries.
  std::vector<TStageEntry*> CollectStageEntries() const;
  // OK: the list of the kind in its report's preview.
  void Ok();

 private:
  TTournament& FTournament;
  IReportRunner& FRunner;
};
