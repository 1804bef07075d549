#pragma once

#include "scheduling/gui/convertoopform.h"

#include <QDialog>
#include <memory>

class QListWidget;
class TFormBinder;

// "Convert Order of Play": the day, the courts and the time range; "Do It !" converts,
// "Apply" and "OK" change nothing.
class TfrmConvertOOP : public QDialog {
  Q_OBJECT
 public:
  TfrmConvertOOP(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmConvertOOP() override;
  TConvertOOPForm& Form() { return FForm; }

 private:
  void RefreshLists();

  TConvertOOPForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QListWidget* FCourts = nullptr;
  QListWidget* FTimes = nullptr;
};
