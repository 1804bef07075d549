#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/matches/matchlist.h"

#include <QStringList>

class IUserInterface;
class TEntry;
class TPlayer;

namespace str::replacepartner {
inline constexpr TStringEntry Caption{0, "Replace Partner"};
inline constexpr TStringEntry WhichPlayer{0, "Which player do you want to replace?"};
inline constexpr TStringEntry MatchesOfTeam{0, "Matches Of Team"};
inline constexpr TStringEntry MatchesOf{0, "Matches Of %1"};
inline constexpr TStringEntry Conflict{
    0,
    "The new partner already plays a match at %1 en can not be selected.\r\nSelect another player or "
    "re-schedule the conflicting match."};
}  // namespace str::replacepartner

// One row of a match list of the dialog.
struct TReplacePartnerMatchRow {
  QString Event;
  QString Time;
  bool Selected = false;
};

// "Replace Partner": one player of a pair in the draw makes way for a lone entrant of the
// event. The pair keeps its entry (places, seeds, matches); the replaced player takes the
// newcomer's former entry, which loses its seeds and status. A newcomer with a scheduled
// match at the very time of one of the pair's is refused.
class TReplacePartnerForm {
 public:
  explicit TReplacePartnerForm(IUserInterface& ui) : FUI(ui) {}

  void SetEntry(TEntry* entry);
  // The candidate box changed: lists the candidate's matches and decides on OK.
  void CandidateChanged();
  // Both conflicting rows are selected when there is a conflict.
  bool HasTimeConflict();
  // True when the swap was made (the dialog closes with OK).
  bool Apply();

  TEntry* Entry() const { return FEntry; }

  TChoiceField Candidates;  // "New Partner:" each carrying its player
  TChoiceField Replace;     // the radio group of the pair's two players
  TTextField PartnerMatchesCaption;
  std::vector<TReplacePartnerMatchRow> TeamMatches, PartnerMatches;
  bool OkEnabled = false;

 private:
  static void FillRows(const TMatchList& matches, std::vector<TReplacePartnerMatchRow>& rows);

  IUserInterface& FUI;
  TEntry* FEntry = nullptr;
  TMatchList FTeamMatches, FPartnerMatches;
};
