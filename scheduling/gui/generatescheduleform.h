#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/venue/tournamentschedule.h"
#include "scheduling/gui/dailyschedule.h"

class IRandomSource;
class IUserInterface;
class TSettings;
class TTournament;
class TTournamentDay;

namespace str::generateschedule {
inline constexpr TStringEntry Caption{0, "Generate Daily Schedule"};
inline constexpr TStringEntry TopToBottom{0, "Top to bottom"};
inline constexpr TStringEntry BottomToTop{0, "Bottom to top"};
inline constexpr TStringEntry PrioNumMatches{0, "Prio num matches per player"};
inline constexpr TStringEntry Shuffle{0, "Shuffle"};
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
inline constexpr TStringEntry PropertiesCaption{0, "Tournament Schedule Properties"};
inline constexpr TStringEntry SelectFilter{0, "Please select a match filter."};
}  // namespace str::generateschedule

// "Generate Daily Schedule": the settings of one run over a day's schedule rows, on times
// (type 0) or into the day's order of play (type 1).
class TGenerateTournamentScheduleForm {
 public:
  TGenerateTournamentScheduleForm(TTournament& tournament, TSettings& settings, IUserInterface& ui,
                                  IRandomSource& random);

  TChoiceField MatchOrder;
  TSpinField MaxMatchesPerTimeSlot{0, 100, 0};
  TSpinField RestTime{0, 2880, 150};  // minutes, step 5
  TChoiceField AssignCourts;
  TChoiceField AssignLocation;
  TSpinField RoundsBetweenMatches{0, 20, 1};
  bool TimePanelVisible = true;
  bool OOPPanelVisible = true;

  TTournamentScheduleList TournamentScheduleList;
  int32_t NumLocations = 0;

  void SetTournamentDay(TTournamentDay* day);
  TTournamentDay* TournamentDay() const { return FTournamentDay; }
  void SetScheduleType(int32_t type);
  int32_t ScheduleType() const { return FScheduleType; }
  // Courts assigned, or rows at several locations: the location is assigned too.
  void CourtChanged();
  void LoadSettings();
  void SaveSettings();
  // "OK": stores the settings and runs; the dialog closes with OK whatever the outcome. The
  // number placed.
  int32_t Ok();
  TDailyScheduleSettings RunSettings() const;

 private:
  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
  IRandomSource& FRandom;
  TTournamentDay* FTournamentDay = nullptr;
  int32_t FScheduleType = 0;
};

// "Tournament Schedule Properties": the match filter of one row.
class TTournamentSchedulePropertiesForm {
 public:
  TTournamentSchedulePropertiesForm();

  QString Heading;
  TChoiceField Filter;

  void SetTournamentSchedule(TTournamentSchedule* row);
  // Stores the filter in the row and saves it; refused without a selection.
  TApplyResult ApplyMatchFilter();

 private:
  TTournamentSchedule* FRow = nullptr;
};
