#include "setup/groupsizesform.h"

#include "model/vocabulary/groupsizes.h"

TGroupSizesForm::TGroupSizesForm() {
  Grouping.Add(LoadStr(str::groupsizes::Minimal), groupMethodMinimal);
  Grouping.Add(LoadStr(str::groupsizes::Even), groupMethodEven);
  Grouping.Add(LoadStr(str::groupsizes::PowerOfTwo), groupMethodPowerOfTwo);
  Grouping.SelectCode(groupMethodEven);
}

void TGroupSizesForm::Show() {
  MaxGroupSize.SetValue(GroupSize);
  if (const int32_t index = Grouping.IndexOfCode(GroupMethod); index >= 0)
    Grouping.ItemIndex = index;
  LoadGroupSizes();
}

void TGroupSizesForm::LoadGroupSizes() {
  Rows.clear();
  for (int32_t n = 3; n <= 32; ++n) {
    const TGroupSizes sizes = CalculateGroupSizes(SelectedMethod(), n, MaxGroupSize.Value());
    const int32_t g = sizes.Size, full = sizes.Full, shorter = sizes.Short;
    TRow row;
    row.Entries = n;
    row.Groups = full + shorter;
    row.Matches = full * g * (g - 1) / 2 + shorter * (g - 1) * (g - 2) / 2;
    row.Sizes = shorter == 0 ? QStringLiteral("%1 x %2").arg(full).arg(g)
                             : QStringLiteral("%1 x %2, %3 x %4").arg(full).arg(g).arg(shorter).arg(g - 1);
    Rows.push_back(row);
  }
}
