#pragma once

#include "scheduling/gui/filloopform.h"

#include <QDialog>
#include <memory>

class TFormBinder;

// "Fill Order of Play": binds the location and the rounds between matches; OK fills.
class TfrmFillOOP : public QDialog {
  Q_OBJECT
 public:
  TfrmFillOOP(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmFillOOP() override;
  TFillOOPForm& Form() { return FForm; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TFillOOPForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
