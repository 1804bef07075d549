#pragma once

#include "reports/draws/drawpagesetupform.h"

#include <QDialog>

class IUserInterface;
class QCheckBox;
class QComboBox;
class QLabel;

// "Page Setup": the widgets of TDrawPageSetupForm. The sheets are drawn into a label that
// fills the window below the tool panel.
class TFormDrawPrinterPreview : public QDialog {
 public:
  TFormDrawPrinterPreview(TPrintDraw& draw, IUserInterface& ui, QWidget* parent = nullptr);

  TDrawPageSetupForm& Form() { return FForm; }
  QLabel* ImagePaper() const { return FImage; }
  QComboBox* Zoom() const { return cbZoom; }

  // The page set-up as the draw printer opens it: modal, true when closed with OK.
  static bool Execute(TPrintDraw& draw, IUserInterface& ui, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowForm();
  void ShowPreview();

  TDrawPageSetupForm FForm;
  QCheckBox* cbCenter = nullptr;
  QCheckBox* cbFitToPage = nullptr;
  QComboBox* cbZoom = nullptr;
  QComboBox* cbOrientation = nullptr;
  QWidget* btnZoomIn = nullptr;
  QWidget* btnZoomOut = nullptr;
  QLabel* FImage = nullptr;
  bool FShowing = false;
};
