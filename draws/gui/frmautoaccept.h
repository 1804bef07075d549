#pragma once

#include "controls/formbinder.h"
#include "draws/autoaccept.h"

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

namespace str::frmautoaccept {
inline constexpr TStringEntry QualLabel{0, "Qualifying:"};
inline constexpr TStringEntry PreQualLabel{0, "Pre-Qualifying:"};
inline constexpr TStringEntry MainLabel{0, "Main:"};
inline constexpr TStringEntry OrderLabel{0, "Order:"};
inline constexpr TStringEntry OwnAgeGroup{0, "Own age group priority"};
inline constexpr TStringEntry Assign{0, "Assign"};
inline constexpr TStringEntry Clear{0, "Clear"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry Entries{0, "Entries:"};
inline constexpr TStringEntry Reserves{0, "Reserves:"};
}  // namespace str::frmautoaccept

// "Automatic Acceptance": the counts per stage, the order and the candidates as the order
// sorts them; Assign and Clear write at once.
class TfrmAutoAccept : public QDialog {
  Q_OBJECT
 public:
  TfrmAutoAccept(TTournament& tournament, IRandomSource& random, IUserInterface& ui,
                 QWidget* parent = nullptr);
  ~TfrmAutoAccept() override;

  TAutoAccept& Form() { return FForm; }
  // Once, before the dialog shows.
  void SetEvent(TEvent* event);

  QSpinBox *udMain, *udQual, *udPreQual;
  QComboBox* cbAcceptOrder;
  QCheckBox *chkOAG, *chkAcceptMethod;
  QLabel *lblNumEntries, *lblNumReserves, *lblMainWC, *lblQualWC, *lblPreQualWC;
  QPushButton *btnAssign, *btnClear, *btnClose;
  TKorvelListview* lvEntries;

 private:
  void FillList();
  void ShowState();

  TTournament& FTournament;
  TAutoAccept FForm;
  TFormBinder FBind;
  TEntryRowDelegate* FRows;
  QLabel *FQualLabel, *FPreQualLabel;
};
