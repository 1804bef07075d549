#include "draws/drawlayoutform.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/organization.h"

TDrawLayoutForm::TDrawLayoutForm(TTournament& tournament, const std::vector<TDrawColumnChoice>& columns,
                                 bool schColumn) {
  using namespace str::drawlayout;
  for (TEvent* event : tournament.Events())
    for (TDraw* draw : event->Draws())
      Rows.push_back({draw, draw->DrawName(), false});
  Footers = {{LoadStr(FooterNone), 0}, {LoadStr(FooterSeeding), 1}};
  constexpr int32_t bitRating = 4096;
  for (const TDrawColumnChoice& column : columns)
    if (DrawColumnOffered(column.Bit, schColumn) && (column.Bit != bitRating || OrganizationProfile().UseRating))
      Columns.push_back(column);
  // The last draw listed shows its layout; the checked ones do not.
  if (!Rows.empty()) {
    const TDraw* last = Rows.back().Draw;
    for (size_t i = 0; i < Footers.size(); ++i)
      if (Footers[i].Value == last->Footer)
        SelectedFooter = int32_t(i);
    for (TDrawColumnChoice& column : Columns)
      column.Checked = (last->Columns & column.Bit) != 0;
  }
}

void TDrawLayoutForm::CheckAll(bool checked) {
  for (TRow& row : Rows)
    row.Checked = checked;
}

void TDrawLayoutForm::Apply(const std::function<void(TDraw*)>& drawChanged) {
  const int32_t footer =
      SelectedFooter >= 0 && SelectedFooter < int32_t(Footers.size()) ? Footers[size_t(SelectedFooter)].Value : 0;
  int32_t mask = 0;
  for (const TDrawColumnChoice& column : Columns)
    if (column.Checked)
      mask |= column.Bit;
  for (const TRow& row : Rows) {
    if (!row.Checked)
      continue;
    row.Draw->Footer = footer;
    row.Draw->SetColumns(mask);
    row.Draw->Save();
    if (drawChanged)
      drawChanged(row.Draw);
  }
}
