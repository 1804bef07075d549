#include "setup/entryformitemform.h"

#include "model/information/entryformitem.h"

TEntryFormItemForm::TEntryFormItemForm() {
  Type.Caption = QStringLiteral("Type:");
  Fee.Caption = QStringLiteral("Fee:");
  Mandatory.Caption = QStringLiteral("Mandatory:");
  Type.Add(QStringLiteral("Number"), 1);
  Type.Add(QStringLiteral("Text"), 2);
  Type.Add(QStringLiteral("Yes/No"), 3);
  Type.SortByText();
}

void TEntryFormItemForm::SetEntryFormItem(TEntryFormItem* item) {
  FItem = item;
  Name.Text = item->FieldName;
  Fee.SetAmount(item->Fee);
  Mandatory.Checked = item->Mandatory;
  Type.SelectCode(item->FieldType);
}

TApplyResult TEntryFormItemForm::Apply() {
  if (Name.Text.trimmed().isEmpty())
    return TApplyResult::Failure(LoadStr(str::entryformitemproperties::EnterName), &Name);
  const std::optional<Currency> fee = Fee.Amount();
  if (!fee)
    return Fee.Check();
  FItem->Fee = *fee;
  if (Type.HasSelection())
    FItem->FieldType = int32_t(Type.SelectedCode());
  FItem->FieldName = Name.Text;
  FItem->Mandatory = Mandatory.Checked;
  FItem->Save();
  return TApplyResult::Success();
}
