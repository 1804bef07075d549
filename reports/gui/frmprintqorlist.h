#pragma once

#include "reports/federation/printqorlistform.h"

#include <QDialog>
#include <QIcon>
#include <functional>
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
  // The events' rows show their status pictures from the window's image list.
  void SetEventIcons(const std::function<QIcon(const TEvent*)>& icon);

 private:
  void Refresh();

  TPrintQORListForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTreeWidget* lvReport = nullptr;
  QTreeWidget* lvEvent = nullptr;
  QPushButton* BtnPreview = nullptr;
  QPushButton* BtnPrint = nullptr;
};
