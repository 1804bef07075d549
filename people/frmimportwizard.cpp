#include "people/frmimportwizard.h"

#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace str::frmimportwizard {
inline constexpr TStringEntry Explain1{0, "This wizard allows you to import several file types:"};
inline constexpr TStringEntry Explain2{0, "Excel files"};
inline constexpr TStringEntry Explain3{
    0, "Make sure the data is on the first sheet and the first row contains the field names."};
}  // namespace str::frmimportwizard

TfrmImportWizard::TfrmImportWizard(const QString& objectName, const QString& caption, QWidget* owner)
    : TfrmWizardBase(objectName, QStringLiteral("wizard\\importwizard.bmp"), owner) {
  setWindowTitle(caption);
}

void TfrmImportWizard::AddFilePage(const QString& browseCaption, std::function<void()> browse) {
  using namespace str::frmimportwizard;
  const TImportFilePage file =
      MakeImportFilePage(this, {LoadStr(Explain1), LoadStr(Explain2), LoadStr(Explain3)}, browseCaption);
  edtFileName = file.FileBox;
  FFocusBox = edtFileName;
  AddPage(file.Page);
  connect(file.Browse, &QPushButton::clicked, this, [this, browse = std::move(browse)] {
    browse();
    ShowPage();
  });
}

QWidget* TfrmImportWizard::AddResultPage(const QStringList& columns, std::function<int32_t()> count,
                                         std::function<QStringList(int32_t)> row, const QString& listName) {
  FResult = new TImportResultModel(columns, std::move(count), std::move(row), this);
  QWidget* page = MakeImportResultPage(this, FResult, FResultView);
  AddPage(page);
  FResultView->setObjectName(listName);
  return page;
}

void TfrmImportWizard::AddStatusPage() {
  const TImportStatusPage status = MakeImportStatusPage(this);
  lblStatus = status.Status;
  ProgressBar = status.Bar;
  AddPage(status.Page);
}

void TfrmImportWizard::ShowImportPage(int32_t page, const TWizardPage& shown, bool resultPage,
                                      const QString& fileBox, const QString& status, int32_t progressMax,
                                      int32_t progressPosition) {
  ApplyPage(page, shown);
  edtFileName->setText(fileBox);
  FLinks.Refresh();
  if (resultPage)
    FResult->Reload();
  lblStatus->setText(status);
  ProgressBar->setMaximum(progressMax);
  ProgressBar->setValue(progressPosition);
}
