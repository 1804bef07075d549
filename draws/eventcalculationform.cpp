#include "draws/eventcalculationform.h"

#include "model/events/eventsettings.h"

#include <algorithm>

namespace {

QStringList NumberRange(std::initializer_list<int32_t> values) {
  QStringList list;
  for (int32_t value : values)
    list.append(QString::number(value));
  return list;
}

QStringList NumbersFromTo(int32_t first, int32_t last) {
  QStringList list;
  for (int32_t value = first; value <= last; ++value)
    list.append(QString::number(value));
  return list;
}

// The number of a size item; `otherwise` when none is selected or it is not a number.
int32_t SizeAt(const QStringList& items, int32_t index, int32_t otherwise) {
  if (index < 0 || index >= items.size())
    return otherwise;
  bool ok = false;
  const int32_t value = items[index].toInt(&ok);
  return ok ? value : otherwise;
}

}  // namespace

TEventCalculationPropertiesForm::TEventCalculationPropertiesForm() {
  using namespace str::eventcalculation;
  QualificationTypeItems = {{LoadStr(None), 0}, {LoadStr(Elimination), 1}, {LoadStr(RoundRobin), 2}};
  MainDrawTypeItems = {{LoadStr(Elimination), 1},
                       {LoadStr(RoundRobin), 2},
                       {LoadStr(Monrad), 3},
                       {LoadStr(HomeAndAway), 4},
                       {LoadStr(Compass), 5}};
  int32_t index = 0;
  for (const TStringEntry* text : {&None, &FirstRound, &FirstMatch, &FullFeedIn, &Custom, &TriplePlate})
    ConsolationItems.push_back({LoadStr(*text), index++});
  const QString top = LoadStr(Top).replace(QLatin1String("%d"), QStringLiteral("4"));
  PlayoffItems = {{LoadStr(None), 0}, {top, 4}};
  ConsolationPlayoffItems = PlayoffItems;
  SelectMainDrawType(0);
  SelectQualificationType(0);
}

int32_t TEventCalculationPropertiesForm::IndexOfValue(const std::vector<TItem>& items, int32_t value) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Value == value)
      return int32_t(i);
  return -1;
}

int32_t TEventCalculationPropertiesForm::ValueAt(const std::vector<TItem>& items, int32_t index) {
  return index >= 0 && index < int32_t(items.size()) ? items[index].Value : 0;
}

void TEventCalculationPropertiesForm::UpdateEnabled() {
  const bool elimination = SelectedMainDrawType == 0;
  ConsolationEnabled = elimination;
  PlayoffEnabled = elimination;
  ConsolationPlayoffEnabled = elimination && SelectedConsolation > 0 && SelectedConsolation != 5;
  if (!ConsolationEnabled)
    SelectedConsolation = 0;
  if (!PlayoffEnabled)
    SelectedPlayoff = 0;
  if (!ConsolationPlayoffEnabled)
    SelectedConsolationPlayoff = 0;
}

void TEventCalculationPropertiesForm::SelectMainDrawType(int32_t index) {
  SelectedMainDrawType = index;
  UpdateEnabled();
  switch (index) {
    case 0:
      MainDrawSizeItems = NumberRange({2, 4, 8, 16, 32, 64, 128});
      SelectedMainDrawSize = 4;
      break;
    case 1:
    case 3:
      MainDrawSizeItems = NumbersFromTo(2, 32);
      SelectedMainDrawSize = 2;
      break;
    case 2:
      MainDrawSizeItems = NumberRange({8, 16, 32, 64});
      SelectedMainDrawSize = -1;
      break;
    case 4:
      MainDrawSizeItems = NumberRange({16});
      SelectedMainDrawSize = 0;
      break;
    default:
      MainDrawSizeItems.clear();
      SelectedMainDrawSize = -1;
      break;
  }
}

void TEventCalculationPropertiesForm::SelectConsolation(int32_t index) {
  SelectedConsolation = index;
  UpdateEnabled();
}

void TEventCalculationPropertiesForm::SelectQualificationType(int32_t index) {
  SelectedQualificationType = index;
  UpdateEnabled();
  switch (index) {
    case 1:
      QualificationSizeItems = NumberRange({2, 4, 8, 16, 32, 64, 128});
      SelectedQualificationSize = 2;
      QualificationCountMin = 1;
      QualificationCount = 4;
      QualificationEnabled = true;
      break;
    case 2:
      QualificationSizeItems = NumbersFromTo(2, 20);
      SelectedQualificationSize = 2;
      QualificationCountMin = 1;
      QualificationCount = 4;
      QualificationEnabled = true;
      break;
    default:
      QualificationSizeItems = QStringList{QStringLiteral("0")};
      SelectedQualificationSize = 0;
      QualificationCountMin = 0;
      QualificationCount = 0;
      QualificationEnabled = false;
      break;
  }
}

void TEventCalculationPropertiesForm::SetEventSettings(TEventSettings* settings) {
  FSettings = settings;
  if (!settings)
    return;
  SelectMainDrawType(IndexOfValue(MainDrawTypeItems, settings->MainDrawType));
  SelectedMainDrawSize = int32_t(MainDrawSizeItems.indexOf(QString::number(settings->MainDrawSize)));
  SelectedPlayoff = IndexOfValue(PlayoffItems, settings->PlayOffSize);
  SelectedConsolation = settings->Consolation >= 0 && settings->Consolation < int32_t(ConsolationItems.size())
                            ? settings->Consolation
                            : -1;
  SelectedConsolationPlayoff = IndexOfValue(ConsolationPlayoffItems, settings->ConsolationPlayOffSize);
  SelectQualificationType(IndexOfValue(QualificationTypeItems, settings->QualificationType));
  QualificationCount = std::clamp(settings->NumQualifications, QualificationCountMin, QualificationCountMax);
  SelectedQualificationSize =
      int32_t(QualificationSizeItems.indexOf(QString::number(settings->QualificationSize)));
}

void TEventCalculationPropertiesForm::SaveSettings() {
  if (!FSettings)
    return;
  TEventSettings& s = *FSettings;
  s.MainDrawType = ValueAt(MainDrawTypeItems, SelectedMainDrawType);
  s.MainDrawSize = SizeAt(MainDrawSizeItems, SelectedMainDrawSize, 32);
  s.PlayOffSize = ValueAt(PlayoffItems, SelectedPlayoff);
  s.Consolation = std::max(SelectedConsolation, 0);
  s.ConsolationPlayOffSize = ValueAt(ConsolationPlayoffItems, SelectedConsolationPlayoff);
  s.QualificationType = ValueAt(QualificationTypeItems, SelectedQualificationType);
  s.NumQualifications = QualificationCount;
  s.QualificationSize = SizeAt(QualificationSizeItems, SelectedQualificationSize, 0);
}
