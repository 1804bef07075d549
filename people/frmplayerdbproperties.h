#pragma once

#include "people/playerdbpropertiesform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TFormBinder;

// "Player Properties" of a player database row: the widgets of TPlayerDBPropertiesForm.
class TfrmPlayerDBProperties : public QDialog {
 public:
  TfrmPlayerDBProperties(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                         QWidget* parent = nullptr);
  ~TfrmPlayerDBProperties() override;

  // False when the row is gone: the dialog is not shown then.
  bool SetPlayer(int64_t recordId);
  TPlayerDBPropertiesForm& Form() { return FForm; }

  QLabel* lblMemberID = nullptr;
  QLineEdit* edtName = nullptr;
  QLineEdit* edtDOB = nullptr;
  QLineEdit* edtEmail = nullptr;
  QComboBox* cbGender = nullptr;
  QComboBox* cbCountry = nullptr;
  QTabWidget* Pages = nullptr;

 private:
  TPlayerDBPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
