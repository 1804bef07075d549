#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TDayTimesWorkingCopy;
class TDrawFormat;
class TDrawFormatItem;
class TEntryFormItem;
class TEvent;
class TEventPrizeMoney;
class TStage;
class TCourt;
class TLeague;
class TLocation;
class TOfficial;
class TScoringFormat;
class TTournamentDay;

// The sub-dialogs the set-up dialogs open. Each is one entry here, so the forms run headless
// against a fake and the window fills in the real dialogs; a dialog that is not built yet is
// absent (Has says false) and the button that would open it is disabled. Each call is made
// only after Has said true. Results are plain values.
enum class TSetupDialog {
  EventProperties,     // "Event Properties"
  EventPicker,         // "Events": standard events with check boxes and a fee
  CategoryPicker,      // "Events" by category; creates its own events
  JudoPicker,          // "Categories": judo leagues with their weight classes
  LeagueProperties,    // "Division Properties"
  LocationProperties,  // "Location Properties"
  ScoreFormatProperties,
  DrawFormatProperties,
  OfficialProperties,
  EntryFormItemProperties,  // "Extra Item Properties"
  ImportOfficials,          // the officials import wizard
  ImportTournament,         // "Import Tournament Properties"
  StartTimes,               // "Times": the start-time generator
  CopyDays,                 // "Select Days"
  CourtProperties,          // "Court Properties" with the sport's court word
  CreateCourts,             // "Create Courts"
  SelectCourt,              // "Select Court": one court of the whole tournament
  OfficialPropertiesQOR,    // the federation editions' "Official Properties"
  InsertOfficial,           // "Insert Official": from the federation's master list
  // The event dialog's sub-dialogs.
  StageProperties,            // "Stage Properties"
  EventPrizeMoneyProperties,  // "Event Prize Money Properties"
  SelectEvent,                // "Select Event": one event of the tournament
  // The draw format dialog's sub-dialogs.
  DrawFormatItemProperties,  // one step of a draw format
  GroupSizes,                // "Group Sizes"
  JudoEventProperties,       // a judo division's weight class
};

// The opener's court list that the court dialog's Previous and Next walk: its courts in list
// order and the selected row, which the walk moves.
struct TCourtWalk {
  std::vector<TCourt*> Rows;
  int32_t Selected = -1;
};

// "Insert Official" when it closed: with OK the official it made in the tournament (saved);
// with Cancel, whether the user chose to create one by hand.
struct TInsertOfficialResult {
  bool Ok = false;
  TOfficial* Official = nullptr;
  QString OfficialID;
  bool CreateNewOfficial = false;
};

// One checked or unchecked row of the event picker: the event's name and its ten sub-items
// (gender, type, level, min age, max age, min weight, max weight, contest time, grading,
// sub-grading) as the picker shows them.
struct TPickedEventRow {
  QString Caption;
  QStringList SubItems;
  bool Checked = false;
};

// What the event picker gives back after OK.
struct TPickedEvents {
  std::vector<TPickedEventRow> Rows;
  QString FeeText;  // as typed, in the user's number format
};

// The parts of another tournament the import copied, as its boxes were ticked.
struct TImportedParts {
  bool Organizer = false, Address = false, Events = false, Locations = false, EntryFee = false,
       ExtraItems = false, Officials = false, ScoringFormats = false, Times = false;
};

// The start-time generator's request: one day's times (Add mode keeps them), the grid's width
// and the maximum the generator may make; `allDays` disables its Add choice.
struct TStartTimesRequest {
  QStringList ExistingTimes;
  int32_t Columns = 0;
  int32_t MaxTimesBound = 0;
  int32_t MaxTimes = 0;
  bool AllDays = false;
};

// The generator's answer after OK: the row its pattern makes from the request's existing
// times, with its Replace choice and maximum, cut to the request's columns. "All Days" writes
// it into every row (Replace, no existing times: every row gets the same times).
struct TStartTimesResult {
  QStringList Times;
};

// "Select Days" after OK: the source day and the ticked target days (in collection order).
struct TCopyDaysResult {
  TTournamentDay* Source = nullptr;
  std::vector<TTournamentDay*> Targets;
};

class ISetupDialogs {
 public:
  virtual ~ISetupDialogs() = default;
  virtual bool Has(TSetupDialog dialog) const = 0;

