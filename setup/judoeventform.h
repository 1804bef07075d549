#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TEvent;
class TTournament;

namespace str::judoevent {
inline constexpr TStringEntry Caption{0, "Event Properties"};
inline constexpr TStringEntry EnterWeight{0, "Please enter a minimum or maximum weight."};
inline constexpr TStringEntry UseTournamentDefault{0, "Use tournament default"};
}  // namespace str::judoevent

// A weight class's name from its limits in kilograms (0: no limit on that side): "60-66 kg",
// "-60 kg", "+100 kg", or empty without limits.
QString WeightClassName(int32_t minWeight, int32_t maxWeight);

// The weight class dialog: a judo division's weight class by its weight limits, named from
// them. Previous and Next apply, then walk the division's list. "Scoring:" is offered but,
// as its use is not settled, neither loaded nor stored.
class TJudoEventForm {
 public:
  explicit TJudoEventForm(const TTournament& tournament);

  // The division dialog's rows; none: Previous and Next only apply.
  void SetWalk(std::vector<TEvent*> rows) { FWalk = std::move(rows); }
  void SetEvent(TEvent* event);
  TEvent* Event() const { return FEvent; }
  // A weight set, then the weights and the name stored and saved.
  TApplyResult Apply();
  TApplyResult Next();
  TApplyResult Previous();

  QString Caption;
  TSpinField MinWeight{0, 200};
  TSpinField MaxWeight{0, 200};
  TChoiceField Scoring;

 private:
  TApplyResult Step(int32_t delta);

  TEvent* FEvent = nullptr;
  std::vector<TEvent*> FWalk;
};
