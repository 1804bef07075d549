#include "people/frmimportwizard.h"

#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace str::frmimportwizard {
inline constexpr TStringEntry Explain1{0, "This wizard allows you to import several file types:"};
inline constexpr TStringEntry Explain2{0, "Excel files"};
inline constexpr TStringEntry DefaultColumnNames{0, "Default column names"};
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry Explain3{
    0, "Make sure the data is on the first sheet and the first row contains the field names."};
}  // namespace str::frmimportwizard

TfrmImportWizard::TfrmImportWizard(const QString& objectName, const QString& caption, QWidget* owner,
                                   const QString& picture)
    : TfrmWizardBase(objectName, picture, owner) {
  setWindowTitle(caption);
}

void TfrmImportWizard::AddFilePage(const QString& browseCaption, std::function<void()> browse,
                                   const QStringList& defaultColumnNames) {
  using namespace str::frmimportwizard;
  const TImportFilePage file =
      MakeImportFilePage(this, {LoadStr(Explain1), LoadStr(Explain2), LoadStr(Explain3)}, browseCaption);
  if (!defaultColumnNames.isEmpty()) {
    // Below the file box, in place of the page's closing stretch.
    auto* layout = static_cast<QVBoxLayout*>(file.Page->layout());
    delete layout->takeAt(layout->count() - 1);
    layout->addWidget(new QLabel(LoadStr(DefaultColumnNames), file.Page));
    auto* list = new QListWidget(file.Page);
    list->setObjectName(QStringLiteral("lbDefaultColumnNames"));
    list->addItems(defaultColumnNames);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(list, 1);
  }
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

void TfrmImportWizard::AddResultTools(QWidget* resultPage, std::function<bool(int32_t)> isTicked,
                                      std::function<void(int32_t, bool)> setTicked,
                                      std::function<void(bool)> tickAll,
                                      std::function<int32_t(const QString&)> search) {
  using namespace str::frmimportwizard;
  FResult->IsTicked = std::move(isTicked);
  FResult->SetTicked = std::move(setTicked);
  auto* tools = new QHBoxLayout;
  auto* all = new QPushButton(LoadStr(All), resultPage);
  all->setObjectName(QStringLiteral("btnAll"));
  auto* none = new QPushButton(LoadStr(None), resultPage);
  none->setObjectName(QStringLiteral("btnNone"));
  edtSearch = new QLineEdit(resultPage);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  tools->addWidget(all);
  tools->addWidget(none);
  tools->addStretch(1);
  tools->addWidget(edtSearch);
  static_cast<QVBoxLayout*>(resultPage->layout())->insertLayout(0, tools);
  connect(all, &QPushButton::clicked, this, [this, tickAll] {
    tickAll(true);
    FResult->TicksChanged();
  });
  connect(none, &QPushButton::clicked, this, [this, tickAll] {
    tickAll(false);
    FResult->TicksChanged();
  });
  connect(edtSearch, &QLineEdit::textEdited, this, [this, search = std::move(search)](const QString& text) {
    const int32_t row = search(text);
    if (row >= 0) {
      FResultView->selectRow(row);
      FResultView->scrollTo(FResult->index(row, 0));
    }
  });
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
