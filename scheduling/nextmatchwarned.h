#pragma once

#include "foundation/stringtable.h"

#include <QString>

class TEntry;
class TMatch;

namespace str::nextmatchwarned {
inline constexpr TStringEntry Caption{0, "Next Match winner"};
inline constexpr TStringEntry Scheduled{0, "Scheduled %s"};
inline constexpr TStringEntry Warned{0, "Warned"};
}  // namespace str::nextmatchwarned

// Whether the winner of a match was warned for his next match. The check box is labelled with
// the winning entry and reads and writes that entry's side of the next match, also when the
// next match has home and away reversed.
class TNextMatchWarnedForm {
 public:
  // Fills the fields from the match's next match for its winner; all empty without one.
  void SetMatch(TMatch* match);
  // Marks the winning entry's players of the next match warned or not; nothing without a next
  // match or a winning entry there.
  void Apply();

  TMatch* Match() const { return FMatch; }
  TMatch* NextMatch() const { return FNextMatch; }
  QString TimeText;       // "Scheduled" and the next match's time; empty without a time
  QString WarnedCaption;  // the winning entry's caption
  bool Warned = false;

 private:
  // 1 or 2: the side of the next match the winning entry holds; 0 none.
  int32_t WinnerSide() const;

  TMatch* FMatch = nullptr;
  TMatch* FNextMatch = nullptr;
};
