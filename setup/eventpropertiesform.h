#pragma once

#include "controls/availabilitygrid.h"
#include "controls/formfields.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "setup/eventgradings.h"

#include <QString>
#include <memory>
#include <vector>

class ISetupDialogs;
class IUserInterface;
class TEvent;
class TEventPrizeMoney;
class TQorDrawSetup;
class TSettings;
class TStage;
class TTournament;

namespace str::eventproperties {
inline constexpr TStringEntry Caption{0, "Event Properties"};
inline constexpr TStringEntry EnterName{0, "Please enter an event name"};
inline constexpr TStringEntry AgeOrder{0, "The minimum age must be lower as the maximum age."};
inline constexpr TStringEntry SeparateSeeding{0, "Sep. Seeding:"};
inline constexpr TStringEntry SiebelInformation{
    0, "This tournament has been created by connecting to the LTA database.\r\nThis enables you to use online "
       "entry and payment and upload your results automatically for ratings and rankings.\r\nClick ok to edit the "
       "Event Fee, Scoring Format and Event Availability.\r\nIf you need to add additional events to your league "
       "please contact your local County office."};
inline constexpr TStringEntry StagesHint{
    0, "Stages should be listed in the order in which they are played from bottom to top."};
inline constexpr TStringEntry StandardStage{0, "This is a standard stage and it cannot be deleted."};
inline constexpr TStringEntry StageInUse{0, "This stage has draws or entries, so it cannot be deleted."};
inline constexpr TStringEntry DeleteStage{0, "Are you sure you want to delete stage %s?"};
inline constexpr TStringEntry EventAvailable{0, "Event is available"};
inline constexpr TStringEntry EventNotAvailable{0, "Event is not available"};
}  // namespace str::eventproperties

// What the event dialog works with.
struct TEventPropertiesContext {
  TTournament& Tournament;
  TSettings& Settings;
  IUserInterface& UI;
  ISetupDialogs& Dialogs;
  TDateTime Today = 0;  // the date pickers' fallback when the tournament has no days
};

// "Event Properties": one event's own fields (written only by Apply), its stages and its
// prize-money rows (written at once by their dialogs), its availability (written by Apply
// when changed), its grading and, in the federation editions, its draw set-up. The pages
// shown follow the edition, the organization and the sport. Previous and Next apply, then
// walk the opener's list.
class TEventPropertiesForm {
 public:
  // The pages in the dialog's order; hidden pages keep their index.
  enum TPage { epGeneral, epStages, epGrading, epDraws, epAvailability, epPrizeMoney, epDates };

  explicit TEventPropertiesForm(const TEventPropertiesContext& context);
  ~TEventPropertiesForm();

  // The opener's list and the row it stands on (the event being opened); none: Previous and
  // Next do nothing.
  void SetWalk(std::vector<TEvent*> rows);
  void SetEvent(TEvent* event);
  TEvent* Event() const { return FEvent; }

  // The checks in order, then the writes in order; the first failure (none written).
  TApplyResult Apply();
  // Previous and Next (and Page Up, Page Down): apply, then load the neighbouring row's
  // event; at either end the shown event stays.
  TApplyResult Next();
  TApplyResult Previous();
  // Locks the identity fields; false only records the flag (the lock is never lifted).
  void SetBlockEdit(bool value);
  bool BlockEdit() const { return FBlockEdit; }
  // The hidden key (Ctrl+Alt+Shift+U): what organizations 17 and 31 keep locked is unlocked,
  // or locked again.
  void ToggleLocked();

  // ---- General
  QString Caption;
  TTextField Name;
  TChoiceField Gender, Type, Level, ParaClass;
  TSpinField MinAge{0, 100}, MaxAge{0, 100};
  TMoneyField Fee;
  TCheckField SeparateSeeding;  // "Qual. Event:" in the federation editions
  TSpinField MinWeight{0, 200}, MaxWeight{0, 200};
  TSpinField MaxEntries{0, 999};
  TCheckField ReserveList;

  // ---- Dates (organizations 99 and 17)
  TFormField DatesPage;
  TCheckField UseStartDate, UseEndDate;
  TDateField StartDate, EndDate;
  TFormField EntryDates;  // the organization-17 controls below
  TDateField EntryStartDate, EntryEndDate, WithdrawalDate;
  TTimeField EntryStartTime, EntryEndTime, WithdrawalTime;
  TChoiceField EntryRestrictions;
  // The "Use" boxes changed: enable the picker, and show the tournament's day for a date the
  // event does not store.
  void UseStartDateClick();
  void UseEndDateClick();

  // ---- Grading and Draws
  TEventGradingPage Grading;
  std::unique_ptr<TQorDrawSetup> Draws;

  // ---- Stages
  TFormField StagesPage;
  struct TStageRow {
    TStage* Stage = nullptr;
    QString Name, Type;
    int32_t Draws = 0, Entries = 0;
  };
  std::vector<TStageRow> StageRows;
  int32_t SelectedStage = -1;
  void LoadStages();
  void AddStage();
  void EditStage();
  void DeleteStage();
  void MoveStageUp();
  void MoveStageDown();

  // ---- Availability (general edition)
  TFormField AvailabilityPage;
  TAvailabilityGrid Grid;
  int32_t ZoomMinutes = 60;
  bool AvailabilityChanged = false;
  TFormField CopyFromButton;
  void SetZoom(int32_t minutes);
  // "Copy from": another event's availability into the grid, written only by Apply.
  void CopyFrom();
  void SaveAvailability();

  // ---- Prize money (organization 31)
  TFormField PrizeMoneyPage;
  struct TPrizeRow {
    TEventPrizeMoney* Row = nullptr;
    QString Position, Amount;
  };
  std::vector<TPrizeRow> PrizeRows;
  int32_t SelectedPrize = -1;
  void LoadPrizeMoney();
  void AddPrizeMoney();
  void EditPrizeMoney();
  void DeletePrizeMoney();

  TFormField PreviousNext;

 private:
  void SetUpControls();
  void LoadGeneral();
  void LoadDates();
  void SelectStage(const TStage* stage);
  void SelectPrize(const TEventPrizeMoney* row);
  TApplyResult Step(int32_t delta);
  void WriteDates();

  TTournament& FTournament;
  TSettings& FSettings;
  IUserInterface& FUI;
  ISetupDialogs& FDialogs;
  TDateTime FToday;
  TEvent* FEvent = nullptr;
  QString FCheckSum;
  bool FBlockEdit = false;
  bool FDatesUnlocked = false;
  std::vector<TEvent*> FWalk;
};
