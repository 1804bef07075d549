#pragma once

#include "foundation/stringtable.h"

#include "draws/calculationform.h"
#include "draws/gui/frmeventcalculationproperties.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class TImageList;
class TKorvelListview;

namespace str::frmcalculation {
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry Type{0, "Type"};
inline constexpr TStringEntry Size{0, "Size"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry Playoff{0, "Playoff"};
inline constexpr TStringEntry Qualification{0, "Qualification"};
inline constexpr TStringEntry Num{0, "Num."};
inline constexpr TStringEntry Properties{0, "Properties"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Incomplete{0, "Incomplete"};
inline constexpr TStringEntry Teams{0, "Teams"};
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry Total{0, "Total"};
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry Create{0, "Create"};
inline constexpr TStringEntry Calculation{0, "Calculation"};
inline constexpr TStringEntry Settings{0, "Settings"};
inline constexpr TStringEntry Close{0, "Close"};
}  // namespace str::frmcalculation

// "Calculation": the templates by band, the matches they give each event beside the
// tournament's capacity, and the draws of the ticked events made from them.
class TfrmCalculation : public QDialog {
  Q_OBJECT
 public:
  // `capacity` is the tournament's match capacity; `images` the window's small pictures (none:
  // no pictures).
  TfrmCalculation(TTournament& tournament, TDM& dm, TConfiguration& configuration, IUserInterface& ui,
                  int32_t capacity, const TImageList* images = nullptr, QWidget* parent = nullptr);
  ~TfrmCalculation() override;

  TCalculationForm& Form() { return FForm; }

  QLabel *lblPageTitle, *lblPageSubtitle;
  QStackedWidget* pgCalculation;
  TKorvelListview *lvEventsettings, *lvEvent, *lvProgress;
  QProgressBar* pbProgress;
  QPushButton *btnProperties, *btnAll, *btnNone, *btnCreate, *btnNext, *btnBack, *btnClose;

 private:
  void ShowPage();
  void FillSettings();
  void FillEvents();
  void FillProgress();
  void EditTemplate();

  TEventCalculationDialog FEditor;
  TCalculationForm FForm;
  IUserInterface& FUI;
  bool FFilling = false;
};
