#pragma once

#include "draws/drawwizardsteps.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"
#include "model/events/linklist.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IRandomSource;
class IUserInterface;
class TDraw;
class TDrawMaker;
class TEvent;
class TLink;
class TSettings;
class TStage;
class TTournament;

namespace str::autoloot {
inline constexpr TStringEntry EventTitle{0, "Event"};
inline constexpr TStringEntry EventSubtitle{0, "Select the event and the stage of draws you wish to make"};
inline constexpr TStringEntry QualifiersTitle{0, "Qualifiers"};
inline constexpr TStringEntry QualifiersSubtitle{
    0, "Qualifers can be mixed in with the players when making the draw"};
inline constexpr TStringEntry SeparationTitle{0, "Separation"};
inline constexpr TStringEntry SeparationSubtitle{0, "Select the type of separation for your draw"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry District{0, "District"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry County{0, "County"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Level{0, "Level"};
inline constexpr TStringEntry Availability{0, "Availability"};
inline constexpr TStringEntry City{0, "City"};
inline constexpr TStringEntry Postalcode{0, "Postalcode"};
inline constexpr TStringEntry Group{0, "Group"};
inline constexpr TStringEntry NoTop{0, "<None>"};
inline constexpr TStringEntry SeparateTop{0, "Separate top %d from each %s"};
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry Points{0, "Points"};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry AcceptOrder{0, "Accept Order"};
inline constexpr TStringEntry OddCouples{0, "Separate doubles couples from different"};
inline constexpr TStringEntry OddCouplesStart{0, "Separate doubles pairs from same group"};
inline constexpr TStringEntry NotLinked{0, "Not Linked"};
inline constexpr TStringEntry Linked{0, "Linked"};
inline constexpr TStringEntry Forwarded{0, "Forwarded"};
inline constexpr TStringEntry Occupied{0, "Occupied: %s"};
inline constexpr TStringEntry SharedRanking{0, "%d entries have ranking #%d."};
}  // namespace str::autoloot

// The automatic draw wizard: the user picks an event's stage, which qualifier links to mix
// in, what the draw-making engine separates and how hard it optimises; the wizard runs the
// engine, shows the lottery and saves it. The separation choices are the tournament's
// settings. Table tennis can draw a knock-out from the group results of the next stage.
class TAutoLootForm {
 public:
  // The separation buttons in their order on the page.
  enum TSeparationButton { sbNone, sbClub, sbDistrict, sbState, sbCountry, sbLevel, sbAvailability, sbCity, sbPostalcode };
  struct TItem {
    QString Text;
    int32_t Value = 0;
  };
  struct TStageRow {
    TStage* Stage = nullptr;
    int32_t Entries = 0, Draws = 0;
  };
  struct TLinkRow {
    TLink* Link = nullptr;
    bool Checked = false;
    QString Name, Status, Team, Target;
  };

  TAutoLootForm(TTournament& tournament, IRandomSource& random, IUserInterface& ui, TSettings* settings);
  ~TAutoLootForm();

  TEvent* Event = nullptr;
  TDraw* Draw = nullptr;
  TLinkList LinkList;  // the candidate qualifier links
  bool ShowSecondStage = false, RunSecondStage = false, ShowQualifiers = false;
  bool HideWarnings = false, Simulation = false;

  // Page 0.
  std::vector<TEvent*> Events;
  std::vector<TStageRow> Stages;
  TStage* Stage = nullptr;
  std::vector<TDraw*> Draws;
  bool ConsolationVisible = false, ConsolationChecked = false;
  // Page 1.
  bool SecondStageDraw = false;
  std::vector<TItem> SecondStageItems;
  int32_t SelectedSecondStage = 0;
  // Page 2.
  bool QLLVisible = false;
  int32_t QLLCount = 0;
  std::vector<TLinkRow> LinkRows;
  bool SeparateQualifiers = false;
  // Page 3.
  std::vector<TItem> SeparationButtons;  // captions and setting values, by TSeparationButton
  bool LevelVisible = true;
  int32_t Separation = sbNone;
  int32_t Optimization = 2;  // 2 optimal, 1 first round only
  bool OptimalEnabled = true, FirstRoundEnabled = true;
  bool OddCouplesVisible = false, OddCouplesChecked = false, OddCouplesEnabled = true;
  QString OddCouplesCaption;
  bool PartnersVisible = false, PartnersChecked = false;
  std::vector<TItem> TopXItems, TopXTypeItems;
  int32_t SelectedTopX = 0, SelectedTopXType = 0;
  bool TopXVisible = true, TopXEnabled = true, TopXTypeEnabled = true;
  bool SeedGroupsVisible = false, SeedGroupsChecked = true;
  // Page 4.
  std::vector<TLotteryRow> LotteryRows;
  int32_t Page = 0;

  TDrawMaker& Maker() { return *FMaker; }

  void SetDraw(TDraw* draw);
  void SetStage(TStage* stage);
  void SelectEvent(TEvent* event);
  void SelectStage(TStage* stage);
  void ChooseSeparation(int32_t button);
  void ChooseOptimization(int32_t optimization);
  TWizardPage PageInfo() const;
  static int32_t HelpContext(int32_t page);

  // True when the wizard closes (after saving).
  bool Next();
  void Back();
  void Remake();
  void ChooseSecondStageDraw(bool secondStage);

  void LoadSettings();
  void SaveSettings();
  void CollectLinks();
  void ShowLinks();
  void MakeDraw();
  void ShowLottery();
  void ClearDrawResults();
  // The separation type the chosen button gives the engine and the settings.
  int32_t SeparationValue() const;

  // The developer counter: makes the lottery `runs` times and counts per line 1..64 how
  // often the entry of `memberId` (as player 1 or 2) lands there.
  std::vector<int32_t> CountLines(int32_t runs, const QString& memberId);
  static QString CountText(const std::vector<int32_t>& counts);

 private:
  void RunEngine();
  void FillTopX(const QString& separationCaption);
  void LockTopX();
  void CheckSecondStage();
  static int32_t IndexOfValue(const std::vector<TItem>& items, int32_t value);
  static int32_t ValueAt(const std::vector<TItem>& items, int32_t index);

  TTournament& FTournament;
  IUserInterface& FUI;
  TSettings* FSettings;
  std::unique_ptr<TDrawMaker> FMaker;
};
