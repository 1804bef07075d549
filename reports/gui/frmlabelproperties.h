#pragma once

#include "reports/lists/labelpropertiesform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Label Properties": the widgets of TLabelPropertiesForm on the page "General" beside the
// sample sheet. OK closes only for a sheet that can print.
class TfrmLabelProperties : public QDialog {
 public:
  explicit TfrmLabelProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmLabelProperties() override;

  TLabelPropertiesForm& Form() { return FForm; }
  // Copies the form to the widgets after the caller filled it.
  void Refresh();

 private:
  TLabelPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
