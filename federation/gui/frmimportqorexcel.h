#pragma once

#include <QDialog>

class IUserInterface;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TImportQORExcelForm;

// "Import QOR Data": the federation data import wizard's window over its form: the source,
// the download page, the file page and the re-download page, Back, Next and Cancel.
class TfrmImportQORExcel final : public QDialog {
  Q_OBJECT
 public:
  TfrmImportQORExcel(TImportQORExcelForm& form, IUserInterface& ui, QWidget* owner = nullptr);

 private:
  void ShowPage();
  void ToForm();
  void NextClicked();
  void BackClicked();
  void Browse(QLineEdit* edit);
  void keyPressEvent(QKeyEvent* event) override;

  TImportQORExcelForm& FForm;
  IUserInterface& FUI;
  QStackedWidget* FPages;
  QLabel* lblTitle;
  QLabel* lblSubtitle;
  QRadioButton* rbDownload;
  QRadioButton* rbXML;
  QLabel* lblKeyMen;
  QLabel* lblKeyWomen;
  QLineEdit* edtUsernameJunior;
  QLineEdit* edtPasswordJunior;
  QLineEdit* edtTournamentKeyMen;
  QLineEdit* edtTournamentKeyWomen;
  QCheckBox* chkMasterlist;
  QCheckBox* chkRankings;
  QCheckBox* chkOfficials;
  QLineEdit* edtTournamentXMLFileMen;
  QLineEdit* edtTournamentXMLFileWomen;
  QCheckBox* chkImportMasterList;
  QCheckBox* chkImportRankings;
  QCheckBox* chkImportOfficials;
  QCheckBox* chkImportEntries;
  QLineEdit* edtUserName;
  QLineEdit* edtPassword;
  QCheckBox* chkReOfficials;
  QCheckBox* chkReMasterList;
  QPushButton* btnBack;
  QPushButton* btnNext;
  QPushButton* btnCancel;
};
