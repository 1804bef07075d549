#pragma once

#include "results/finesfooterform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// The fines footer dialog: the widgets of TFinesFooterForm on one page. After OK the
// caller reads the chosen header from the form.
class TfrmFinesFooterProperties : public QDialog {
 public:
  TfrmFinesFooterProperties(IReportSettings& settings, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmFinesFooterProperties() override;

  TFinesFooterForm& Form() { return FForm; }

 private:
  TFinesFooterForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
