#include "people/entryformitemform.h"

#include "foundation/displayformat.h"
#include "model/information/entryformitem.h"
#include "model/information/playerentryformitem.h"

void TPlayerEntryFormItemForm::SetPlayerEntryFormItem(TPlayerEntryFormItem* answer) {
  FAnswer = answer;
  const TEntryFormItem* item = answer->EntryFormItem();
  const int32_t type = item ? item->FieldType : ftNumber;
  Name.Text = item ? item->FieldName : QString();
  if (item && item->Fee > Currency())
    Name.Text += QStringLiteral(" (%1)").arg(FormatCurrencyAmount(item->Fee));
  Quantity.Visible = type == ftNumber;
  Text.Visible = type == ftText;
  Yes.Visible = type == ftYesNo;
  Quantity.SetValue(answer->Quantity);
  Text.Text = answer->Text;
  Yes.Checked = answer->Quantity > 0;
}

void TPlayerEntryFormItemForm::ApplyItem() {
  if (!FAnswer)
    return;
  const TEntryFormItem* item = FAnswer->EntryFormItem();
  switch (item ? item->FieldType : ftNumber) {
    case ftNumber:
      FAnswer->Quantity = Quantity.Value();
      break;
    case ftText:
      FAnswer->Text = Text.Text;
      break;
    case ftYesNo:
      FAnswer->Quantity = Yes.Checked ? 1 : 0;
      break;
    default:
      break;
  }
  FAnswer->Save();
}
