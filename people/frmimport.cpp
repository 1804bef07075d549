#include "people/frmimport.h"

#include "people/importplayersform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace str::frmimport {
inline constexpr TStringEntry Explain1{0, "This wizard allows you to import several file types:"};
inline constexpr TStringEntry Explain2{0, "Excel files"};
inline constexpr TStringEntry Explain3{
    0, "Make sure the data is on the first sheet and the first row contains the field names."};
inline constexpr TStringEntry Browse{0, "Browse"};
}  // namespace str::frmimport

TfrmImport::TfrmImport(TImportPlayersForm& form, QWidget* owner)
    : TfrmWizardBase(QStringLiteral("frmImport"), QStringLiteral("wizard\\importwizard.bmp"), owner), FForm(form) {
  using namespace str::frmimport;
  setWindowTitle(LoadStr(str::importplayers::Caption));
  const TImportFilePage file =
      MakeImportFilePage(this, {LoadStr(Explain1), LoadStr(Explain2), LoadStr(Explain3)}, LoadStr(Browse));
  edtFileName = file.FileBox;
  AddPage(file.Page);
  QWidget* fieldPages[2] = {new QWidget(this), new QWidget(this)};
  QGridLayout* grids[2] = {new QGridLayout(fieldPages[0]), new QGridLayout(fieldPages[1])};
  int32_t placed[2] = {0, 0};
  for (int32_t b = 0; b < ipbCount; ++b) {
    const TImportPlayerBox box = TImportPlayerBox(b);
    if (!form.BoxVisible(box))
      continue;
    const TImportPlayerBoxDef& def = ImportPlayerBoxes()[size_t(b)];
    const int32_t page = def.Page - 1;
    QComboBox* combo = AddFieldLinkBox(grids[page], placed[page]++, form.BoxLabel(box),
                                       QString::fromLatin1(def.ObjectName));
    FLinks.Bind(form.Boxes[size_t(b)], combo);
  }
  for (int32_t p = 0; p < 2; ++p) {
    grids[p]->setRowStretch(10, 1);
    AddPage(fieldPages[p]);
  }
  FResult = new TImportResultModel(
      form.ResultColumns(), [&form] { return form.Records.Count(); },
      [&form](int32_t row) { return form.ResultRow(row); }, this);
  QTableView* view = nullptr;
  AddPage(MakeImportResultPage(this, FResult, view));
  view->setObjectName(QStringLiteral("lvImportPlayer"));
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

void TfrmImport::ShowPage() {
  ApplyPage(FForm.Page(), FForm.ShownPage());
  edtFileName->setText(FForm.FileBox);
  FLinks.Refresh();
  if (FForm.Page() == TImportPlayersForm::pgResult)
    FResult->Reload();
  lblStatus->setText(FForm.StatusText);
  ProgressBar->setMaximum(FForm.ProgressMax);
  ProgressBar->setValue(FForm.ProgressPosition);
}

void TfrmImport::FormBack() {
  FForm.Back();
}

bool TfrmImport::FormNext() {
  return FForm.Next();
}
