#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TEntry;
class TEvent;
class TStage;

// What a roster list's comparison knows besides the two entries: the edition, the event, the
// list's stage and the list's Tag (its stage's id), which some acceptance comparers receive.
struct TEntryRowContext {
  int Edition = 0;
  const TEvent* Event = nullptr;
  const TStage* Stage = nullptr;
  int32_t ListTag = 0;
};

// The order of two rows of a roster list by a column: the chain of the edition and the
// column id, each comparer applied while the result so far is 0; negative when the first
// row comes first. A column without a rule compares equal.
int32_t CompareEntryRows(const TEntry* a, const TEntry* b, int32_t columnId, const TEntryRowContext& context);

// Whether the edition orders the column by anything.
bool HasEntryRowRule(int edition, int32_t columnId);

// Sorts the rows by the column, reversed when descending, keeping the stage's order among
// rows that compare equal. The regional edition writes one day-log line for a column it
// does not handle instead of a message per comparison.
void SortEntryRows(std::vector<TEntry*>& rows, int32_t columnId, bool ascending, const TEntryRowContext& context);

// The roster caption's words for the sort key of a column, empty outside the federation
// editions and for a column they name no key for.
QString EntrySortKeyText(int edition, int32_t columnId);
