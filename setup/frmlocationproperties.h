#pragma once

#include "setup/locationpropertiesform.h"

#include <QDialog>
#include <memory>

class QLabel;
class QTabWidget;
class QTableWidget;
class TFormBinder;
class TKorvelListview;

// "Location Properties": the widgets of TLocationPropertiesForm. The available-courts grid
// takes one or two digits a cell; a cell with more courts than the location has shows light
// red while it is not selected.
class TfrmLocationProperties : public QDialog {
 public:
  explicit TfrmLocationProperties(const TLocationPropertiesContext& context, QWidget* parent = nullptr);
  ~TfrmLocationProperties() override;

  TLocationPropertiesForm& Form() { return FForm; }
  void SetLocation(TLocation* location);

  QTabWidget* PageControl1 = nullptr;
  TKorvelListview* lvCourt = nullptr;
  QTableWidget* sgCourts = nullptr;
  QLabel* lblCount = nullptr;

 private:
  QWidget* BuildGeneralPage();
  QWidget* BuildAddressPage();
  QWidget* BuildAvailablePage();
  void ShowCourts();
  void ShowGrid();

  TLocationPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
