#pragma once

#include "results/scoreeditmodel.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLineEdit;
class TImageList;

// The score entry box: the names of both sides on the left, one column per set on the
// right, a tie-break row underneath for tennis and padel, and a small frameless editor that
// moves over the cell being typed. What it decides is its model's (TScoreEditModel); the
// widget paints it and turns keys, clicks and the focus into the model's moves.
//
// Keys in the editor: digits and Backspace edit; the arrows, Home and End move; any other
// character moves down (a blank or a minus steps to the next cell); Return, Escape and Tab
// are left to the dialog. The box is left when the focus goes outside it.
class TScoreEditBox : public QWidget {
  Q_OBJECT
 public:
  explicit TScoreEditBox(QWidget* parent = nullptr);
  ~TScoreEditBox() override;

  // The model is the dialog's form's; without one the box keeps its own.
  void SetModel(TScoreEditModel* model);
  TScoreEditModel& Model() { return *FModel; }
  const TScoreEditModel& Model() const { return *FModel; }
  TImageList* ImageList = nullptr;  // the flags; not owned
  QLineEdit* Editor() const { return FEditor; }

  // Shows the editor at the model's current cell with that cell's text selected.
  void ShowEditor();
  // Public navigation: move, then show the editor there.
  void DoUp();
  void DoDown();
  void DoLeft();
  void DoRight();
  void DoHome();
  void DoEnd();

  // After a change the user made to a cell, and when the focus left the box.
  std::function<void()> OnChange;
  std::function<void()> OnExit;

  // Widens the set columns to two digits of the box's font; the box asks the layout for room
  // for every set of the model's format. Runs when the model or the font changes; the owner
  // calls it again after the format changed.
  void FitSetColumns();
  // The names keep at least this much room beside the sets.
  static constexpr int32_t MinNamesWidth = 120;
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EditorChanged(const QString& text);
  void FocusChanged(QWidget* old, QWidget* now);
  bool Owns(const QWidget* widget) const;
  void DoExit();

  TScoreEditModel FOwnModel;
  TScoreEditModel* FModel = &FOwnModel;
  QLineEdit* FEditor = nullptr;
  bool FBacktab = false;
  bool FInside = false;  // the focus is on the box or its editor
};
