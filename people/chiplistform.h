#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TEntry;
class TStage;

namespace str::chiplist {
inline constexpr TStringEntry Caption{0, "Chip List"};
inline constexpr TStringEntry Heading{0, "Check before producing Chip List:"};
}  // namespace str::chiplist

struct TChipQuestion {
  QString Text;
  bool Checked = false;
};

// "Chip List": the federation's checklist before chip numbers are given; the questions
// follow the event's match type and whether the stage is the qualifying one, and OK waits
// until every one is ticked. Mixed doubles and other match types have none, so OK never
// comes and no chip list is made for them.
class TChipListForm {
 public:
  TStage* Stage = nullptr;  // set before SetEntry

  void SetEntry(TEntry* entry);
  void SetChecked(int32_t index, bool checked);
  bool OkEnabled() const { return FOkEnabled; }
  const std::vector<TChipQuestion>& Questions() const { return FQuestions; }

  // The questions of a match type (1 to 4) in a stage (qualifying or not).
  static std::vector<QString> QuestionTexts(int32_t matchType, bool qualifying);

 private:
  TEntry* FEntry = nullptr;
  std::vector<TChipQuestion> FQuestions;
  bool FOkEnabled = false;
};
