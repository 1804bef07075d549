#pragma once

#include "foundation/stringtable.h"

#include <cstdint>
#include <functional>
#include <vector>

class IRandomSource;
class IUserInterface;
class TDM;
class TDraw;
class TDrawFormatItem;
class TDrawList;
class TDrawMaker;
class TEvent;
class TEventScheduleItem;
class TEventSettings;
class TSettings;
class TTournament;

namespace str::judoplanning {
inline constexpr TStringEntry Group{0, "Group"};
inline constexpr TStringEntry HasDraws{
    0, "Event %s already has draws. Are you sure you want to delete the existing draws and make a new draw?"};
inline constexpr TStringEntry NoApprovedPlayers{0, "Event %s has no approved players. No draws are made."};
inline constexpr TStringEntry ApproveAtWeighIn{0, "You can approve players on the weigh-in screen."};
inline constexpr TStringEntry NoFormatStep{
    0, "The draw format of event %s has no draw for %d approved players. No draws are made."};
}  // namespace str::judoplanning

// The ways of making a judo event's draws.
enum TJudoMakeDrawType : int32_t {
  jmdNormal = 1,            // the draw format's draw, club separation
  jmdSeparateDistrict = 2,  // district separation, the top two apart
  jmdGroupByWeight = 3,     // round-robin groups of players of similar weight
};

// The choice of events and of the way to draw them (the judo event selection dialog).
class IJudoEventSelection {
 public:
  virtual ~IJudoEventSelection() = default;
  // Offers the events, all checked; false on Cancel. `checked` returns the chosen ones in the
  // dialog's order, `type` the way to draw them.
  virtual bool Choose(const std::vector<TEvent*>& events, std::vector<TEvent*>& checked, int32_t& type) = 0;
  // After Choose: whether the draws made are printed at once ("Print Draws").
  virtual bool PrintDraws() const = 0;
};

// Makes the draws of judo weight classes from their approved players, pairs club mates in the
// first round of round-robin groups, and gives every match the event's start time, a mat and
// its order on the mat. The mat planning page binds to it.
class TJudoPlanning {
 public:
  // `settings` gives the group size of weight groups (5 without).
  TJudoPlanning(TTournament& tournament, TDM& dm, IRandomSource& random, IUserInterface& ui,
                TSettings* settings = nullptr);

  // With "Print Draws" chosen, `printEventDraws` prints each event whose draws this run made,
  // as soon as they are made.
  void MultiMakeEvent(const std::vector<TEvent*>& events, IJudoEventSelection& selection,
                      const std::function<void(TEvent*)>& printEventDraws);
  // True when draws were made. An event whose draw format has no step for its approved
  // players keeps its draws and gets the reason in `errors` (none: shown at once).
  bool MakeEventDraws(TEvent* event, int32_t type, QString* errors = nullptr);
  static void SetDrawSettings(TEventSettings& settings, const TDrawFormatItem* item, int32_t numEntries,
                              TEvent* event);
  bool MakeWeightGroups(TEvent* event);
  void SaveJudoLottery(TDrawMaker& maker);
  // Round robins only: the first two players of each club meet in the first round.
  static void PairClubMates(TDraw* draw);
  void PlanEventMatches(TEvent* event);
  void OrderDrawMatches(TDrawList& draws);
  void OrderItemMatches(TEventScheduleItem* item);

 private:
  TTournament& FTournament;
  TDM& FDM;
  IRandomSource& FRandom;
  IUserInterface& FUI;
  TSettings* FSettings;
};
