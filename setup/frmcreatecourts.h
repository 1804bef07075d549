#pragma once

#include "setup/createcourtsform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QRadioButton;
class TFormBinder;

// "Create Courts": the widgets of TCreateCourtsForm; the opener sets Form().Location.
class TfrmCreateCourts : public QDialog {
 public:
  TfrmCreateCourts(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmCreateCourts() override;

  TCreateCourtsForm& Form() { return FForm; }

 private:
  TCreateCourtsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QRadioButton* rbNumbers = nullptr;
  QRadioButton* rbLetters = nullptr;
};
