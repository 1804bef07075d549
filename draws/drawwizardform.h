#pragma once

#include "draws/drawwizardsteps.h"
#include "draws/makedrawssettingsform.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"
#include "model/events/eventsettings.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TDM;
class TEvent;
class TSettings;
class TStage;
class TTournament;

// Caption, Next and Finish are shared with the lottery wizards (drawwizardsteps.h).
namespace str::drawwizard {
inline constexpr TStringEntry NewStage{0, "<New Stage>"};
inline constexpr TStringEntry StageCaption{0, "%s - %d entries"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry Seeding{0, "Seeding"};
inline constexpr TStringEntry Top{0, "Top %d"};
inline constexpr TStringEntry GroupName{0, "Group"};
inline constexpr TStringEntry QualificationName{0, "Qualification"};
inline constexpr TStringEntry GroupStage{0, "Group Stage"};
inline constexpr TStringEntry Playoff{0, "Playoff"};
inline constexpr TStringEntry QualifyingStage{0, "Qualifying Stage"};
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry GroupMaximum{0, "A maximum of %d entries can be used in the group stage."};
inline constexpr TStringEntry Sample{0, "Sample:"};
inline constexpr TStringEntry ExtraFor234{0, "Create extra playoff for Nrs 2,3,4"};
inline constexpr TStringEntry ExtraFor34{0, "Create extra playoff for Nrs 3 and 4"};
inline constexpr TStringEntry PositionPlaces{0, "Position %s-%s"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this draw"};
inline constexpr TStringEntry SelectMainSize{0, "Please select the size of the main draw"};
inline constexpr TStringEntry SelectMainStage{0, "Please select a stage for the main draw"};
inline constexpr TStringEntry SameGroupStage{0, "Your group stage and play-off stage cannot be the same."};
inline constexpr TStringEntry SameQualifyingStage{
    0, "Your qualifying stage and main draw stage cannot be the same."};
inline constexpr TStringEntry SelectFooter{0, "Please select a footer"};
inline constexpr TStringEntry Creating{0, "Creating draws..."};
}  // namespace str::drawwizard

// The draw wizard of one event: the structure chosen on the first page presets the event's
// draw settings, the pages adjust them, the list page shows every draw to be made and Finish
// makes them. Owns the settings; every control of the window is a field here, so the pages
// run headless. Nothing reaches the tournament before Finish except the default columns,
// written when the list page is reached.
class TDrawWizardForm {
 public:
  struct TItem {
    QString Text;
    int32_t Value = 0;
  };
  // A row of the stage lists: "<New Stage>" has no stage.
  struct TStageItem {
    QString Text;
    TStage* Stage = nullptr;
  };
  // A row of the list of draws to be made.
  struct TDrawRow {
    QString Name, Type, Size, Stage, Playoff, Consolation, ConsolationPlayoff;
  };
  enum TConsolationChoice { ccNone, ccFirstRound, ccFirstMatch, ccFullFeedIn, ccCustom, ccTriplePlate };

  // `dm` makes the draws and keeps the wizard's defaults (none: the defaults of the tables,
  // and Finish makes nothing); `columns` is the draw-column catalogue in its order.
  TDrawWizardForm(TTournament& tournament, IUserInterface& ui, TDM* dm,
                  const std::vector<TDrawColumnChoice>& columns);

  void SetEvent(TEvent* event);
  TEvent* Event() const { return FEvent; }
  TEventSettings EventSettings;

  // ---- page 0: the structure ----------------------------------------------------------------
  std::vector<TItem> Structures;  // value: the structure code
  int32_t StructureIndex = -1;
  int32_t MyDrawSelection = -1;
  QString Description;
  QString PictureMember;        // "wizard\draw2.bmp"
  QStringList PictureCaptions;  // the texts drawn into the picture's two boxes
  void SelectStructure(int32_t index);

  // ---- page 1: groups -----------------------------------------------------------------------
  int32_t NumGroups = 4;
  bool NumGroupsEnabled = true;
  std::vector<TItem> GroupSizes;
  int32_t GroupSizeIndex = -1;
  QString GroupName;
  bool Numbers = false;
  QString GroupInfo, SampleText;
  int32_t GroupStageIndex = -1;
  void SetNumGroups(int32_t value);
  void SetGroupSizeIndex(int32_t index);
  void SetGroupName(const QString& name);
  void SetNumbers(bool numbers);

  // ---- page 2: qualifying draw --------------------------------------------------------------
  std::vector<TItem> QualifyingSizes;
  int32_t QualifyingSizeIndex = -1;
  QString QualifyingName;
  int32_t QualifyingStageIndex = -1;
  void SetQualifyingSizeIndex(int32_t index);

  // ---- page 3: links ------------------------------------------------------------------------
  bool TwoPerGroup = false;
  bool BestNr2 = false, BestNr2Enabled = true;
  bool BestNr3 = false, BestNr3Enabled = true;
  bool ExtraPlayoff = false, ExtraPlayoffVisible = false;
  QString ExtraPlayoffCaption;
  bool SetupLinks = true;
  void SetTwoPerGroup(bool value);
  void SetExtraPlayoff(bool value);

  // ---- page 4: main draw --------------------------------------------------------------------
  QString MainName;
  std::vector<TItem> MainSizes;
  int32_t MainSizeIndex = -1;
  std::vector<TItem> PlayOffs;
  int32_t PlayOffIndex = -1;
  bool PlayOffEnabled = true;
  bool AddDraws = false, AddDrawsVisible = false;
  std::vector<TItem> Rounds;
  int32_t RoundsIndex = -1;
  bool RoundsVisible = false;
  int32_t MainStageIndex = -1;
  int32_t Position = 1;
  // The three stage lists share their rows.
  std::vector<TStageItem> StageItems;
  void SetMainSizeIndex(int32_t index);
  void SetPlayOffIndex(int32_t index);
  void SetStageIndex(int32_t& list, int32_t index);

  // ---- page 5: consolation ------------------------------------------------------------------
  int32_t Consolation = ccNone;
  std::array<bool, 6> ConsolationEnabled{true, true, true, true, true, true};
  bool TriplePlateVisible = true;
  QStringList ConsolationExplanations;
  std::vector<TItem> LastFeedIns;
  int32_t LastFeedInIndex = -1;
  bool LastFeedInEnabled = false;
  std::vector<TItem> ConsolationPlayOffs;
  int32_t ConsolationPlayOffIndex = 0;
  bool ConsolationPlayOffEnabled = false;
  bool ShowConsolationScreen = false;
  void SetConsolation(int32_t choice);
  void UpdateConsolationChoices();
  bool ConsolationChoiceValid() const;

  // ---- page 6: layout -----------------------------------------------------------------------
  std::vector<TItem> Footers;
  int32_t FooterIndex = -1;
  std::vector<TDrawColumnChoice> Columns;

  // ---- page 7: the draws to be made ---------------------------------------------------------
  std::vector<TDrawRow> DrawRows;

  // ---- page flow ----------------------------------------------------------------------------
  int32_t Page() const { return FPage; }
  TWizardPage PageInfo() const;
  int32_t HelpContext() const;
  void Back();
  // True when the wizard closes: after Finish made the draws.
  bool Next();
  // Told whenever a page is shown, also in the middle of Finish (the window repaints).
  std::function<void()> OnPageShown;
  // The progress bar while the draws are made: position and maximum.
  std::function<void(int32_t position, int32_t maximum)> OnProgress;
  bool Finishing() const { return FFinishing; }

  // The items "N > M" of the qualifying sizes: the short list of organisation 17 or the long one.
  static std::vector<TItem> QualifyingSizeItems(int32_t organization);
  // The number after ">" of a size text; -1 without one.
  static int32_t EndSizeOf(const QString& text);
  // The size, followed by " > %d" when the end size is above 0.
  static QString SizeText(int32_t size, int32_t endSize);
  // The main-draw size items of a structure.
  std::vector<TItem> MainSizeItems(int32_t code) const;

 private:
  void ShowPage(int32_t page);
  void LoadDefaults();
  void SaveDefaults();
  void PreparePage4();
  void SelectDefaultMainStage();
  void UpdateLinkControls();
  void UpdateSample();
  void PrepareDrawList();
  void Finish();
  bool Refuse(const TStringEntry& message);
  int32_t MainSize() const;
  int32_t ItemValue(const std::vector<TItem>& items, int32_t index, int32_t none = 0) const;
  int32_t IndexOfValue(const std::vector<TItem>& items, int32_t value) const;
  int32_t IndexOfText(const std::vector<TItem>& items, const QString& text) const;
  TStage* StageAt(int32_t index) const;
  TStage* EventStage(int32_t stageType) const;
  int32_t StageIndex(const TStage* stage) const;
  int32_t StageEntries(int32_t stageType) const;
  bool GroupStructure() const;

  TTournament& FTournament;
  IUserInterface& FUI;
  TDM* FDM;
  TSettings* FSettings;
  TEvent* FEvent = nullptr;
  int32_t FPage = 0;
  bool FFinishing = false;
};
