#pragma once

#include "controls/formfields.h"

#include <functional>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;
class TFormBinder;

// The OK, Cancel and Apply buttons of a property dialog, right-aligned in a row added to
// `layout`: OK applies and closes with OK only when applying succeeded (a failure shows its
// page, field and message), Apply applies and stays, Cancel closes. Named btnOK, btnCancel
// and btnApply; no Apply button when `withApply` is false. With `row` the buttons join that
// row (after what it holds) instead of a new one.
struct TDialogButtons {
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Apply = nullptr;
};
// A date picker ("dtDate"), a time box ("edtTime", none without `time`) and a "Now" button in
// one row, bound to the fields; Now runs `now`.
QHBoxLayout* DateTimeRow(TFormBinder& binder, TDateField& date, TTimeField* time, std::function<void()> now);

// The OK and Cancel buttons of a picker, right-aligned in a row added to `layout`: OK runs
// `ok` (which accepts when something was picked), Cancel the dialog's reject (which a dialog
// may refuse). Named btnOK and btnCancel.
TDialogButtons AddPickerButtons(QDialog& dialog, QBoxLayout& layout, std::function<void()> ok);

// A button of a dialog's own that Enter never presses (not the default), named `name`.
QPushButton* PlainButton(QWidget* parent, const QString& caption, const char* name);

TDialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout& layout, TFormBinder& binder,
                                std::function<TApplyResult()> apply, bool withApply = true,
                                QHBoxLayout* row = nullptr);
