#include "setup/eventcategories.h"

#include "setup/eventpickerrows.h"

void TEventItem::CalculateName(int32_t sport, int32_t organization) {
  TEventRowTraits row;
  row.Gender = EventGender;
  row.EventType = EventType;
  row.Level = Level;
  row.MinAge = MinAge;
  row.MaxAge = MaxAge;
  row.MinWeight = MinWeight;
  row.MaxWeight = MaxWeight;
  Name = EventRowName(row, sport, organization);
}

int32_t TEventItem::MatchType() const {
  const bool men = EventGender == 1 || EventGender == 4;
  const bool women = EventGender == 2 || EventGender == 5;
  if (EventType == 1)
    return men ? 1 : women ? 2 : 0;
  if (men)
    return 3;
  if (women)
    return 4;
  return EventGender == 3 ? 5 : 0;
}

QString TEventItem::ShortName() const {
  const bool young = EventGender == 4 || EventGender == 5;
  switch (MatchType()) {
    case 1:
      return young ? QStringLiteral("BS") : QStringLiteral("MS");
    case 2:
      return young ? QStringLiteral("GS") : QStringLiteral("WS");
    case 3:
      return young ? QStringLiteral("BD") : QStringLiteral("MD");
    case 4:
      return young ? QStringLiteral("GD") : QStringLiteral("WD");
    case 5:
      return QStringLiteral("XD");
    default:
      return QString();
  }
}

TEventItem* TEventCategory::EventByMatychType(int32_t matchType) const {
  TEventItem* found = nullptr;
  for (const auto& item : EventItemList)
    if (item->MatchType() == matchType)
      found = item.get();
  return found;
}

bool TEventCategory::HasMatchType(int32_t matchType) const {
  return EventByMatychType(matchType) != nullptr;
}

void TEventCategory::ToggleCell(int32_t matchType) {
  if (TEventItem* item = EventByMatychType(matchType))
    item->Selected = !item->Selected;
  Selected = true;
  for (const auto& item : EventItemList)
    Selected = Selected && item->Selected;
}

void TEventCategory::ToggleAll() {
  Selected = !Selected;
  for (const auto& item : EventItemList)
    item->Selected = Selected;
}

TEventItem* TEventCategoryList::AddEvent(const QString& categoryName, const QString& level, int32_t eventGender,
                                         int32_t eventType, int32_t minAge, int32_t maxAge, int32_t minWeight,
                                         int32_t maxWeight, int32_t duration, int32_t grading, int32_t subGrading) {
  const QString name = categoryName.isEmpty() ? QStringLiteral("OPEN") : categoryName;
  TEventCategory* category = nullptr;
  for (const auto& existing : FItems)
    if (existing->Name == name) {
      category = existing.get();
      break;
    }
  if (!category) {
    FItems.push_back(std::make_unique<TEventCategory>(name));
    category = FItems.back().get();
  }
  auto item = std::make_unique<TEventItem>();
  item->Level = level;
  item->EventGender = eventGender;
  item->EventType = eventType;
  item->MinAge = minAge;
  item->MaxAge = maxAge;
  item->MinWeight = minWeight;
  item->MaxWeight = maxWeight;
  item->Duration = duration;
  item->Grading = grading;
  item->SubGrading = subGrading;
  item->CalculateName(FSport, FOrganization);
  category->EventItemList.push_back(std::move(item));
  return category->EventItemList.back().get();
}