  // The entity dialogs: true when the dialog closed with OK.
  // `siblings`: the events the opener lists, for the dialog's Previous and Next.
  virtual bool EditEvent(TEvent* event, const std::vector<TEvent*>& siblings) = 0;
  virtual bool EditLeague(TLeague* league) = 0;
  // `timeGrid`: the opener's times as edited so far (not owned; may be null).
  virtual bool EditLocation(TLocation* location, const TDayTimesWorkingCopy* timeGrid) = 0;
  virtual bool EditScoringFormat(TScoringFormat* format) = 0;
  virtual bool EditDrawFormat(TDrawFormat* format) = 0;
  virtual bool EditOfficial(TOfficial* official) = 0;
  virtual bool EditEntryFormItem(TEntryFormItem* item) = 0;
  // `walk`: the location dialog's court list for Previous and Next; none for a new court,
  // whose dialog has neither.
  virtual bool EditCourt(TCourt* court, TCourtWalk* walk) = 0;
  // Adds a series of courts to the location; true when the dialog closed with OK.
  virtual bool CreateCourts(TLocation* location) = 0;
  // None for Cancel.
  virtual TCourt* SelectCourt() = 0;
  virtual bool EditOfficialQOR(TOfficial* official) = 0;
  virtual TInsertOfficialResult InsertOfficial() = 0;

  // Pickers: none when cancelled.
  virtual std::optional<TPickedEvents> PickEvents() = 0;
  virtual void PickEventsByCategory() = 0;
  virtual bool PickJudoEvents() = 0;

  // Imports write at once; the tournament import tells which parts it copied, also when
  // it was cancelled half-way.
  virtual void ImportOfficials() = 0;
  virtual TImportedParts ImportTournament() = 0;

  // The times dialogs: none when cancelled.
  virtual std::optional<TStartTimesResult> StartTimes(const TStartTimesRequest& request) = 0;
  virtual std::optional<TCopyDaysResult> CopyDays(TTournamentDay* source) = 0;

  // The event dialog's sub-dialogs: the stage and the prize-money row are saved by their
  // dialogs; true for OK. Select Event with a source event offers only the events that can
  // take its entries; none for Cancel.
  virtual bool EditStage(TStage* stage) = 0;
  virtual bool EditEventPrizeMoney(TEventPrizeMoney* row) = 0;
  virtual TEvent* SelectEvent(TEvent* sourceEvent) = 0;
  // The draw format dialog's item dialog (the item is saved by it; true for OK) and "Group
  // Sizes", which takes the max group size and the grouping (-1 none) and gives back what
  // they were when it closed.
  virtual bool EditDrawFormatItem(TDrawFormatItem* item) = 0;
  virtual void GroupSizes(int32_t& maxGroupSize, int32_t& groupMethod) = 0;
  // The division dialog's weight class, with the rows Previous and Next walk (none: they only
  // apply); true for OK.
  virtual bool EditJudoEvent(TEvent* event, const std::vector<TEvent*>& rows) = 0;
};

// Every dialog absent: the base of the window's implementation and of test fakes.
class TAbsentSetupDialogs : public ISetupDialogs {
 public:
  bool Has(TSetupDialog) const override { return false; }
  bool EditEvent(TEvent*, const std::vector<TEvent*>&) override { return false; }
  bool EditLeague(TLeague*) override { return false; }
  bool EditLocation(TLocation*, const TDayTimesWorkingCopy*) override { return false; }
  bool EditScoringFormat(TScoringFormat*) override { return false; }
  bool EditDrawFormat(TDrawFormat*) override { return false; }
  bool EditOfficial(TOfficial*) override { return false; }
  bool EditEntryFormItem(TEntryFormItem*) override { return false; }
  bool EditCourt(TCourt*, TCourtWalk*) override { return false; }
  bool CreateCourts(TLocation*) override { return false; }
  TCourt* SelectCourt() override { return nullptr; }
  bool EditOfficialQOR(TOfficial*) override { return false; }
  TInsertOfficialResult InsertOfficial() override { return {}; }
  std::optional<TPickedEvents> PickEvents() override { return std::nullopt; }
  void PickEventsByCategory() override {}
  bool PickJudoEvents() override { return false; }
  void ImportOfficials() override {}
  TImportedParts ImportTournament() override { return {}; }
  std::optional<TStartTimesResult> StartTimes(const TStartTimesRequest&) override { return std::nullopt; }
  std::optional<TCopyDaysResult> CopyDays(TTournamentDay*) override { return std::nullopt; }
  bool EditStage(TStage*) override { return false; }
  bool EditEventPrizeMoney(TEventPrizeMoney*) override { return false; }
  TEvent* SelectEvent(TEvent*) override { return nullptr; }
  bool EditDrawFormatItem(TDrawFormatItem*) override { return false; }
  void GroupSizes(int32_t&, int32_t&) override {}
  bool EditJudoEvent(TEvent*, const std::vector<TEvent*>&) override { return false; }
};

// Asks the online platform how many online entries an event of a published tournament has.
// The question runs off the main thread (the window never waits on the network); `done` runs
// later on the main thread with the count, or with none when the platform could not be asked,
// refused, or does not list the event. `timeoutMs` bounds the request.
class IOnlineEntryCounter {
 public:
  virtual ~IOnlineEntryCounter() = default;
  virtual void GetOnlineEntryCount(const QString& tournamentCode, int32_t eventID, int32_t timeoutMs,
                                   std::function<void(std::optional<int32_t>)> done) = 0;
};
