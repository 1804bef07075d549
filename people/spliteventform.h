#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QStringList>
#include <vector>

class IUserInterface;
class TEntry;
class TEvent;
class TRatingSection;
class TTournament;

namespace str::splitevent {
inline constexpr TStringEntry Caption{0, "Split Event"};
inline constexpr TStringEntry NumberOfEntries{0, "Number of entries"};
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry Points{0, "Points"};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry ZRP{0, "ZRP"};
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry Reserve{0, "Reserve"};
inline constexpr TStringEntry AskSplit{0, "Are you sure you want to split this event?"};
inline constexpr TStringEntry EntriesLeft{0, "You have %1 entries left unassigned."};
inline constexpr TStringEntry SplitAlready{0, "This event has been split already."};
inline constexpr TStringEntry HasDraws{0, "One or more events have draws already."};
inline constexpr TStringEntry RemoveDraws{
    0, "Please remove the draws in those events before unsplitting this event."};
inline constexpr TStringEntry AskMerge{0, "Are you sure you want to merge the events back together?"};
inline constexpr TStringEntry SelectSection{0, "Please select a section."};
inline constexpr TStringEntry ValidNumber{0, "Please enter a valid number"};
inline constexpr TStringEntry SectionCaption{0, "Section Properties"};
}  // namespace str::splitevent

// One row of the entry list: its group is the section's id (0 reserve).
struct TSplitEntryRow {
  TEntry* Entry = nullptr;
  TRatingSection* Section = nullptr;  // none for a reserve entry
  int32_t Group = 0;
  int32_t Number = 0;
  QString Name;
  QStringList Values;  // the optional columns in their order
  int32_t Picture = 160;
};

struct TSplitGroup {
  QString Caption;
  int32_t ID = 0;
};

// "Split Event": plans the sections of an event (each a block of list positions in the
// chosen order), shows who falls where, makes the child events and moves the entries
// ("Split") and brings them back ("UnSplit"). The sections are rating sections whose
// Rating1 holds the size.
class TSplitEventForm {
 public:
  TSplitEventForm(TTournament& tournament, IUserInterface& ui);

  void SetEvent(TEvent* event);
  void SectionsChanged();
  void SplitOrderChanged();
  void Split();
  void UnSplit();
  // "Edit": the selected section of the section list, or the refusal.
  TRatingSection* SectionToEdit();
  // After the section dialog, whatever its result.
  void Refill();

  TEvent* Event() const { return FEvent; }
  int32_t SplitType() const { return FSplitType; }
  int32_t NumEntriesLeft() const { return FNumEntriesLeft; }

  TSpinField Sections{2, 10, 2};
  TChoiceField SplitOrder;
  TChoiceField SectionList;  // the rows: letter, with the section as object
  QStringList SectionSizes;  // the second column, filled for "Number of entries"
  QString SectionSizeCaption;
  QStringList ValueColumns;  // captions of the optional entry columns
  std::vector<TSplitGroup> Groups;
  std::vector<TSplitEntryRow> Rows;
  TTextField EntriesCount, Used, EntriesLeft;

 private:
  void FillSections();
  void FillEntries();
  void SortEntries();

  TTournament& FTournament;
  IUserInterface& FUI;
  TEvent* FEvent = nullptr;
  int32_t FSplitType = 1;
  int32_t FNumEntriesLeft = 0;
};

// "Section Properties": the size of one section.
class TEventSectionForm {
 public:
  void SetSection(TRatingSection* section);
  TApplyResult Apply();
  TTextField Number;

 private:
  TRatingSection* FSection = nullptr;
};
