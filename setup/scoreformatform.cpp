#include "setup/scoreformatform.h"

#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/settypes.h"

TScoreFormatForm::TScoreFormatForm(TTournament& tournament)
    : FTournament(tournament), FSport(tournament.Sport()) {
  for (const TSetTypeChoice& choice : SetTypeChoices(FSport))
    SetType.Add(choice.Caption, choice.Code);
  for (const TSetTypeChoice& choice : LastSetTypeChoices(FSport))
    LastSetType.Add(choice.Caption, choice.Code);
  LastSetType.Visible = SportHasLastSetType(FSport);
  Score.Visible = false;
}

void TScoreFormatForm::SetScoreFormat(TScoringFormat* format) {
  FFormat = format;
  Name.Text = format->Name;
  BestOf.SetValue(format->NumSets);
  SetType.SelectCode(format->SetType);
  LastSetType.SelectCode(format->LastSetType);
  Score.SetValue(format->Score);
  SetTypeChanged();
}

int32_t TScoreFormatForm::EffectiveSetType() const {
  if (SetType.HasSelection())
    return int32_t(SetType.SelectedCode());
  return FFormat ? FFormat->SetType : setTypeDefault;
}

void TScoreFormatForm::SetTypeChanged() {
  const int32_t code = EffectiveSetType();
  Score.Visible = code == setTypeCustom;
  LastSetType.Visible =
      SportHasLastSetType(FSport) && (code == setTypeDefault || (code >= 101 && code <= 113));
}

TApplyResult TScoreFormatForm::Apply() {
  const QString name = Name.Text.trimmed();
  if (name.isEmpty())
    return TApplyResult::Failure(LoadStr(str::scoreformat::EnterName), &Name);
  for (const TScoringFormat* other : FTournament.ScoringFormats())
    if (other != FFormat && QString::compare(other->Name, name, Qt::CaseInsensitive) == 0)
      return TApplyResult::Failure(LoadStr(str::scoreformat::DuplicateName), &Name);
  FFormat->Name = name;
  FFormat->NumSets = BestOf.Value();
  FFormat->Score = Score.Value();
  FFormat->SetType = EffectiveSetType();
  if (!SportHasLastSetType(FSport) || !LastSetType.Visible)
    FFormat->LastSetType = FFormat->SetType;
  else if (LastSetType.HasSelection())
    FFormat->LastSetType = int32_t(LastSetType.SelectedCode());
  FFormat->Save();
  return TApplyResult::Success();
}
