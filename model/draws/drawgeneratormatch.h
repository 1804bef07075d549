#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One numbered slot of a bracket as the draw generator lays it out, before it becomes a
// match row of the draw: its planning number, where its winner and loser go and what feeds
// its two sides (0 for none).
class TDBMatch {
 public:
  TDBMatch();

  int32_t Planning = 0;
  int32_t WinnerTo = 0;
  int32_t LoserTo = 0;
  int32_t Source1 = 0;
  int32_t Source2 = 0;
  QString Code;  // a new GUID, upper case, without braces
};

// The generator's own collection of slots; no tournament, no storage hooks.
class TDBMatches {
 public:
  TDBMatch* Add();
  TDBMatch* Add(int32_t planning, int32_t source1, int32_t source2, int32_t winnerTo, int32_t loserTo);
  // None for 0; otherwise the first slot with that planning number.
  TDBMatch* ItemByPlanning(int32_t planning) const;

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TDBMatch* Items(int32_t index) const { return FItems[index].get(); }
  void Clear() { FItems.clear(); }

 private:
  std::vector<std::unique_ptr<TDBMatch>> FItems;
};
