#pragma once

#include "draws/drawpropertiesform.h"

#include <QDialog>

class IUserInterface;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDM;
class TDraw;
class TTournament;

// "Draw Properties": the pages General, Layout and Grading bound to TDrawPropertiesForm.
// Apply writes and stays open; OK writes and closes only when the writing went through.
class TfrmDrawProperties final : public QDialog {
  Q_OBJECT
 public:
  TfrmDrawProperties(TTournament& tournament, IUserInterface& ui, TDM* dm, QWidget* parent = nullptr);

  void SetDraw(TDraw* draw);
  TDrawPropertiesForm& Form() { return FForm; }

  QTabWidget* pgPages;
  QLabel* lblEvent;
  QLineEdit* edtName;
  QComboBox *cbType, *cbSize, *cbStage, *cbConsolation, *cbLastFeedIn, *cbPlayOff, *cbConsPlayOff, *cbRounds;
  QLabel *lblConsolation, *lblLastFeedIn, *lblPlayOff, *lblConsPlayOff, *lblRounds;
  QSpinBox* spnPosition;
  QComboBox* cbFooter;
  QListWidget* lvColumns;
  QComboBox* cbGrading;
  QPushButton *btnApply, *btnCancel, *btnOK;

  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Refresh();
  bool Apply();

  IUserInterface& FUI;
  TDrawPropertiesForm FForm;
};
