#include "people/frmimportclubs.h"

#include "people/importclubsform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace str::frmimportclubs {
inline constexpr TStringEntry Explain1{0, "This wizard allows you to import several file types:"};
inline constexpr TStringEntry Explain2{0, "Excel files"};
inline constexpr TStringEntry Explain3{
    0, "Make sure the data is on the first sheet and the first row contains the field names."};
inline constexpr TStringEntry Browse{0, "..."};
inline constexpr TStringEntry ColumnID{0, "ID"};
inline constexpr TStringEntry ColumnName{0, "Name"};
inline constexpr TStringEntry ColumnDistrict{0, "District"};
}  // namespace str::frmimportclubs

TfrmImportClubs::TfrmImportClubs(TImportClubsForm& form, QWidget* owner)
    : TfrmWizardBase(QStringLiteral("frmImportClubs"), QStringLiteral("wizard\\importwizard.bmp"), owner),
      FForm(form) {
  using namespace str::frmimportclubs;
  setWindowTitle(LoadStr(str::importclubs::Caption));
  const TImportFilePage file =
      MakeImportFilePage(this, {LoadStr(Explain1), LoadStr(Explain2), LoadStr(Explain3)}, LoadStr(Browse));
  edtFileName = file.FileBox;
  AddPage(file.Page);
  auto* fields = new QWidget(this);
  auto* grid = new QGridLayout(fields);
  for (int32_t b = 0; b < icbCount; ++b) {
    const TImportClubBoxDef& def = ImportClubBoxes()[size_t(b)];
    FLinks.Bind(form.Boxes[size_t(b)],
                AddFieldLinkBox(grid, b, LoadStr(def.Label), QString::fromLatin1(def.ObjectName)));
  }
  AddPage(fields);
  FResult = new TImportResultModel(
      {LoadStr(ColumnID), LoadStr(ColumnName), LoadStr(ColumnDistrict)}, [&form] { return form.Records.Count(); },
      [&form](int32_t row) { return form.ResultRow(row); }, this);
  QTableView* view = nullptr;
  AddPage(MakeImportResultPage(this, FResult, view));
  const TImportStatusPage status = MakeImportStatusPage(this);
  lblStatus = status.Status;
  ProgressBar = status.Bar;
  AddPage(status.Page);
  connect(file.Browse, &QPushButton::clicked, this, [this] {
    FForm.Browse();
    ShowPage();
  });
  FFocusBox = edtFileName;
  FollowForm(FForm.OnPageShown);
}

void TfrmImportClubs::ShowPage() {
  ApplyPage(FForm.Page(), FForm.ShownPage());
  edtFileName->setText(FForm.FileBox);
  FLinks.Refresh();
  if (FForm.Page() == TImportClubsForm::pgResult)
    FResult->Reload();
  lblStatus->setText(FForm.StatusText);
  ProgressBar->setMaximum(FForm.ProgressMax);
  ProgressBar->setValue(FForm.ProgressPosition);
}

void TfrmImportClubs::FormBack() {
  FForm.Back();
}

bool TfrmImportClubs::FormNext() {
  return FForm.Next();
}
