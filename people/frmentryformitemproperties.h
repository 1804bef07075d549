#pragma once

#include "people/entryformitemform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Extra Item Properties": the widgets of TPlayerEntryFormItemForm.
class TfrmPlayerEntryFormItemProperties : public QDialog {
 public:
  explicit TfrmPlayerEntryFormItemProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPlayerEntryFormItemProperties() override;

  void SetPlayerEntryFormItem(TPlayerEntryFormItem* answer);
  TPlayerEntryFormItemForm& Form() { return FForm; }

 private:
  TPlayerEntryFormItemForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
