#include "draws/seedingruleform.h"

#include "foundation/userinterface.h"
#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/organization.h"

#include <algorithm>

namespace {

// Leading and trailing blanks and control characters go.
QString TrimControls(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= 0x20)
    ++first;
  while (last > first && text[last - 1].unicode() <= 0x20)
    --last;
  return text.mid(first, last - first);
}

}  // namespace

void TSeedingRuleItemForm::SetSeedingRuleItem(TSeedingRuleItem* item) {
  FItem = item;
  if (!item)
    return;
  MaxEntries = item->MaxEntries;
  NumSeeds = item->NumSeeds;
}

bool TSeedingRuleItemForm::SaveItem() {
  if (!FItem)
    return false;
  if (TSeedingRule* rule = FItem->SeedingRule()) {
    for (const TSeedingRuleItem* other : rule->SeedingRuleItems())
      if (other != FItem && other->MaxEntries == MaxEntries) {
        FUI.ShowMessage(TMessageKind::Error, LoadStr(str::seedingrule::DuplicateMax));
        return false;
      }
  }
  FItem->MaxEntries = MaxEntries;
  FItem->NumSeeds = NumSeeds;
  FItem->Save();
  return true;
}

TSeedingRuleForm::TSeedingRuleForm(TTournament& tournament, IUserInterface& ui,
                                   ISeedingRuleItemEditor& editor)
    : FTournament(tournament), FUI(ui), FEditor(editor) {
  const TOrganizationProfile& profile = OrganizationProfile();
  const bool lta = FTournament.Organization() == 17;
  const auto add = [this](const TStringEntry& text, TSeedMethod value) {
    TypeItems.push_back({LoadStr(text), value});
  };
  if (profile.UseRanking)
    add(str::seedingrule::Ranking, smRanking);
  if (profile.UsePoints)
    add(str::seedingrule::Points, smPoints);
  if (lta)
    add(str::seedingrule::ZRPRanking, smZRPRanking);
  if (profile.UseRating)
    add(str::seedingrule::Rating, smRating);
  if (profile.UseZRP)
    add(str::seedingrule::ZRP, smZRP);
  if (lta)
    add(str::seedingrule::RecentForm, smRecentForm);
}

void TSeedingRuleForm::SetSeedingRule(TSeedingRule* rule) {
  FRule = rule;
  if (!rule)
    return;
  Name = rule->Name;
  SelectedType = -1;
  for (size_t i = 0; i < TypeItems.size(); ++i)
    if (TypeItems[i].Value == rule->SeedMethod)
      SelectedType = int32_t(i);
  SeedPerGroup = rule->SeedPerGroup;
  NumSeedsPerGroup = rule->NumSeedsPerGroup;
  SeedPerSection = rule->SeedPerSection;
  NumSeedsPerSection = rule->NumSeedsPerSection;
  FillItems();
}

void TSeedingRuleForm::FillItems() {
  Rows.clear();
  if (!FRule)
    return;
  TItemList<TSeedingRuleItem>& items = FRule->SeedingRuleItems();
  ExchangeSortList(items, [](const TSeedingRuleItem* a, const TSeedingRuleItem* b) {
    return CompareInt(a->MaxEntries, b->MaxEntries);
  });
  int32_t from = 2;
  for (TSeedingRuleItem* item : items) {
    Rows.push_back({QStringLiteral("%1-%2").arg(from).arg(item->MaxEntries), item->NumSeeds, item});
    from = item->MaxEntries + 1;
  }
}

void TSeedingRuleForm::SaveRule() {
  if (!FRule)
    return;
  FRule->Name = TrimControls(Name);
  const bool selected = SelectedType >= 0 && SelectedType < int32_t(TypeItems.size());
  FRule->SeedMethod = TSeedMethod(selected ? TypeItems[SelectedType].Value : 0);
  FRule->SeedPerGroup = SeedPerGroup;
  FRule->NumSeedsPerGroup = NumSeedsPerGroup;
  FRule->SeedPerSection = SeedPerSection;
  FRule->NumSeedsPerSection = NumSeedsPerSection;
  FRule->Save();
}

void TSeedingRuleForm::AddItem() {
  if (!FRule)
    return;
  TSeedingRuleItem* item = FTournament.SeedingRuleItems().Add();
  item->SetSeedingRule(FRule);
  if (!FEditor.Edit(item))
    item->Delete();
  FillItems();
}

void TSeedingRuleForm::EditItem(int32_t row) {
  if (row < 0 || row >= int32_t(Rows.size()))
    return;
  FEditor.Edit(Rows[row].Item);
  FillItems();
}

int32_t TSeedingRuleForm::DeleteItem(int32_t row) {
  if (row < 0 || row >= int32_t(Rows.size()))
    return -1;
  if (Rows.size() <= 1) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::seedingrule::KeepOne));
    return row;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::seedingrule::ConfirmDelete)))
    return row;
  Rows[row].Item->Delete();
  FillItems();
  return std::min<int32_t>(row, int32_t(Rows.size()) - 1);
}
