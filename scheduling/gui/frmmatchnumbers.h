#pragma once

#include "foundation/stringtable.h"

#include "scheduling/matchnumbers.h"

#include <QDialog>

class IUserInterface;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace str::frmmatchnumbers {
inline constexpr TStringEntry OK{0, "OK"};
inline constexpr TStringEntry Cancel{0, "Cancel"};
}  // namespace str::frmmatchnumbers

// "Match Numbers": one day's matches, of one location or all, numbered in the order they
// are played from a start value.
class TfrmMatchNumbers : public QDialog {
  Q_OBJECT
 public:
  TfrmMatchNumbers(TTournament& tournament, const IClock& clock, IUserInterface& ui,
                   QWidget* parent = nullptr);

  TMatchNumbersForm& Form() { return FForm; }

  QListWidget* lvDay;
  QComboBox* cbLocation;
  QSpinBox* udStartValue;
  QLabel* lblMatches;
  QPushButton *btnOK, *btnCancel;

 private:
  void ShowCount();

  TTournament& FTournament;
  TMatchNumbersForm FForm;
  IUserInterface& FUI;
};
