#include "setup/stagepropertiesform.h"

#include "foundation/programcontext.h"
#include "model/events/stage.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"

namespace {
// The types a stage may be given, in the list's order; main draw, alternates and exclude
// appear only as the type of a stage that has it, second draw never.
constexpr int32_t SelectableStageTypes[] = {2, 4, 8, 10, 3, 5, 6, 99};

bool StageTypeIsLocked(int32_t type) {
  return type == 1 || type == 9998 || type == 9999;
}
}  // namespace

TStagePropertiesForm::TStagePropertiesForm(const TTournament& tournament) : FTournament(tournament) {
  Type.Caption = QStringLiteral("Type:");
  ScoringFormatMain.Caption = QStringLiteral("Scoring Format:");
  ScoringFormatCons.Caption = QStringLiteral("Consolation:");
  ScoringFormatCons.Visible = !IsFederationEdition();
  for (int32_t type : SelectableStageTypes)
    Type.Add(StageTypeToText(type), type);
  FillScoringFormats(ScoringFormatMain);
  FillScoringFormats(ScoringFormatCons);
}

void TStagePropertiesForm::FillScoringFormats(TChoiceField& list) const {
  list.Clear();
  list.AddObject(u'<' + LoadStr(str::stageproperties::UseTournamentDefault) + u'>', nullptr);
  for (const TScoringFormat* format : FTournament.ScoringFormats())
    list.AddObject(format->Name, format);
  list.ItemIndex = 0;
}

void TStagePropertiesForm::SetStage(TStage* stage) {
  FStage = stage;
  Name.Text = stage->Name;
  if (StageTypeIsLocked(stage->StageType)) {
    Name.Enabled = false;
    Type.Add(StageTypeToText(stage->StageType), stage->StageType);
    Type.Enabled = false;
  }
  if (!stage->CanHaveDraws()) {
    ScoringFormatMain.Visible = false;
    ScoringFormatCons.Visible = false;
  }
  Type.SelectCode(stage->StageType);
  ScoringFormatMain.SelectObject(stage->ScoringFormat());
  ScoringFormatCons.SelectObject(stage->ScoringFormatCons());
}

TApplyResult TStagePropertiesForm::Apply() {
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(str::stageproperties::EnterName), &Name, spGeneral);
  if (!Type.HasSelection())
    return TApplyResult::Failure(LoadStr(str::stageproperties::SelectType), &Type, spGeneral);
  FStage->Name = Name.Text;
  FStage->StageType = int32_t(Type.SelectedCode());
  // A list without a selection shows a format that is not the tournament's: it stays.
  if (ScoringFormatMain.HasSelection())
    FStage->SetScoringFormat(ScoringFormatMain.SelectedObject<TScoringFormat>());
  if (ScoringFormatCons.HasSelection())
    FStage->SetScoringFormatCons(ScoringFormatCons.SelectedObject<TScoringFormat>());
  FStage->Save();
  return TApplyResult::Success();
}
