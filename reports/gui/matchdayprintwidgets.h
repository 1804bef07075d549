#pragma once

#include "controls/formfields.h"

#include <QString>
#include <functional>

class QComboBox;
class QDialog;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class IUserInterface;
class TFormBinder;
class TMatchDayPrintForm;
class TTimeOfDayField;

// The widgets every one-day match-sheet print dialog shows: the days (lvDay), the window
// (Time1 "to" Time2), the location (cbLocation) and "Show:" (cbShow), bound to the form. The
// dialog adds its own rows to Rows and puts Days, Rows and its buttons into its layout.
class TMatchDayPrintWidgets {
 public:
  TMatchDayPrintWidgets(QDialog& dialog, TMatchDayPrintForm& form, TFormBinder& binder);

  QListWidget* lvDay = nullptr;
  QLineEdit *Time1 = nullptr, *Time2 = nullptr;
  QLabel *lblTime = nullptr, *lblTo = nullptr;
  QWidget* TimeRow = nullptr;
  QComboBox* cbLocation = nullptr;
  QComboBox* cbShow = nullptr;
  QFormLayout* Rows = nullptr;

  // Lays the dialog out: the days, the rows, then the main button (the default) and the one
  // that closes. The main button runs `run` in the command guard; a success closes the dialog
  // when `closeOnSuccess`, and a failure shows its message on its field.
  QPushButton* Finish(QDialog& dialog, IUserInterface& ui, TFormBinder& binder, const QString& main,
                      const QString& other, std::function<TApplyResult()> run, bool closeOnSuccess);

  // A "hh:mm" edit with the time mask.
  static QLineEdit* TimeEdit(QWidget* parent, const char* name, TTimeOfDayField& field, TFormBinder& binder);
  static QComboBox* Combo(QWidget* parent, const char* name);
  // A button that does not take Return from the list (the dialog's default button does).
  static QPushButton* Button(QWidget* parent, const char* name, const QString& caption);
};
