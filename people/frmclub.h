#pragma once

#include "people/clubform.h"
#include "people/clubpropertiesform.h"

#include <QDialog>
#include <memory>

class IClock;
class QLineEdit;
class QTabWidget;
class TFormBinder;
class TKorvelListview;
class TLVSearchEdit;
class TRowList;

// "Clubs": the widgets of TClubForm; its sub-dialogs are the real club, district and club
// picker dialogs. After OK, Club() is the chosen club.
class TfrmClub : public QDialog, private IClubDialogs {
 public:
  TfrmClub(TTournament& tournament, IUserInterface& ui, const IClock& clock, QWidget* parent = nullptr);
  ~TfrmClub() override;

  TClubForm& Form() { return *FForm; }
  TClub* Club() const { return FForm->Club; }

  QTabWidget* Pages = nullptr;
  QLineEdit* edtFind = nullptr;
  TRowList* lvClubs = nullptr;
  TRowList* lvDistricts = nullptr;
  // Runs a sub-dialog and gives its result; empty: exec(). Tests drive the dialogs here.
  std::function<int(QDialog&)> RunDialog;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool EditClub(TClub* club) override;
  bool EditDistrict(TDistrict* district) override;
  TClub* SelectClub() override;
  int Run(QDialog& dialog);

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  std::unique_ptr<TClubForm> FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// "Select Club": the clubs by name with a search box that selects the first club whose name
// starts with the typed text.
class TfrmSelectClub : public QDialog {
 public:
  TfrmSelectClub(const TTournament& tournament, QWidget* parent = nullptr);
  ~TfrmSelectClub() override;

  TClub* Club() const { return FForm.Club; }
  TKorvelListview* lvClub = nullptr;
  TLVSearchEdit* edtSearch = nullptr;

 private:
  void Choose();
  TSelectClubForm FForm;
};

// "Club Properties": the widgets of TClubPropertiesForm.
class TfrmClubProperties : public QDialog {
 public:
  TfrmClubProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                     IPaymentDialog* payments, QWidget* parent = nullptr);
  ~TfrmClubProperties() override;

  void SetClub(TClub* club);
  TClubPropertiesForm& Form() { return FForm; }
  QTabWidget* Pages = nullptr;

 private:
  TClubPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// "District Properties": the widgets of TDistrictPropertiesForm.
class TfrmDistrictProperties : public QDialog {
 public:
  explicit TfrmDistrictProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmDistrictProperties() override;

  void SetDistrict(TDistrict* district);
  TDistrictPropertiesForm& Form() { return FForm; }

 private:
  TDistrictPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
