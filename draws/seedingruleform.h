#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class IUserInterface;
class TSeedingRule;
class TSeedingRuleItem;
class TTournament;

namespace str::seedingrule {
inline constexpr TStringEntry Caption{0, "Seeding Rule Properties"};
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry Points{0, "Points"};
inline constexpr TStringEntry ZRPRanking{0, "ZRP & Ranking"};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry ZRP{0, "ZRP"};
inline constexpr TStringEntry RecentForm{0, "Recent form"};
inline constexpr TStringEntry ConfirmDelete{0, "Are you sure you want to delete this item?"};
inline constexpr TStringEntry KeepOne{0, "You must keep at least 1 item."};
inline constexpr TStringEntry DuplicateMax{0,
                                           "You already have a seedingrule with this number of max entries."};
}  // namespace str::seedingrule

// Opens the item dialog on an item; true when it ended with OK.
class ISeedingRuleItemEditor {
 public:
  virtual ~ISeedingRuleItemEditor() = default;
  virtual bool Edit(TSeedingRuleItem* item) = 0;
};

// One step of a seeding rule: its maximum number of entries and its seeds.
class TSeedingRuleItemForm {
 public:
  explicit TSeedingRuleItemForm(IUserInterface& ui) : FUI(ui) {}

  int32_t MaxEntries = 2;  // 2 .. 256
  int32_t NumSeeds = 1;    // 0 .. 64

  void SetSeedingRuleItem(TSeedingRuleItem* item);
  TSeedingRuleItem* SeedingRuleItem() const { return FItem; }
  // Refused, with a message, when another step of the same rule has the maximum already.
  bool SaveItem();

 private:
  IUserInterface& FUI;
  TSeedingRuleItem* FItem = nullptr;
};

// A seeding rule with its steps. Step additions, edits and deletions are written at once;
// the rule's own fields only by SaveRule.
class TSeedingRuleForm {
 public:
  struct TTypeItem {
    QString Text;
    int32_t Value;
  };
  struct TRow {
    QString Range;  // "9-16"
    int32_t NumSeeds;
    TSeedingRuleItem* Item;
  };

  TSeedingRuleForm(TTournament& tournament, IUserInterface& ui, ISeedingRuleItemEditor& editor);

  QString Name;
  std::vector<TTypeItem> TypeItems;
  int32_t SelectedType = -1;
  bool SeedPerGroup = false;
  int32_t NumSeedsPerGroup = 1;  // 0 .. 4
  bool SeedPerSection = false;
  int32_t NumSeedsPerSection = 2;  // 0 .. 8
  std::vector<TRow> Rows;

  void SetSeedingRule(TSeedingRule* rule);
  TSeedingRule* SeedingRule() const { return FRule; }
  void SaveRule();
  void AddItem();
  void EditItem(int32_t row);
  // Returns the row to select afterwards (-1 none).
  int32_t DeleteItem(int32_t row);

 private:
  void FillItems();

  TTournament& FTournament;
  IUserInterface& FUI;
  ISeedingRuleItemEditor& FEditor;
  TSeedingRule* FRule = nullptr;
};
