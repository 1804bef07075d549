#pragma once

#include "setup/groupsizesform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class QTreeWidget;
class TFormBinder;

// "Group Sizes": the widgets of TGroupSizesForm. The opener sets the form's GroupSize and
// GroupMethod before showing it and reads MaxGroupSize and the grouping afterwards.
class TfrmGroupSizes : public QDialog {
 public:
  TfrmGroupSizes(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmGroupSizes() override;

  TGroupSizesForm& Form() { return FForm; }
  QTreeWidget* Table() const { return FTable; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGroupSizesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTreeWidget* FTable = nullptr;
};
