#pragma once

#include "controls/korvellistview.h"

#include <functional>
#include <vector>

class QDialog;
class TImageList;
struct TPickedEventRow;
class QWidget;
class TFormBinder;
class TTextField;

// The layout the event pickers share: their list on top, then "Fee:" with the fee box
// ("edtFee", shown with the field) and the OK and Cancel buttons; OK runs `ok`.
void LayOutPicker(QDialog& dialog, QWidget* list, TFormBinder& binder, TTextField& fee, std::function<void()> ok);

// A picker's list "lvEvent" with check boxes, in the rows' own order.
TKorvelListview* PickerList(QWidget* parent, const TImageList* images, const std::vector<TListColumn>& columns);
// The event rows in a picker's list: name, gender, type, level (when shown) and the two ages,
// each with the picture of an event without entries.
TKorvelListview* EventRowsList(QWidget* parent, const TImageList* images, const std::vector<TPickedEventRow>& rows,
                               bool levelColumn);
