#include "people/frmimportclubs.h"

#include "people/importclubsform.h"

#include <QGridLayout>

namespace str::frmimportclubs {
inline constexpr TStringEntry Browse{0, "..."};
inline constexpr TStringEntry ColumnID{0, "ID"};
inline constexpr TStringEntry ColumnName{0, "Name"};
inline constexpr TStringEntry ColumnDistrict{0, "District"};
}  // namespace str::frmimportclubs

TfrmImportClubs::TfrmImportClubs(TImportClubsForm& form, QWidget* owner)
    : TfrmImportWizard(QStringLiteral("frmImportClubs"), LoadStr(str::importclubs::Caption), owner),
      FForm(form) {
  using namespace str::frmimportclubs;
  AddFilePage(LoadStr(Browse), [this] { FForm.Browse(); });
  auto* fields = new QWidget(this);
  auto* grid = new QGridLayout(fields);
  for (int32_t b = 0; b < icbCount; ++b) {
    const TImportClubBoxDef& def = ImportClubBoxes()[size_t(b)];
    FLinks.Bind(form.Boxes[size_t(b)],
                AddFieldLinkBox(grid, b, LoadStr(def.Label), QString::fromLatin1(def.ObjectName)));
  }
  AddPage(fields);
  AddResultPage(
      {LoadStr(ColumnID), LoadStr(ColumnName), LoadStr(ColumnDistrict)},
      [&form] { return form.Records.Count(); }, [&form](int32_t row) { return form.ResultRow(row); },
      QStringLiteral("lvImport"));
  AddStatusPage();
  FollowForm(FForm.OnPageShown);
}

void TfrmImportClubs::ShowPage() {
  ShowImportPage(FForm.Page(), FForm.ShownPage(), FForm.Page() == TImportClubsForm::pgResult, FForm.FileBox,
                 FForm.StatusText, FForm.ProgressMax, FForm.ProgressPosition);
}

void TfrmImportClubs::FormBack() {
  FForm.Back();
}

bool TfrmImportClubs::FormNext() {
  return FForm.Next();
}
