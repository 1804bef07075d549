#pragma once

#include "setup/selectsurfaceform.h"

#include <QDialog>

class QLabel;
class TKorvelListview;

// "Select Surface": the widgets of TSelectSurfaceForm. Cancel, Escape and the window's close
// button leave it open until a surface is chosen.
class TfrmSelectSurface : public QDialog {
 public:
  explicit TfrmSelectSurface(QWidget* parent = nullptr);

  TSelectSurfaceForm& Form() { return FForm; }
  int32_t SelectedSurface() const { return FForm.SelectedSurface; }

  TKorvelListview* lvSurface = nullptr;

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Choose();

  TSelectSurfaceForm FForm;
};
