#pragma once

#include "reports/printqorlistform.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTreeWidget;
class TFormBinder;

// "Print Entry Lists": the widgets of TPrintQORListForm. The opener may choose an event and a
// list type (SetEvent, SetReportType) before it shows the dialog.
class TfrmPrintQORList : public QDialog {
 public:
  TfrmPrintQORList(TQORListServices services, QWidget* parent = nullptr);
  ~TfrmPrintQORList() override;

  TPrintQORListForm& Form() { return FForm; }
  void SetEvent(const TEvent* event);
  void SetReportType(int32_t reportType);

 private:
  void Refresh();

  TPrintQORListForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTreeWidget* lvReport = nullptr;
  QTreeWidget* lvEvent = nullptr;
  QPushButton* BtnPreview = nullptr;
  QPushButton* BtnPrint = nullptr;
};
