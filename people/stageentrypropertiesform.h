#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TEntry;
class TStageEntry;
class TTournament;

namespace str::stageentry {
inline constexpr TStringEntry Caption{0, "Stage Entry Properties"};
inline constexpr TStringEntry SeedTB{0, "Seed TB:"};
inline constexpr TStringEntry LuckyLoserTB{0, "LL TB:"};
}  // namespace str::stageentry

// The statuses a stage entry may take in its stage, in the box's order: the tournament's status
// set of the stage (qualifying or main), or in the federation editions the edition's list for
// the stage type, the event's gender, singles or doubles and match type (and in the
// professional edition the prize money of the event's gender).
std::vector<int32_t> OfferedStageStatuses(const TTournament& tournament, const TStageEntry* stageEntry);

// "Stage Entry Properties": an entry's seeds, status and seed tie-break in one stage.
class TStageEntryPropertiesForm {
 public:
  explicit TStageEntryPropertiesForm(const TTournament& tournament);

  void SetStageEntry(TStageEntry* stageEntry);
  // Seeds (0 for no number), the chosen status (a status the box does not offer stays when
  // none is chosen), the tie-break; saves.
  TApplyResult ApplyStageEntry();

  TTextField Name, EventName, StageName, Seed1, Seed2;
  TFormField SeedLabel;
  TChoiceField Status;
  TSpinField SeedTB{0, 100};

 private:
  const TTournament& FTournament;
  TStageEntry* FStageEntry = nullptr;
};

// One row of an entry dialog's list of stages.
struct TStageEntryRow {
  QString Stage, Status, Seed, TieBreak;
  TStageEntry* Object = nullptr;
};
// The entry's places in its stages in the stages' display order.
std::vector<TStageEntryRow> StageEntryRows(TEntry* entry);
