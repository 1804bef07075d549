#pragma once

#include "people/replacepartnerform.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QPushButton;
class QRadioButton;
class TFormBinder;

// "Replace Partner": the widgets of TReplacePartnerForm.
class TfrmReplacePartner : public QDialog {
 public:
  explicit TfrmReplacePartner(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmReplacePartner() override;

  void SetEntry(TEntry* entry);
  TReplacePartnerForm& Form() { return FForm; }
  QComboBox* cbPartners = nullptr;
  QPushButton* btnOK = nullptr;

 private:
  TReplacePartnerForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
