#pragma once

#include "foundation/stringtable.h"
#include "model/kernel/itemlist.h"

class TLink;
class TMainSession;
class TMatch;
class TStageEntry;

namespace str::selectentry {
inline constexpr TStringEntry Replace{0, "Are you sure you want to replace %1 by %2?"};
inline constexpr TStringEntry Bye{0, "Bye"};
inline constexpr TStringEntry PlayerInDraw{0, "Select player in draw"};
inline constexpr TStringEntry LinkInDraw{0, "Select link in draw"};
inline constexpr TStringEntry ByeInDraw{0, "Select BYE in draw"};
}  // namespace str::selectentry

// The model's hooks that fill a draw position through "Select Entry": a replacement is
// asked first, the choice is logged (category 4, action 9) and the position saved. Nothing
// changes unless the dialog closes with a choice.
void DoSelectEntry(TMainSession& session, TMatch* position, TItemList<TStageEntry>& stageEntries,
                   TItemList<TStageEntry>& allEntries, TItemList<TLink>& links);
// The consolation's: no question, no swap, no bye, a link without a log line.
void DoSelectConsolationEntry(TMainSession& session, TMatch* position, TItemList<TStageEntry>& stageEntries,
                              TItemList<TLink>& links);
