#include "exchange/frmimportofficials.h"

#include "exchange/importofficialsform.h"

#include <QGridLayout>

namespace str::frmimportofficials {
inline constexpr TStringEntry Browse{0, "..."};
inline constexpr TStringEntry ColumnName{0, "Name"};
inline constexpr TStringEntry ColumnFirstName{0, "First Name"};
inline constexpr TStringEntry ColumnCountry{0, "Country"};
}  // namespace str::frmimportofficials

TfrmImportOfficials::TfrmImportOfficials(TImportOfficialsForm& form, QWidget* owner)
    : TfrmImportWizard(QStringLiteral("frmImportOfficials"), LoadStr(str::importofficials::Caption), owner,
                       QStringLiteral("wizard\\importofficial.bmp")),
      FForm(form) {
  using namespace str::frmimportofficials;
  AddFilePage(LoadStr(Browse), [this] { FForm.Browse(); });
  auto* fields = new QWidget(this);
  auto* grid = new QGridLayout(fields);
  int32_t placed = 0;
  for (int32_t b = 0; b < obCount; ++b) {
    if (!form.BoxVisible(TOfficialBox(b)))
      continue;
    const TOfficialBoxDef& def = OfficialBoxes()[size_t(b)];
    FLinks.Bind(form.Boxes[size_t(b)],
                AddFieldLinkBox(grid, placed++, LoadStr(def.Label), QString::fromLatin1(def.ObjectName)));
  }
  grid->setRowStretch(10, 1);
  AddPage(fields);
  QWidget* result = AddResultPage(
      {LoadStr(ColumnName), LoadStr(ColumnFirstName), LoadStr(ColumnCountry)},
      [&form] { return form.Records.Count(); }, [&form](int32_t row) { return form.ResultRow(row); },
      QStringLiteral("lvImport"));
  AddResultTools(
      result, [&form](int32_t row) { return bool(form.Ticked.at(size_t(row))); },
      [&form](int32_t row, bool ticked) { form.Ticked.at(size_t(row)) = ticked; },
      [&form](bool ticked) { form.TickAll(ticked); },
      [&form](const QString& text) { return form.Search(text); });
  AddStatusPage();
  FollowForm(FForm.OnPageShown);
}

void TfrmImportOfficials::ShowPage() {
  ShowImportPage(FForm.Page(), FForm.ShownPage(), FForm.Page() == TImportOfficialsForm::pgResult,
                 FForm.FileBox, FForm.StatusText, FForm.ProgressMax, FForm.ProgressPosition);
}

void TfrmImportOfficials::FormBack() {
  FForm.Back();
}

bool TfrmImportOfficials::FormNext() {
  return FForm.Next();
}
