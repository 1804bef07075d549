#pragma once

#include "setup/qortournamentpropertiesform.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QPushButton;
class TDaysView;
class TFormBinder;
class TPropertiesFrame;
class TPropertiesTreeView;
class TTimesGridView;
struct TTournamentPropertiesContext;

// "Tournament Properties" of the federation editions: the widgets of
// TQORTournamentPropertiesForm. A menu on the left picks the page (the pages have no tabs);
// OK closes only after the settings were saved.
class TfrmQORTournamentProperties : public QDialog {
 public:
  TfrmQORTournamentProperties(const TTournamentPropertiesContext& context, QWidget* parent = nullptr);
  ~TfrmQORTournamentProperties() override;

  TQORTournamentPropertiesForm& Form() { return *FForm; }
  void ShowPage(int32_t page);
  void RefreshControls();
  void accept() override;

 private:
  // Page builders (frmqortournamentproperties_pages.cpp), in page order.
  QWidget* BuildInfoPage();
  QWidget* BuildCircuitPage(int32_t page);
  QWidget* BuildEventsPage();
  QWidget* BuildDaysPage();
  QWidget* BuildTimesPage();
  QWidget* BuildCourtsPage();
  QWidget* BuildOfficialsPage();
  QWidget* BuildPrizeMoneyPage();
  QWidget* BuildEntryFeePage();
  QWidget* BuildSettingsPage();
  QWidget* BuildLivescorePage();

  // A list with its buttons below it: caption, object name, the field it follows, the handler.
  struct TListButton {
    const char* Caption;
    const char* Name;
    TFormField* Follows;
    std::function<void()> Run;
  };
  QWidget* ListWithButtons(TQORPropertiesList list, const char* name, const std::vector<TListButton>& buttons,
                           std::function<void()> edit, std::function<void()> remove);
  QPushButton* Button(QWidget* parent, const char* caption, const char* name, std::function<void()> run,
                      TFormField* follows = nullptr);
  // Runs a handler of the form: a failure becomes a message, then every widget is refreshed.
  void Do(const std::function<void()>& handler);

  std::unique_ptr<TQORTournamentPropertiesForm> FForm;
  std::unique_ptr<TFormBinder> FBinder;
  IUserInterface& FUI;
  TPropertiesFrame* FFrame = nullptr;
  std::array<TPropertiesTreeView*, qlCount> FLists{};
  TDaysView* FDays = nullptr;
  TTimesGridView* FTimes = nullptr;
};
