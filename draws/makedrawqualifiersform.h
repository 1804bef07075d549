#pragma once

#include "draws/drawwizardsteps.h"
#include "draws/entryplaceholder.h"
#include "draws/matchplaceholder.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QString>
#include <cstdint>
#include <vector>

class IRandomSource;
class IUserInterface;
class TDraw;
class TEntry;
class TEvent;
class TStage;
class TTournament;

namespace str::makedrawqualifiers {
inline constexpr TStringEntry Caption{0, "Draw Wizard Qualifiers"};
inline constexpr TStringEntry EventTitle{0, "Event"};
inline constexpr TStringEntry EventSubtitle{0, "Select the event and the stage of draws you wish to make"};
inline constexpr TStringEntry EntriesTitle{0, "Entries of %s"};
inline constexpr TStringEntry EntriesSubtitle{
    0, "Select the entries to use. Double-click an entry to adjust the seeding."};
inline constexpr TStringEntry ResultTitle{0, "Result"};
inline constexpr TStringEntry ResultSubtitle{
    0, "Please verify the result. Press finish to accept and save the changes."};
inline constexpr TStringEntry SavingTitle{0, "Saving"};
inline constexpr TStringEntry SavingSubtitle{0, "Please wait while your draw is saved."};
inline constexpr TStringEntry Next{0, "Next >"};
inline constexpr TStringEntry Finish{0, "Finish"};
inline constexpr TStringEntry MatchesAvailable{0, " matches available for Q/LL"};
inline constexpr TStringEntry Selected{0, "You have currently selected %d of %d entries."};
inline constexpr TStringEntry Space{0, "Your draws provide space for %d entries."};
inline constexpr TStringEntry ClickColumn{0, "Click a column name to sort the entries."};
inline constexpr TStringEntry TooMany{0,
                                      "You have currently selected %d entries. Your draws only provide space "
                                      "for %d entries.\r\rAre you sure you want to continue?"};
inline constexpr TStringEntry Remake{0, "Are you sure you want to re-make this draw?"};
inline constexpr TStringEntry Save{0, "You will now save the draw.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry GoBack{
    0, "If you go back your draw will be cleared. Are you sure you want to go back?"};
inline constexpr TStringEntry Bye{0, "Bye"};
inline constexpr TStringEntry NoDraws{0, "This event has no draws."};
}  // namespace str::makedrawqualifiers

// Places the qualifiers of a finished qualifying draw, and lucky losers, on the main draw's
// positions reserved for them (a link, no source, no entry): the user ticks the candidates,
// a lottery deals them onto the open positions, and Finish writes the dealt positions.
class TMakeDrawQualifiersForm {
 public:
  static constexpr int32_t ImageQualifier = 160;
  static constexpr int32_t ImageLuckyLoser = 161;

  struct TCandidate {
    TEntry* Entry = nullptr;
    int32_t ImageIndex = ImageQualifier;
  };
  // One sortable candidate list: its rows, sort column (list columns 0..7) and direction.
  struct TCandidateList {
    std::vector<TCandidate> Rows;
    int32_t SortColumn = 2;
    bool Ascending = true;
  };

  TMakeDrawQualifiersForm(TTournament& tournament, IRandomSource& random, IUserInterface& ui);

  // Events with a qualifying and an elimination draw.
  std::vector<TEvent*> Events;
  TEvent* Event = nullptr;
  TDraw* Draw = nullptr;
  TStage* Stage = nullptr;
  std::vector<TDraw*> MainDraws, QualDraws;
  int32_t MaxNumEntries = 0;
  int32_t NumSelectedEntries = 0;
  TEntryPlaceHolders EntryPlaceHolders;
  TMatchPlaceHolders MatchPlaceHolders;
  TCandidateList Qualifiers, LuckyLosers;
  std::vector<TLotteryRow> LotteryRows;
  QString MatchesText;
  QString EntryInformation;
  int32_t Page = 0;

  void SetDraw(TDraw* draw);
  void SelectEvent(TEvent* event);
  TWizardPage PageInfo() const;

  // A tick changed; the entry's Checked flag follows it.
  void SetChecked(TCandidateList& list, int32_t row, bool checked);
  void CheckAll(TCandidateList& list, bool checked);
  // Sorts by a list column; the same column again turns the direction.
  void SortBy(TCandidateList& list, int32_t column);
  void Sort(TCandidateList& list) const;
  // The seed text of the entry's stage entry in the draw's stage; empty without.
  QString SeedText(const TEntry* entry) const;

  // True when the wizard closes (after saving).
  bool Next();
  void Back();
  void Remake();
  void MakeLottery();

 private:
  void FillCandidates();
  void UpdateEntryInfo();
  void ShowLottery();
  void SaveLottery();
  int32_t Compare(const TCandidateList& list, const TEntry* a, const TEntry* b) const;

  TTournament& FTournament;
  IRandomSource& FRandom;
  IUserInterface& FUI;
};
