#pragma once

#include "draws/drawlayoutform.h"

#include <QDialog>
#include <functional>

class IUserInterface;
class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class TImageList;

// "Draw Layout": the draws with check boxes, the footer and the optional columns; OK writes
// them into the checked draws and `drawChanged` brings the views showing each up to date.
class TfrmDrawLayout : public QDialog {
  Q_OBJECT
 public:
  TfrmDrawLayout(TTournament& tournament, IUserInterface& ui, std::function<void(TDraw*)> drawChanged,
                 const TImageList* images = nullptr, QWidget* parent = nullptr);

  TDrawLayoutForm& Form() { return FForm; }
  QTreeWidget* lvDraws;
  QComboBox* cbFooter;
  QListWidget* lvColumns;
  QPushButton *btnOK, *btnCancel, *btnNone, *btnAll;

  void accept() override;

 private:
  void CheckAll(bool checked);

  IUserInterface& FUI;
  TDrawLayoutForm FForm;
  std::function<void(TDraw*)> FDrawChanged;
};
