#include "setup/propertieslist.h"

#include "controls/formfields.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/information/entryformitem.h"
#include "model/kernel/tournament.h"

#include <QFileInfo>
#include <algorithm>

namespace str::propertieslist {
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Fee{0, "Fee"};
inline constexpr TStringEntry SumOfEventFees{0, "Sum Of Event Fees"};
inline constexpr TStringEntry NumberOfEvents{0, "Number Of Events"};
inline constexpr TStringEntry BasedOnEntry{0, "Based on entry"};
inline constexpr TStringEntry BasedOnParticipation{0, "Based on participation"};
}  // namespace str::propertieslist

int32_t TPropertiesList::IndexOf(const TEntity* entity) const {
  if (!entity)
    return -1;
  for (size_t i = 0; i < Rows.size(); ++i)
    if (Rows[i].Entity == entity)
      return int32_t(i);
  return -1;
}

TEntity* TPropertiesList::SelectedEntity() const {
  return Selected >= 0 && Selected < int32_t(Rows.size()) ? Rows[size_t(Selected)].Entity : nullptr;
}

void LoadEntryFormItemRows(TPropertiesList& list, const TTournament& tournament) {
  using namespace str::propertieslist;
  list.Columns = {{LoadStr(Name), 120}, {LoadStr(Fee), 80, true}};
  std::vector<TEntryFormItem*> items;
  for (TEntryFormItem* item : tournament.EntryFormItems())
    items.push_back(item);
  std::stable_sort(items.begin(), items.end(),
                   [](const TEntryFormItem* a, const TEntryFormItem* b) { return a->DisplayOrder < b->DisplayOrder; });
  const TEntity* selected = list.SelectedEntity();
  list.Rows.clear();
  for (TEntryFormItem* item : items)
    list.Rows.push_back({item->FieldName, {FormatCurrencyAmount(item->Fee)}, 210, item});
  list.Select(selected);
}

void FillFeeChoices(TChoiceField& feeType, TChoiceField& feeCalculation) {
  using namespace str::propertieslist;
  feeType.Clear();
  feeType.Add(LoadStr(SumOfEventFees), 0);
  feeType.Add(LoadStr(NumberOfEvents), 1);
  feeCalculation.Clear();
  feeCalculation.Add(LoadStr(BasedOnEntry), 0);
  feeCalculation.Add(LoadStr(BasedOnParticipation), 1);
}

void ChoosePictureFile(IUserInterface& ui, TTextField& field, const QString& filter) {
  TFileChoice choice;
  choice.Filter = filter;
  if (!field.Text.isEmpty() && QFileInfo::exists(field.Text)) {
    choice.FileName = field.Text;
    choice.Folder = QFileInfo(field.Text).absolutePath();
  }
  const QString chosen = ui.ChooseOpenFile(choice);
  if (!chosen.isEmpty())
    field.Text = chosen;
}
