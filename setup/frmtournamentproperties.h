#pragma once

#include "setup/tournamentpropertiesform.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QAbstractButton;
class QCalendarWidget;
class QDateEdit;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QVBoxLayout;
class TDaysView;
class TFormBinder;
class TPropertiesFrame;
class TPropertiesTreeView;
class TTimesGridView;

// "Tournament Properties": the widgets of TTournamentPropertiesForm. A menu on the left picks
// the page (the pages have no tabs); OK closes only after the settings were saved.
class TfrmTournamentProperties : public QDialog {
 public:
  TfrmTournamentProperties(const TTournamentPropertiesContext& context, QWidget* parent = nullptr);
  ~TfrmTournamentProperties() override;

  TTournamentPropertiesForm& Form() { return *FForm; }
  // Selects the menu entry of the page (nothing when the sport has none).
  void ShowPage(int32_t page);
  // Copies the form to the widgets (after a test or the opener changed it).
  void RefreshControls();
  void accept() override;

 private:
  // Page builders (frmtournamentproperties_pages.cpp).
  QWidget* BuildInfoPage();
  QWidget* BuildAddressPage();
  QWidget* BuildDivisionPage();
  QWidget* BuildEventsPage();
  QWidget* BuildDaysPage();
  QWidget* BuildTimesPage();
  QWidget* BuildLocationsPage();
  QWidget* BuildRoundRobinsPage();
  QWidget* BuildEntryFeesPage();
  QWidget* BuildDrawsPage();
  QWidget* BuildSchedulingPage();
  QWidget* BuildScorePage();
  QWidget* BuildOfficialsPage();
  QWidget* BuildDrawFormatPage();

  // Controls the pages share.
  void Text(QFormLayout* layout, TTextField& field, const QString& caption, const char* name);
  void Check(QVBoxLayout* layout, TCheckField& field, const QString& caption, const char* name);
  void Spin(QFormLayout* layout, TSpinField& field, const QString& caption, const char* name);
  void Choice(QFormLayout* layout, TChoiceField& field, const QString& caption, const char* name);
  // A list with its command buttons below it; the buttons follow the form's CanRun.
  QWidget* ListWithButtons(TPropertiesListKind list, const char* name,
                           const std::vector<std::pair<TListCommand, QString>>& commands);
  void ShowDays();
  void ShowRules();
  // Runs a handler of the form: a failure becomes a message, then every widget is refreshed.
  void Do(const std::function<void()>& handler);

  std::unique_ptr<TTournamentPropertiesForm> FForm;
  std::unique_ptr<TFormBinder> FBinder;
  IUserInterface& FUI;
  TPropertiesFrame* FFrame = nullptr;
  QListWidget* lvMenu = nullptr;
  QLabel* lblCaption = nullptr;
  QStackedWidget* PageControl1 = nullptr;
  QPushButton* Button14 = nullptr;  // Import
  std::array<TPropertiesTreeView*, plCount> FLists{};
  QListWidget* lvDays = nullptr;
  QCalendarWidget* MonthCalendar1 = nullptr;
  QDateEdit* dtPreviousWeek = nullptr;
  QTableWidget* sgTimes = nullptr;
  TDaysView* FDays = nullptr;
  TTimesGridView* FTimes = nullptr;
  QListWidget* lbRules = nullptr;
  int32_t FShowing = 0;  // the widgets are being filled from the form
};
