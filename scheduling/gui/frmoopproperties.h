#pragma once

#include "scheduling/gui/oopropertiesform.h"

#include <QDialog>
#include <memory>

class QListWidget;
class QTabWidget;
class QToolButton;
class TFormBinder;

// "Order of Play Properties": the courts on the first page, the rounds, release, texts and
// page layout on the others.
class TfrmOOPProperties : public QDialog {
  Q_OBJECT
 public:
  TfrmOOPProperties(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmOOPProperties() override;
  void SetOOP(TOrderOfPlay* orderOfPlay);
  void SetPage(int32_t page);
  TOOPPropertiesForm& Form() { return FForm; }

 private:
  void RefreshCourts();

  TOOPPropertiesForm FForm;
  IUserInterface& FUI;
  std::unique_ptr<TFormBinder> FBinder;
  QTabWidget* FPages = nullptr;
  QListWidget* FCourts = nullptr;
  QToolButton* FColor = nullptr;
};
