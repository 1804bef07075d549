#pragma once

#include "people/playerpropertiesform.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TCellControlView;
class TConfiguration;
class TFormBinder;
class TRowList;

// "Player Properties": the widgets of TPlayerPropertiesForm on nine pages, with Previous and
// Next (Page Up and Page Down) below them. The size is kept in the configuration.
class TfrmPlayerProperties : public QDialog {
 public:
  TfrmPlayerProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                       TPlayerDialogServices services = {}, TConfiguration* configuration = nullptr,
                       QWidget* parent = nullptr);
  ~TfrmPlayerProperties() override;

  void SetPlayer(TPlayer* player);
  void SetEvent(TEvent* event);
  // The page shown when the dialog opens (the code-violations opener shows its page).
  void ShowPage(TPlayerPage page);
  TPlayerPropertiesForm& Form() { return FForm; }

  QTabWidget* Pages = nullptr;
  QLineEdit* edtName = nullptr;
  QLineEdit* edtFirstName = nullptr;
  QLineEdit* edtDOB = nullptr;
  QLineEdit* edtMemberID = nullptr;
  QComboBox* cbGender = nullptr;
  QComboBox* cbClub = nullptr;
  QComboBox* cbPartner = nullptr;
  QListWidget* lbPlayerEvent = nullptr;
  TCellControlView* AvailabilityGrid1 = nullptr;
  QLineEdit* edtDiscount = nullptr;
  TRowList* lvPayments = nullptr;
  TRowList* lvCodeViolation = nullptr;
  QPushButton* btnPrevious = nullptr;
  QPushButton* btnNext = nullptr;

 protected:
  void done(int result) override;

 private:
  QWidget* BuildGeneralPage();
  QWidget* BuildAddressPage();
  QWidget* BuildSportPage();
  QWidget* BuildEventsPage();
  QWidget* BuildAvailabilityPage();
  QWidget* BuildFeePage();
  QWidget* BuildNotePage();
  QWidget* BuildMessagesPage();
  QWidget* BuildCodeViolationsPage();
  QLineEdit* Edit(TTextField& field, const char* name);
  QComboBox* Combo(TChoiceField& field, const char* name);
  QCheckBox* Check(TCheckField& field, const char* name);
  // A label that follows the field and shows its caption when it has one.
  QLabel* Caption(const TFormField& field, const QString& text);
  QPushButton* Button(const char* caption, const char* name, std::function<void()> handler);
  void RefreshEvents();
  void RefreshLists();

  TPlayerPropertiesForm FForm;
  TConfiguration* FConfiguration;
  std::unique_ptr<TFormBinder> FBinder;
  // The widgets that the set-up moves to the General page, made before the pages.
  QLineEdit* FPhoneHome = nullptr;
  QLineEdit* FMobile = nullptr;
  QLineEdit* FEmail = nullptr;
  QComboBox* FCountry = nullptr;
  TRowList* FExtraItems = nullptr;
  TRowList* FRankings = nullptr;
  TRowList* FMessages = nullptr;
  std::unique_ptr<class TViewMessageList> FMessageList;
};
