#pragma once

#include "draws/drawwizardsteps.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IRandomSource;
class IUserInterface;
class TDrawMaker;
class TEntry;
class TEvent;
class TSettings;
class TStage;
class TStageEntry;
class TTournament;

namespace str::makedrawqor {
inline constexpr TStringEntry DrawTitle{0, "Draw"};
inline constexpr TStringEntry DrawSubtitle{0, "Please click next to continue"};
inline constexpr TStringEntry MakeTitle{0, "Make the Draw"};
inline constexpr TStringEntry SeedsTitle{0, "Seeds"};
inline constexpr TStringEntry SeedsSubtitle{0, "Please check the seeds"};
inline constexpr TStringEntry SeedsSubtitleMasters{
    0,
    "For exempt seeds (not more than allowed by rules!), Double-click the relevant player/team and key in seed #."};
inline constexpr TStringEntry YouWillMake{0, "You will now make the "};
inline constexpr TStringEntry ConsolationWord{0, "Consolation"};
inline constexpr TStringEntry MainDrawWords{0, "Main Draw"};
inline constexpr TStringEntry DrawWord{0, "draw"};
inline constexpr TStringEntry Explanation{
    0,
    "Please review the numbers below.\r\n\r\nIf Qualifiers and Lucky Losers have not yet been decided and copied "
    "to the Main Draw Roster, you must indicate in the list below the number of Q/LL positions to reserve in the "
    "draw."};
inline constexpr TStringEntry RegionalUnder12{
    0,
    "The draw will be made according to the Malvori Regulations. \r\nPlayers/teams will NOT be seeded. Wherever "
    "possible players (teams) from the same nation will not meet in the  first round. (For Doubles the "
    "separation applies to teams consisting of two players of the same nationality)."};
inline constexpr TStringEntry Regional1416{
    0,
    "The draw, including seeding, will be made according to the Malvori Regulations and if possible separating "
    "players from the same nation."};
inline constexpr TStringEntry RegionalConsolation{
    0,
    "The draw will be made according to the Malvori Regulations. \r\nWherever possible players (teams) from the "
    "same nation will not meet in the first round."};
inline constexpr TStringEntry RegionalNote{
    0,
    "Note for the referee: seed numbers may be changed before the draw is made, to accommodate strong players "
    "from outside the region without a sufficient regional ranking. Double-click the player's line and change "
    "the number; the player who held that seed position loses it and may have to be given another. The "
    "regional federation's junior tour regulations give the details."};
inline constexpr TStringEntry Ready{
    0,
    "You are now ready to make the draw.\r\n\r\nThe draw will be made in accordance with the %s.\r\n\r\nClick "
    "\u201cNext\u201d below to make the draw."};
inline constexpr TStringEntry ProRegulations{0, "QOR Velmora regulations"};
inline constexpr TStringEntry SeniorRegulations{0, "QOR Seniors regulations"};
inline constexpr TStringEntry WheelchairRegulations{0, "QOR Wheelchair regulations"};
inline constexpr TStringEntry BeachRegulations{0, "QOR Beach regulations"};
inline constexpr TStringEntry JuniorReady{
    0,
    "You are now ready to make the draw.\r\n\r\nThe draw will be made in accordance with the QOR Velmora Juniors "
    "\r\nRegulations.\r\n\r\nClick \u201cNext\u201d below to make the draw. "};
inline constexpr TStringEntry NoKXAD{
    0, "These following player(s) do not have an KXAD and must not be included in the draw:\r\n"};
inline constexpr TStringEntry SeedCaption{0, "Please enter the seed value"};
inline constexpr TStringEntry SeedPrompt{0, "Seed:"};
inline constexpr TStringEntry SeedRange{0, "The seed value should be between 1 and %d."};
inline constexpr TStringEntry SeedInvalid{0, " is not a valid seed value."};
}  // namespace str::makedrawqor

// The draw wizard of the federation editions: sorts a stage's entries into the edition's
// seeding order, numbers the seeds (the referee may change them where the rules allow),
// reserves qualifier places, runs the draw-making engine with the edition's separation and
// saves the lottery into the stage's draws in one bulk change.
class TMakeDrawQORForm {
 public:
  TMakeDrawQORForm(TTournament& tournament, IRandomSource& random, IUserInterface& ui, TSettings* settings);
  ~TMakeDrawQORForm();

  int32_t NumSeeds = 0;
  TEvent* Event = nullptr;
  TStage* Stage = nullptr;
  bool HasModifiedSeeding = false;
  bool HasSeeding = true;
  bool Simulation = false;
  bool MainDraw = false, Qualifying = false, Consolation = false;

  int32_t Page = 0;
  QString IntroText;
  QString NoteText;  // the second label of page 0; empty: hidden
  QString RulesMemo;
  bool RemakeVisible = false;
  bool ShowTopX = false;
  bool PointsColumn = false;  // the masters edition titles the last seed column "Points"

  // Page 1.
  int32_t QLLCount = 0;
  int32_t QLLMax = 0;
  bool QLLVisible = false;
  int32_t Capacity = 0, NumEntries = 0, NumByes = 0;

  // The seed list and the lottery list.
  std::vector<TStageEntry*> SeedRows;
  std::vector<TLotteryRow> LotteryRows;

  int32_t ProgressMax = 0, ProgressPosition = 0;
  std::function<void()> OnProgress;

  TDrawMaker& Maker() { return *FMaker; }

  void SetStage(TStage* stage);
  TWizardPage PageInfo() const;
  // True when the wizard closes (after saving).
  bool Next();
  void Back();
  void Remake();

  // False (after the message) when players of a beach circuit event lack their membership.
  bool KXADCheck();
  void SetQLLCount(int32_t count);
  void UpdateByeInfo();
  void SeedEntries(bool qualifying);
  // The number of seeds the edition gives; `numSeeds` when the table leaves it.
  int32_t SeedCount(int32_t drawSize, int32_t endSize, int32_t numSeeds) const;
  // Asks for a seed of the row's entry and applies it.
  void EditSeed(TStageEntry* row);
  // Applies a typed seed; false (after the message) for text out of range or no number.
  bool ApplySeed(TStageEntry* row, const QString& text);
  void ShowSeeds();
  // The last seed-list column of one player: ranking, points or rank by edition.
  QString RankingText(const TEntry* entry, int32_t player) const;
  void MakeDraw();
  void ShowLottery();
  void SaveDraw();

 private:
  void ClearSeeds();
  void ClearDrawResults();
  bool SeedEligible(const TEntry* entry) const;
  double TieValue(const TEntry* entry) const;
  int32_t CompareSeedOrder(const TEntry* a, const TEntry* b) const;
  int32_t CompareSeedRows(const TStageEntry* a, const TStageEntry* b) const;
  bool IsDoubles() const;
  QString ConsolationName(const QString& name) const;

  TTournament& FTournament;
  IUserInterface& FUI;
  TSettings* FSettings;
  std::unique_ptr<TDrawMaker> FMaker;
};
