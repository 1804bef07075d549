#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One event the category picker offers, named by the event naming rule.
class TEventItem {
 public:
  QString Name;
  QString Level;
  int32_t EventGender = 1;
  int32_t EventType = 1;
  int32_t MinAge = 0, MaxAge = 0, MinWeight = 0, MaxWeight = 0, Duration = 0, Grading = 0, SubGrading = 0;
  bool Selected = false;

  // The name by the naming rule, the organization-17 step included.
  void CalculateName(int32_t sport, int32_t organization);
  // The grid column of the item: 1 men's or boys' singles, 2 women's or girls' singles, 3 and
  // 4 their doubles, 5 mixed doubles; 0 for any other item.
  int32_t MatchType() const;
  // "MS", "BS", "WS", "GS", "MD", "BD", "WD", "GD", "XD"; empty without a match type.
  QString ShortName() const;
};

using TEventItemList = std::vector<std::unique_ptr<TEventItem>>;

// A category of the grid (an age group, a level ...) and its items in the order added.
class TEventCategory {
 public:
  explicit TEventCategory(QString name) : Name(std::move(name)) {}

  QString Name;
  // Every item of the category is selected.
  bool Selected = false;
  TEventItemList EventItemList;

  // The item of the match type added last; none without one.
  TEventItem* EventByMatychType(int32_t matchType) const;
  bool HasMatchType(int32_t matchType) const;
  // A cell clicked: its item toggled, then the category selected when all its items are.
  void ToggleCell(int32_t matchType);
  // "All" clicked: the category toggled and every item with it.
  void ToggleAll();
};

// The categories in the order they were made.
class TEventCategoryList {
 public:
  TEventCategoryList(int32_t sport, int32_t organization) : FSport(sport), FOrganization(organization) {}

  // The item into the category of that exact name (an empty name is "OPEN"), made at the
  // end when there is none.
  TEventItem* AddEvent(const QString& categoryName, const QString& level, int32_t eventGender, int32_t eventType,
                       int32_t minAge, int32_t maxAge, int32_t minWeight, int32_t maxWeight, int32_t duration,
                       int32_t grading, int32_t subGrading);
  int32_t Count() const { return int32_t(FItems.size()); }
  TEventCategory* operator[](int32_t index) const { return FItems[size_t(index)].get(); }

 private:
  int32_t FSport;
  int32_t FOrganization;
  std::vector<std::unique_ptr<TEventCategory>> FItems;
};
