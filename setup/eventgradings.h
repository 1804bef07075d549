#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TEvent;
class TTournament;

namespace str::eventgradings {
inline constexpr TStringEntry Grading{0, "Grading"};
inline constexpr TStringEntry GradingCaption{0, "Grading:"};
inline constexpr TStringEntry Points1{0, "Points1:"};
inline constexpr TStringEntry Points2{0, "Points2:"};
inline constexpr TStringEntry SetGrading{0, "Please set a grading for this event."};
}  // namespace str::eventgradings

// A grading of an event as its organization names it; `ID` is what the event stores.
struct TEventGrading {
  int32_t ID = 0;
  QString Name;
};

// A sub-grading offered under the grading `GradingID` (0: under every grading).
struct TEventSubGrading {
  int32_t ID = 0;
  QString Name;
  int32_t GradingID = 0;
};

// A second sub-grading offered under the sub-grading `SubGradingID` (0: under every one);
// `GradingID` is kept but not filtered on.
struct TEventSubGrading2 {
  int32_t ID = 0;
  QString Name;
  int32_t GradingID = 0;
  int32_t SubGradingID = 0;
};

// An ordered list that owns its items; IDs need be neither unique nor sorted.
template <class T>
class TEventGradingList {
 public:
  int32_t Count() const { return int32_t(FItems.size()); }
  const T* operator[](int32_t index) const { return FItems[size_t(index)].get(); }
  void Clear() { FItems.clear(); }
  // The first item with the ID (none when no item has it).
  const T* Find(int32_t id) const {
    for (const auto& item : FItems)
      if (item->ID == id)
        return item.get();
    return nullptr;
  }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 protected:
  T* Append(T item) {
    FItems.push_back(std::make_unique<T>(std::move(item)));
    return FItems.back().get();
  }

 private:
  std::vector<std::unique_ptr<T>> FItems;
};

class TEventGradings : public TEventGradingList<TEventGrading> {
 public:
  TEventGrading* AddGrading(int32_t id, const QString& name) { return Append({id, name}); }
};

class TEventSubGradings : public TEventGradingList<TEventSubGrading> {
 public:
  TEventSubGrading* AddSubGrading(int32_t id, int32_t gradingId, const QString& name) {
    return Append({id, name, gradingId});
  }
};

class TEventSubGrading2s : public TEventGradingList<TEventSubGrading2> {
 public:
  TEventSubGrading2* AddSubGrading2(int32_t id, int32_t gradingId, int32_t subGradingId, const QString& name) {
    return Append({id, name, gradingId, subGradingId});
  }
};

// The Grading page of the event dialog, without its widgets: the organization's grading,
// sub-grading and second sub-grading lists, which choices are shown and which may be changed,
// the choices following each other, the two points fields of organization 72, loading, the
// two checks of Apply and writing.
class TEventGradingPage {
 public:
  explicit TEventGradingPage(TTournament& tournament);

  TFormField Page;  // "Grading": shown for the organizations with a table
  TChoiceField Grading, SubGrading, SubGrading2;
  TTextField Points1, Points2;
  // The page's index in the event dialog, for the checks' failures.
  int32_t PageIndex = -1;

  TEventGradings EventGradings;
  TEventSubGradings EventSubGradings;
  TEventSubGrading2s EventSubGrading2s;

  // Builds the three lists for the tournament's organization, captions, shows and enables
  // the controls, then fills the choices (the dialog's set-up).
  void InitGradings();
  // Every item of each list into its choice, in list order.
  void LoadGradingLists();
  // A grading chosen: the sub-gradings under it (or under every grading), none selected.
  void GradingSelected();
  // A sub-grading chosen: the second sub-gradings under it (or under every one), none selected.
  void SubGradingSelected();
  // The event's values into the choices (outside the editions that do not grade) and, for
  // organization 72, its points rounded to whole numbers.
  void Load(const TEvent* event);
  // Apply's checks 4 and 5: the failure, or none.
  std::optional<TApplyResult> Check() const;
  // The choices into the event (the general edition only), and organization 72's points.
  void Write(TEvent* event) const;
  // The hidden key: what organizations 17 and 31 keep locked can be changed, or is locked again.
  void ToggleLocked();

 private:
  void BuildOrganizationTable(int32_t organization);
  bool ClubChampionships() const;

  TTournament& FTournament;
};
