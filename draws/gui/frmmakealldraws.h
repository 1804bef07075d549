#pragma once

#include "foundation/stringtable.h"

#include "draws/makealldrawsform.h"
#include "foundation/formprogress.h"

#include <QDialog>
#include <functional>

class IDrawFormatEditor;
class QComboBox;
class QLabel;
class QPushButton;
class TImageList;
class TKorvelListview;
class TSettings;

namespace str::frmmakealldraws {
inline constexpr TStringEntry DrawFormatLabel{0, "Draw Format:"};
inline constexpr TStringEntry SeedingLabel{0, "Seeding:"};
inline constexpr TStringEntry Stages{0, "Stages"};
inline constexpr TStringEntry Matches{0, "Matches"};
inline constexpr TStringEntry Capacity{0, "Capacity"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Stage{0, "Stage"};
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry Drawtype{0, "Drawtype"};
inline constexpr TStringEntry Seeds{0, "Seeds"};
inline constexpr TStringEntry Settings{0, "Settings"};
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry ResetSeeds{0, "Reset Seeds"};
inline constexpr TStringEntry Close{0, "Close"};
}  // namespace str::frmmakealldraws

// "Make all draws": the main, qualifying and pre-qualifying stages with the figures the
// chosen draw format and seeding rule give them; Generate and Delete Draws run in the task
// window. Ctrl+Alt+Shift+S saves the engine's log of the last stage drawn.
class TfrmMakeAllDraws : public QDialog {
  Q_OBJECT
 public:
  // `capacity` is the tournament's match capacity; `images` the window's small pictures for
  // the events' statuses (none: no pictures); `formatEditor` the draw-format dialog (none:
  // formats cannot be added or edited in the settings).
  TfrmMakeAllDraws(TTournament& tournament, TDM& dm, IRandomSource& random, IUserInterface& ui,
                   int32_t capacity, IDrawFormatEditor* formatEditor, TSettings* settings,
                   const TImageList* images = nullptr, QWidget* parent = nullptr);
  ~TfrmMakeAllDraws() override;

  TMakeAllDrawsForm& Form() { return FForm; }
  TFormProgress& Progress() { return FProgress; }

  QLabel *lblPageTitle, *lblPageSubtitle, *lblStages, *lblMatches, *lblCapacity;
  QComboBox *cbDrawFormat, *cbSeeding;
  TKorvelListview* lvStage;
  QPushButton *btnGenerate, *btnSettings, *btnAll, *btnNone, *btnDeleteDraws, *btnResetSeeds, *btnClose;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillCombos();
  void FillList();
  void ShowFigures();
  void TakeTicks();
  void Run(const std::function<void()>& action);

  TMakeAllDrawsForm FForm;
  TFormProgress FProgress;
  IUserInterface& FUI;
  int32_t FCapacity;
  bool FFilling = false;
};
