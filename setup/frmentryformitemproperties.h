#pragma once

#include "setup/entryformitemform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Extra Item Properties": the widgets of TEntryFormItemForm.
class TfrmEntryFormItemProperties : public QDialog {
 public:
  explicit TfrmEntryFormItemProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmEntryFormItemProperties() override;

  TEntryFormItemForm& Form() { return FForm; }
  void SetEntryFormItem(TEntryFormItem* item);

 private:
  TEntryFormItemForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
