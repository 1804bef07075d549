#pragma once

#include "draws/drawwizardform.h"
#include "draws/makedrawssettingsform.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class IUserInterface;
class TDM;
class TDraw;
class TStage;
class TTournament;

namespace str::drawproperties {
inline constexpr TStringEntry Caption{0, "Draw Properties"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry Seeding{0, "Seeding"};
inline constexpr TStringEntry Top{0, "Top %d"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this draw"};
inline constexpr TStringEntry SelectStage{0, "Please select a stage for this draw."};
inline constexpr TStringEntry ChangeType{0, "You are about to change the type of this draw."};
inline constexpr TStringEntry ChangeSize{0, "You are about to change the size of this draw."};
inline constexpr TStringEntry ChangeConsolation{0, "You are about to change the consolation of this draw."};
inline constexpr TStringEntry EmptyNewDraw{0, "This will result in an empty new draw."};
inline constexpr TStringEntry Continue{0, "Are you sure you want to continue?"};
inline constexpr TStringEntry CannotChange{0, "cannot handle change of this drawtype"};
}  // namespace str::drawproperties

// The properties of one existing draw: name, stage, type, size, rounds, play-off,
// consolation, layout and grading. Every list of the window is a field with its selection;
// the change handlers keep the lists as the draw's type, size and consolation allow, and
// ApplyChanges writes through at once (a new type or size rebuilds the draw's structure, the
// other changes adjust it in place).
class TDrawPropertiesForm {
 public:
  using TItem = TDrawWizardForm::TItem;
  struct TList {
    std::vector<TItem> Items;
    int32_t Index = -1;
    bool Enabled = true;
    int32_t Value(int32_t none = 0) const;
    bool SelectValue(int32_t value);
    bool SelectText(const QString& text);
  };

  // `dm` writes the draw's structure (none: only the draw record changes, for tests of the
  // lists); `columns` is the draw-column catalogue in its order.
  TDrawPropertiesForm(TTournament& tournament, IUserInterface& ui, TDM* dm,
                      const std::vector<TDrawColumnChoice>& columns);

  void SetDraw(TDraw* draw);
  TDraw* Draw() const { return FDraw; }

  QString Name;
  QString EventName;
  TList Types, Sizes, Stages, Consolations, LastFeedIns, PlayOffs, ConsolationPlayOffs, Rounds, Footers,
      Gradings;
  std::vector<TStage*> StageObjects;  // beside Stages.Items
  bool RoundsVisible = false;
  bool GradingVisible = false;
  int32_t Position = 1;
  std::vector<TDrawColumnChoice> Columns;

  void SetTypeIndex(int32_t index);
  void SetSizeIndex(int32_t index);
  void SetConsolationIndex(int32_t index);
  void SetLastFeedInIndex(int32_t index);
  void SetConsolationPlayOffIndex(int32_t index);
  void SetRoundsIndex(int32_t index);
  // Ctrl+Alt+Shift+F5: offers the progressive knock-out once more.
  void AddProgressiveKnockout();
  void UpdateOptionControls();

  // Writes the changes; false when a check or a question stopped it (nothing changed then).
  bool ApplyChanges();
  // Whether an apply changed the consolation or its last feed-in round (the caller moves the
  // losers into the new consolation part).
  bool ConsolationChanged = false;
  // Whether any apply went through.
  bool Applied = false;

 private:
  void FillSizes(int32_t type);

  TTournament& FTournament;
  IUserInterface& FUI;
  TDM* FDM;
  TDraw* FDraw = nullptr;
};
