#pragma once

#include "foundation/stringtable.h"
#include "model/vocabulary/vocabulary.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class IRandomSource;
class TEntry;
class TEvent;
class TSettings;
class TStage;
class TStageEntry;
class TTournament;

namespace str::autoseed {
inline constexpr TStringEntry Caption{0, "Automatic Seeding"};
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry Points{0, "Points"};
inline constexpr TStringEntry Level{0, "Level"};
inline constexpr TStringEntry RecentForm{0, "Recent Form"};
inline constexpr TStringEntry ZRP{0, "ZRP"};
inline constexpr TStringEntry ZRPRanking{0, "ZRP & Ranking"};
inline constexpr TStringEntry UTR{0, "UTR"};
inline constexpr TStringEntry RRPercentage{0, "RR Percentage"};
inline constexpr TStringEntry TypeSingle{0, "1, 2, 3, 4, 5, 6..."};
inline constexpr TStringEntry TypeGroups{0, "1, 2, 3/4, 5/8..."};
inline constexpr TStringEntry BlanksRanking{0, "Do not seed players without ranking"};
inline constexpr TStringEntry BlanksRating{0, "Do not seed players without rating"};
inline constexpr TStringEntry BlanksPoints{0, "Do not seed players without points"};
inline constexpr TStringEntry BlanksLevel{0, "Do not seed players without level"};
inline constexpr TStringEntry BlanksRecentForm{0, "Do not seed players without recent form"};
inline constexpr TStringEntry BlanksZRP{0, "Do not seed players without ZRP"};
inline constexpr TStringEntry BlanksUTR{0, "Do not seed players without UTR"};
inline constexpr TStringEntry BlanksRRPercentage{0, "Do not seed players without RR percentage"};
}  // namespace str::autoseed

// The seed pair of list position s in seed groups: 1, 2, 3/4, 5/8 ... 257/512.
std::pair<int32_t, int32_t> SeedGroupRange(int32_t s);
// The seed pair of list position s with `seeds` seeds over `groups` groups: one seed a group
// first, then blocks of a seed for each group.
std::pair<int32_t, int32_t> RoundRobinSeedRange(int32_t s, int32_t seeds, int32_t groups);

// Whether an entry has no value to be seeded by for a seed type (0 ranking, 1 rating,
// 2 points, 3 level, 4 recent form, 5 ZRP); never for the other types.
bool IsSeedBlank(const TEntry* entry, int32_t seedType, const TEvent* event);

// Seeds the entries of one stage of an event: the stage's entries sorted by a seeding order,
// and the first N given their seeds by one click, each click in one bulk change. The
// automatic seeding dialog binds to it.
class TAutoSeed {
 public:
  struct TItem {
    QString Text;
    int32_t Value;
  };

  // `settings` keeps the seed type; without it the type starts at 1 and is not kept.
  TAutoSeed(TTournament& tournament, IRandomSource& random, TSettings* settings = nullptr);

  QString Caption;
  std::vector<TItem> SeedItems;      // the orders offered
  int32_t SelectedSeed = -1;         // index into SeedItems
  std::vector<TItem> SeedTypeItems;  // 1 single seeds, 2 seed groups
  int32_t SelectedSeedType = -1;
  std::vector<TStage*> Stages;  // the event's stages that can have draws
  int32_t SelectedStage = -1;
  bool Blanks = false;  // do not seed blanks
  QString BlanksCaption;
  QString PageCaption;     // the selected stage's name
  int32_t NumSeedsRR = 4;  // 0 .. 128
  int32_t NumGroups = 4;   // 1 .. 128
  TSeedMethod SeedOrder = smRanking;
  int32_t SortColumn = 5;
  bool Ascending = true;
  // The listed stage entries in the list's order.
  std::vector<TStageEntry*> Items;
  std::vector<int32_t> Columns;

  TEvent* Event() const { return FEvent; }
  void SetEvent(TEvent* event);
  void SetStage(TStage* stage);
  void SelectStage(int32_t index);
  void SelectSeed(int32_t index);
  void SelectSeedType(int32_t index);
  // A click on a column header: 4 sorts as for Rating, 5 as for Ranking.
  void ColumnClick(int32_t column);

  // Whether the entry stays unseeded under "Do not seed blanks".
  bool IsBlank(const TEntry* entry) const;
  void SeedTopN(int32_t n);
  void SeedRoundRobin();

 private:
  void InitColumns();
  void FillEntries();
  void SeedChange();
  void SortBy(int32_t column, bool ascending);
  void Sort();
  int32_t Compare(const TEntry* a, const TEntry* b, int32_t randomA, int32_t randomB) const;
  // The seed type of the selected item, stored; -1 when none is selected.
  int32_t TakeSeedType();
  TSeedMethod SelectedOrder() const;

  TTournament& FTournament;
  IRandomSource& FRandom;
  TSettings* FSettings;
  TEvent* FEvent = nullptr;
};
