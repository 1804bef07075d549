#include "setup/drawformatform.h"

#include "foundation/messagetext.h"
#include "model/formats/drawformatitem.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/groupsizesform.h"
#include "setup/setupdialogs.h"

namespace {
constexpr int32_t RoundRobinHomeAway = 6;
constexpr int32_t RoundRobinThreeTimes = 7;
// The largest draw for the judo round robins played more than once.
constexpr int32_t MaxRepeatedRoundRobin = 4;
}  // namespace

TDrawFormatItemForm::TDrawFormatItemForm(TTournament& tournament, ISetupDialogs& dialogs)
    : FTournament(tournament), FDialogs(dialogs) {
  DrawType.Caption = QStringLiteral("Draw Type:");
  Consolation.Caption = QStringLiteral("Consolation:");
  Playoff.Caption = QStringLiteral("Playoff:");
  Grouping.Caption = QStringLiteral("Grouping:");
  Qualifiers.Caption = QStringLiteral("Qualifiers:");
  MaxSize.Caption = QStringLiteral("Max Size:");
  ToPlayoff.Caption = QStringLiteral("To Playoff:");
  MaxEntries.Caption = QStringLiteral("Max Entries:");
  Playoff.Add(LoadStr(str::formkit::None), 0);
  Playoff.Add(ConsolationPlacesText(4), 4);
  Playoff.Add(ConsolationPlacesText(8), 8);
  Playoff.ItemIndex = 0;
  Grouping.Add(LoadStr(str::groupsizes::Minimal), 1);
  Grouping.Add(LoadStr(str::groupsizes::Even), 2);
  Grouping.Add(LoadStr(str::groupsizes::PowerOfTwo), 3);
  for (int32_t qualifiers : {1, 2, 3, 4, 5, 6, 8, 12, 16, 24, 32, 64})
    Qualifiers.Add(QString::number(qualifiers), qualifiers);
  QualifyingSection.Visible = Qualifiers.Visible = tournament.Sport() != sportJudo;
}

void TDrawFormatItemForm::SetDrawFormatItem(TDrawFormatItem* item) {
  FItem = item;
  const int32_t organization = FTournament.Organization();
  const bool judo = FTournament.Sport() == sportJudo;
  std::vector<int32_t> types;
  if (item->StageType() == 1) {
    types = {0, 3, 1};
    if (organization == 17)
      types.insert(types.end(), {10, 11});
    if (judo)
      types.insert(types.end(), {RoundRobinHomeAway, RoundRobinThreeTimes});
  } else if (item->StageType() == 2) {
    types = {9};
    if (organization == 17)
      types.push_back(3);
  }
  DrawType.Clear();
  for (int32_t type : types)
    DrawType.Add(DrawCompositionToText(type), type);
  MaxEntries.SetValue(item->MaxEntries);
  DrawType.SelectCode(item->DrawComposition);
  DrawTypeChanged();
  Playoff.SelectCode(item->PlayoffSize);
  Grouping.SelectCode(item->GroupMethod());
  Qualifiers.SelectCode(item->NumQualifiers());
  MaxSize.SetValue(item->MaxGroupSize);
  ToPlayoff.SetValue(item->NumToPlayoff());
}

void TDrawFormatItemForm::DrawTypeChanged() {
  const int64_t type = DrawType.SelectedCode(1);
  Consolation.Clear();
  Consolation.Add(LoadStr(str::formkit::None), 0);
  Consolation.ItemIndex = 0;
  for (TFormField* field : std::initializer_list<TFormField*>{&Consolation, &Grouping, &MaxSize, &ToPlayoff,
                                                              &Qualifiers, &Playoff})
    field->Enabled = false;
  switch (type) {
    case 0:
      Consolation.Enabled = Playoff.Enabled = true;
      for (int32_t code : FTournament.Sport() == sportJudo ? std::vector<int32_t>{6, 7} : std::vector<int32_t>{1, 2, 4})
        Consolation.Add(ConsolationTypeToText(code), code);
      if (FItem)
        Consolation.SelectCode(FItem->Consolation);
      break;
    case 1:
      Playoff.Enabled = Grouping.Enabled = MaxSize.Enabled = ToPlayoff.Enabled = true;
      break;
    case 3:
      Grouping.Enabled = MaxSize.Enabled = true;
      break;
    case 9:
      Qualifiers.Enabled = true;
      break;
    case 10:
      break;
    case 11:
      Grouping.Enabled = MaxSize.Enabled = ToPlayoff.Enabled = true;
      break;
    default:
      MaxSize.Enabled = true;
      break;
  }
}

void TDrawFormatItemForm::ShowGroupSizes() {
  if (!FDialogs.Has(TSetupDialog::GroupSizes))
    return;
  int32_t size = MaxSize.Value();
  int32_t method = int32_t(Grouping.SelectedCode(-1));
  FDialogs.GroupSizes(size, method);
  MaxSize.SetValue(size);
  Grouping.SelectCode(method);
}

TApplyResult TDrawFormatItemForm::Apply() {
  using namespace str::drawformatitem;
  const int32_t type = int32_t(DrawType.SelectedCode(0));
  const int32_t maxEntries = MaxEntries.Value();
  for (const TDrawFormatItem* other : FTournament.DrawFormatItems())
    if (other != FItem && other->DrawFormat() == FItem->DrawFormat() &&
        other->StageType() == FItem->StageType() && other->MaxEntries == maxEntries)
      return TApplyResult::Failure(LoadStr(SameMaxEntries), &MaxEntries);
  if (type == RoundRobinHomeAway || type == RoundRobinThreeTimes) {
    const QString text = DrawCompositionToText(type);
    if (maxEntries > MaxRepeatedRoundRobin)
      return TApplyResult::Failure(
          FillPlaceholders(LoadStr(TooManyEntries), {text, QString::number(MaxRepeatedRoundRobin)}), &MaxEntries);
    if (MaxSize.Value() < maxEntries)
      return TApplyResult::Failure(FillPlaceholders(LoadStr(GroupTooSmall), {text}), &MaxSize);
  }
  FItem->MaxEntries = maxEntries;
  FItem->DrawComposition = type;
  FItem->PlayoffSize = int32_t(Playoff.SelectedCode(0));
  FItem->Consolation = int32_t(Consolation.SelectedCode(0));
  FItem->SetGroupMethod(int32_t(Grouping.SelectedCode(-1)));
  FItem->MaxGroupSize = MaxSize.Value();
  FItem->SetNumToPlayoff(ToPlayoff.Value());
  FItem->SetNumQualifiers(int32_t(Qualifiers.SelectedCode(-1)));
  FItem->Save();
  return TApplyResult::Success();
}
