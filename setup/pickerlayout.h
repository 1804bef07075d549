#pragma once

#include <functional>

class QDialog;
class QWidget;
class TFormBinder;
class TTextField;

// The layout the event pickers share: their list on top, then "Fee:" with the fee box
// ("edtFee", shown with the field) and the OK and Cancel buttons; OK runs `ok`.
void LayOutPicker(QDialog& dialog, QWidget* list, TFormBinder& binder, TTextField& fee, std::function<void()> ok);
