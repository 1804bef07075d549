#pragma once

#include "foundation/stringtable.h"

#include "controls/formbinder.h"
#include "draws/autoseed.h"

#include <QDialog>

class IRandomSource;
class IUserInterface;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TEntryRowDelegate;
class TKorvelListview;

namespace str::frmautoseed {
inline constexpr TStringEntry DoNotSeedBlanks{0, "Do not seed blanks"};
inline constexpr TStringEntry OrderLabel{0, "Order:"};
inline constexpr TStringEntry TypeLabel{0, "Type:"};
inline constexpr TStringEntry Seed{0, "Seed"};
inline constexpr TStringEntry SeedsLabel{0, "Seeds:"};
inline constexpr TStringEntry GroupsLabel{0, "#Groups:"};
inline constexpr TStringEntry Close{0, "Close"};
}  // namespace str::frmautoseed

// "Automatic Seeding": the stage's entries sorted by the seeding order; a button seeds the
// first N of an elimination draw, "Seed" the round-robin groups.
class TfrmAutoSeed : public QDialog {
  Q_OBJECT
 public:
  TfrmAutoSeed(TTournament& tournament, IRandomSource& random, IUserInterface& ui, TSettings* settings,
               QWidget* parent = nullptr);
  ~TfrmAutoSeed() override;

  TAutoSeed& Form() { return FForm; }
  void SetEvent(TEvent* event);
  void SetStage(TStage* stage);

  QComboBox *cbStage, *cbSeed, *cbSeedType;
  QCheckBox* chkBlanks;
  QSpinBox *udNumSeedsRR, *udNumGroups;
  QPushButton *btnSeed, *btnClose;
  QLabel* lblPage;
  TKorvelListview* lvEntries;
  // The elimination buttons by their number.
  QPushButton* TopButton(int32_t n) const;

 private:
  void FillList();
  void ShowState();

  TAutoSeed FForm;
  TFormBinder FBind;
  TEntryRowDelegate* FRows;
};
