#include "setup/drawformatform.h"

#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/setupdialogs.h"

TDrawFormatForm::TDrawFormatForm(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs)
    : Caption(LoadStr(str::drawformat::Caption)), FTournament(tournament), FUI(ui), FDialogs(dialogs) {
  QualifyingSection.Visible = tournament.Sport() != sportJudo;
}

void TDrawFormatForm::SetDrawFormat(TDrawFormat* format) {
  FFormat = format;
  Name.Text = format->Name;
  LoadItems();
}

QString TDrawFormatForm::EntriesText(int32_t first, int32_t maxEntries) {
  if (first == maxEntries)
    return QString::number(maxEntries);
  return QStringLiteral("%1-%2").arg(first).arg(maxEntries);
}

void TDrawFormatForm::LoadItems() {
  auto fill = [](TItemList<TDrawFormatItem>& items, std::vector<TRow>& rows, bool main) {
    ExchangeSortList(items, [](const TDrawFormatItem* a, const TDrawFormatItem* b) {
      return CompareInt(a->MaxEntries, b->MaxEntries);
    });
    rows.clear();
    int32_t first = 2;
    for (TDrawFormatItem* item : items) {
      TRow row{item, EntriesText(first, item->MaxEntries), QString(), QString()};
      if (main) {
        row.DrawType = item->FullName();
        const int32_t type = item->DrawComposition;
        if (type == 1 || type == 4 || type == 11)
          row.Last = QString::number(item->MaxGroupSize);
      } else {
        row.DrawType = DrawCompositionToText(item->DrawComposition);
        row.Last = QString::number(item->NumQualifiers());
      }
      rows.push_back(row);
      first = item->MaxEntries + 1;
    }
  };
  fill(FFormat->MainDrawFormatItems(), Rows[dfMain], true);
  fill(FFormat->QualDrawFormatItems(), Rows[dfQualifying], false);
  for (int list : {dfMain, dfQualifying})
    if (Selected[list] >= int32_t(Rows[list].size()))
      Selected[list] = -1;
}

TApplyResult TDrawFormatForm::Apply() {
  const QString name = Name.Text.trimmed();
  if (name.isEmpty())
    return TApplyResult::Failure(LoadStr(str::drawformat::EnterName), &Name);
  for (const TDrawFormat* other : FTournament.DrawFormats())
    if (other->ID() != FFormat->ID() && other->Name.compare(name, Qt::CaseInsensitive) == 0)
      return TApplyResult::Failure(LoadStr(str::drawformat::NameTaken), &Name);
  FFormat->Name = name;
  FFormat->Save();
  return TApplyResult::Success();
}

void TDrawFormatForm::Reopen(TDrawFormatItem* item, bool isNew) {
  const bool ok = FDialogs.EditDrawFormatItem(item);
  if (isNew && !ok)
    item->Delete();  // also after an Apply in its dialog
  LoadItems();
}

void TDrawFormatForm::AddItem(TList list) {
  if (!FDialogs.Has(TSetupDialog::DrawFormatItemProperties))
    return;
  TDrawFormatItem* item = FTournament.DrawFormatItems().Add();
  item->SetDrawFormat(FFormat);
  item->SetStageType(list == dfMain ? 1 : 2);
  if (list == dfQualifying) {
    item->DrawComposition = 9;
    item->MaxEntries = 128;
  }
  Reopen(item, true);
}

void TDrawFormatForm::EditItem(TList list) {
  const int32_t row = Selected[list];
  if (row < 0 || row >= int32_t(Rows[list].size()) || !FDialogs.Has(TSetupDialog::DrawFormatItemProperties))
    return;
  Reopen(Rows[list][size_t(row)].Item, false);
}

void TDrawFormatForm::DeleteItem(TList list) {
  const int32_t row = Selected[list];
  if (row < 0 || row >= int32_t(Rows[list].size()))
    return;
  if (Rows[list].size() == 1) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::drawformat::KeepOne));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::drawformat::DeleteItem)))
    return;
  Rows[list][size_t(row)].Item->Delete();
  Selected[list] = -1;
  LoadItems();
}
