#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TStage;
class TTournament;

namespace str::stageproperties {
inline constexpr TStringEntry Caption{0, "Stage Properties"};
inline constexpr TStringEntry UseTournamentDefault{0, "Use tournament default"};
inline constexpr TStringEntry EnterName{0, "Please enter a stage name."};
inline constexpr TStringEntry SelectType{0, "Please select a stage type."};
}  // namespace str::stageproperties

// "Stage Properties": a stage's name, its type and the scoring formats of its draws and of
// their consolation draws. Main draw, alternates and exclude stages keep their name and type;
// stages that hold no draws show no formats. The stage is edited in place and saved by Apply;
// the dialog never creates or deletes one.
class TStagePropertiesForm {
 public:
  enum TPage { spGeneral };

  explicit TStagePropertiesForm(const TTournament& tournament);

  void SetStage(TStage* stage);
  TStage* Stage() const { return FStage; }

  // Name (trimmed, not empty), a type selected; then name as typed, type, formats, Save.
  TApplyResult Apply();

  TTextField Name;
  TChoiceField Type;
  TChoiceField ScoringFormatMain;
  TChoiceField ScoringFormatCons;

 private:
  void FillScoringFormats(TChoiceField& list) const;

  const TTournament& FTournament;
  TStage* FStage = nullptr;
};
