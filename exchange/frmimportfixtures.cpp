#include "exchange/frmimportfixtures.h"

#include "exchange/importfixturesform.h"

#include <QGridLayout>

namespace str::frmimportfixtures {
inline constexpr TStringEntry Caption{0, "Import"};
inline constexpr TStringEntry Browse{0, "..."};
inline constexpr TStringEntry ColumnName{0, "Name"};
inline constexpr TStringEntry ColumnSize{0, "Size"};
inline constexpr TStringEntry ColumnStages{0, "Stages"};
inline constexpr TStringEntry ColumnValidate{0, "Validate"};
}  // namespace str::frmimportfixtures

TfrmImportFixtures::TfrmImportFixtures(TImportFixturesForm& form, QWidget* owner)
    : TfrmImportWizard(QStringLiteral("frmImportFixtures"), LoadStr(str::frmimportfixtures::Caption), owner),
      FForm(form) {
  using namespace str::frmimportfixtures;
  AddFilePage(LoadStr(Browse), [this] { FForm.Browse(); });
  auto* fields = new QWidget(this);
  auto* grid = new QGridLayout(fields);
  for (int32_t b = 0; b < TImportFixturesForm::fbCount; ++b) {
    const QString name = TImportFixturesForm::BoxName(TImportFixturesForm::TBox(b));
    FLinks.Bind(form.Boxes[size_t(b)], AddFieldLinkBox(grid, b, name + u':', QStringLiteral("cb") + name));
  }
  grid->setRowStretch(TImportFixturesForm::fbCount, 1);
  AddPage(fields);
  QWidget* result = AddResultPage(
      {LoadStr(ColumnName), LoadStr(ColumnSize), LoadStr(ColumnStages), LoadStr(ColumnValidate)},
      [&form] { return int32_t(form.Records.size()); }, [&form](int32_t row) { return form.ResultRow(row); },
      QStringLiteral("lvImportTeam"));
  AddResultTools(
      result, [&form](int32_t row) { return form.Records.at(size_t(row)).Ticked; },
      [&form](int32_t row, bool ticked) { form.Records.at(size_t(row)).Ticked = ticked; },
      [&form](bool ticked) { form.TickAll(ticked); },
      [&form](const QString& text) { return form.Search(text); });
  AddStatusPage();
  FollowForm(FForm.OnPageShown);
}

void TfrmImportFixtures::ShowPage() {
  ShowImportPage(FForm.Page(), FForm.ShownPage(), FForm.Page() == TImportFixturesForm::pgResult,
                 FForm.FileBox, FForm.StatusText, FForm.ProgressMax, FForm.ProgressPosition);
}

void TfrmImportFixtures::FormBack() {
  FForm.Back();
}

bool TfrmImportFixtures::FormNext() {
  return FForm.Next();
}
