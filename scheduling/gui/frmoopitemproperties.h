#pragma once

#include "scheduling/gui/oopitempropertiesform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;

// "Cell Properties": binds the heading, its time and the free text of one cell.
class TfrmOOPItemProperties : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmOOPItemProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmOOPItemProperties() override;
  void SetOOPItem(TOrderOfPlayItem* item);
  TOOPItemPropertiesForm& Form() { return FForm; }

 private:
  TOOPItemPropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
