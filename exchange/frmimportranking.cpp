#include "exchange/frmimportranking.h"

#include "exchange/importrankingform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace str::frmimportranking {
inline constexpr TStringEntry Browse{0, "Browse"};
inline constexpr TStringEntry ExcelImport{0, "Excel Import"};
inline constexpr TStringEntry ResetAll{0, "Reset All"};
inline constexpr TStringEntry RankingType{0, "Ranking Type:"};
inline constexpr TStringEntry Reset{0, "Reset ranking"};
inline constexpr TStringEntry Keep{0, "Keep current ranking"};
inline constexpr TStringEntry NotFound{0, "Players not found in ranking"};
inline constexpr TStringEntry InternetDownload{0, "Internet Download"};
inline constexpr TStringEntry DownloadHint{
    0, "Download the ranking your organization publishes on the online platform."};
inline constexpr TStringEntry Ranking{0, "Ranking:"};
inline constexpr TStringEntry PublicationDate{0, "Publication Date:"};
inline constexpr TStringEntry ResetBox{0, "Reset"};
}  // namespace str::frmimportranking

namespace {
// "Reset ranking" or "Keep current ranking" under a page's fields; Keep chosen.
QRadioButton* AddResetChoice(QWidget* page, QGridLayout* grid, int32_t row, const QString& name) {
  using namespace str::frmimportranking;
  auto* box = new QWidget(page);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(new QLabel(LoadStr(NotFound), box));
  auto* reset = new QRadioButton(LoadStr(Reset), box);
  reset->setObjectName(name);
  auto* keep = new QRadioButton(LoadStr(Keep), box);
  keep->setChecked(true);
  layout->addWidget(reset);
  layout->addWidget(keep);
  grid->addWidget(box, row, 0, 1, 2);
  return reset;
}
}  // namespace

TfrmImportRanking::TfrmImportRanking(TImportRankingForm& form, QWidget* owner)
    : TfrmImportWizard(QStringLiteral("frmImportRanking"), LoadStr(str::importranking::Caption), owner),
      FForm(form) {
  using namespace str::frmimportranking;
  auto* source = new QWidget(this);
  auto* sourceLayout = new QVBoxLayout(source);
  auto* excel = new QRadioButton(LoadStr(ExcelImport), source);
  excel->setObjectName(QStringLiteral("rbExcel"));
  excel->setChecked(!form.UseDownload);
  rbDownload = new QRadioButton(LoadStr(InternetDownload), source);
  rbDownload->setObjectName(QStringLiteral("rbDownload"));
  rbDownload->setChecked(form.UseDownload);
  auto* downloadHint = new QLabel(LoadStr(DownloadHint), source);
  rbDownload->setVisible(form.DownloadOffered);
  downloadHint->setVisible(form.DownloadOffered);
  auto* resetAll = new QPushButton(LoadStr(ResetAll), source);
  resetAll->setObjectName(QStringLiteral("btnResetAll"));
  sourceLayout->addWidget(excel);
  sourceLayout->addWidget(rbDownload);
  sourceLayout->addWidget(downloadHint);
  sourceLayout->addWidget(resetAll);
  sourceLayout->addStretch(1);
  AddPage(source);
  connect(resetAll, &QPushButton::clicked, this, [this] { FForm.ResetAll(); });
  AddFilePage(LoadStr(Browse), [this] { FForm.Browse(); }, TImportRankingForm::DefaultColumnNames());
  auto* columnNamesKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_I), this);
  connect(columnNamesKey, &QShortcut::activated, this, [this] { FForm.ShowDefaultColumnNames(); });

  struct TBox {
    TImportRankingForm::TLink Link;
    const char* Caption;
    const char* ObjectName;
  };
  const auto fieldPage = [this, &form](std::initializer_list<TBox> boxes, QGridLayout*& grid) {
    auto* page = new QWidget(this);
    grid = new QGridLayout(page);
    int32_t placed = 0;
    for (const TBox& box : boxes)
      FLinks.Bind(form.Links[box.Link], AddFieldLinkBox(grid, placed++, QString::fromUtf8(box.Caption),
                                                        QString::fromLatin1(box.ObjectName)));
    return page;
  };
  QGridLayout* simpleGrid = nullptr;
  QWidget* simple = fieldPage({{TImportRankingForm::lnMemberID, "Member ID:", "cbMemberID"},
                               {TImportRankingForm::lnRanking, "Ranking:", "cbRanking1"},
                               {TImportRankingForm::lnPoints, "Points:", "cbPoints"}},
                              simpleGrid);
  cbRankingType = new QComboBox(simple);
  cbRankingType->setObjectName(QStringLiteral("cbRankingType"));
  cbRankingType->addItem(QString(), 0);
  for (const auto& [caption, value] : form.RankingTypes)
    cbRankingType->addItem(caption, value);
  simpleGrid->addWidget(new QLabel(LoadStr(RankingType), simple), 3, 0);
  simpleGrid->addWidget(cbRankingType, 3, 1);
  rbReset = AddResetChoice(simple, simpleGrid, 4, QStringLiteral("rbReset"));
  simpleGrid->setRowStretch(5, 1);
  AddPage(simple);
  QGridLayout* categoryGrid = nullptr;
  QWidget* category = fieldPage({{TImportRankingForm::lnRCMemberID, "Member ID:", "cbRCMemberID"},
                                 {TImportRankingForm::lnRCRanking, "Ranking:", "cbRCRanking"},
                                 {TImportRankingForm::lnRCCategory, "Ranking category:", "cbRCCategory"},
                                 {TImportRankingForm::lnRCPoints, "Points:", "cbRCPoints"}},
                                categoryGrid);
  auto* names = new QLabel(form.ValidCategoryNames.join(u'\n'), category);
  categoryGrid->addWidget(names, 4, 0, 1, 2);
  rbResetCategories = AddResetChoice(category, categoryGrid, 5, QStringLiteral("rbResetCategories"));
  categoryGrid->setRowStretch(6, 1);
  AddPage(category);
  AddResultPage(
      form.ResultColumns(), [&form] { return form.ResultCount(); },
      [&form](int32_t row) { return form.ResultRow(row); }, QStringLiteral("lvImport"));
  AddStatusPage();

  auto* download = new QWidget(this);
  auto* downloadGrid = new QGridLayout(download);
  cbRanking = new QComboBox(download);
  cbRanking->setObjectName(QStringLiteral("cbRanking"));
  cbPublication = new QComboBox(download);
  cbPublication->setObjectName(QStringLiteral("cbPublication"));
  chkReset = new QCheckBox(LoadStr(ResetBox), download);
  chkReset->setObjectName(QStringLiteral("chkReset"));
  chkSaveFiles = new QCheckBox(QStringLiteral("SaveFiles"), download);
  chkSaveFiles->setObjectName(QStringLiteral("chkSaveFiles"));
  chkSaveFiles->setVisible(false);
  downloadGrid->addWidget(new QLabel(LoadStr(Ranking), download), 0, 0);
  downloadGrid->addWidget(cbRanking, 0, 1);
  downloadGrid->addWidget(new QLabel(LoadStr(PublicationDate), download), 1, 0);
  downloadGrid->addWidget(cbPublication, 1, 1);
  downloadGrid->addWidget(chkReset, 2, 1);
  downloadGrid->addWidget(chkSaveFiles, 3, 1);
  downloadGrid->setRowStretch(4, 1);
  AddPage(download);
  connect(cbRanking, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0 || index == FForm.Download.RankingIndex)
      return;
    FForm.Download.SelectRanking(index);
    ShowDownloadChoices();
    ShowPage();
  });
  connect(cbPublication, &QComboBox::currentIndexChanged, this,
          [this](int index) { FForm.Download.PublicationIndex = index; });
  // The hidden switch: the platform's replies are kept in the user's documents.
  auto* saveFilesKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F5), this);
  connect(saveFilesKey, &QShortcut::activated, this, [this] { chkSaveFiles->setVisible(true); });

  auto* progress = new QWidget(this);
  auto* progressLayout = new QVBoxLayout(progress);
  lvCategories = new QListWidget(progress);
  lvCategories->setObjectName(QStringLiteral("lvCategories"));
  pbTotal = new QProgressBar(progress);
  pbTotal->setObjectName(QStringLiteral("pbTotal"));
  progressLayout->addWidget(lvCategories, 1);
  progressLayout->addWidget(pbTotal);
  AddPage(progress);
  FForm.Download.OnProgress = [this] {
    ShowDownloadProgress();
    QApplication::processEvents();
  };
  FollowForm(FForm.OnPageShown);
}

void TfrmImportRanking::ShowDownloadChoices() {
  const TRankingDownload& d = FForm.Download;
  const QSignalBlocker blockRanking(cbRanking);
  const QSignalBlocker blockPublication(cbPublication);
  if (cbRanking->count() != int(d.Rankings.size())) {
    cbRanking->clear();
    for (const TRankingListItem& ranking : d.Rankings)
      cbRanking->addItem(ranking.Name);
  }
  cbRanking->setCurrentIndex(d.RankingIndex);
  cbPublication->clear();
  cbPublication->addItems(d.PublicationTexts());
  cbPublication->setCurrentIndex(d.PublicationIndex);
}

void TfrmImportRanking::ShowDownloadProgress() {
  const TRankingDownload& d = FForm.Download;
  if (lvCategories->count() != d.Items.size()) {
    lvCategories->clear();
    lvCategories->addItems(d.Items);
  }
  static const QString marks[] = {QString(), QStringLiteral("\u25B6 "), QStringLiteral("\u2713 ")};
  for (int i = 0; i < lvCategories->count() && size_t(i) < d.ItemStates.size(); ++i) {
    const int32_t state = d.ItemStates[size_t(i)];
    lvCategories->item(i)->setText(marks[state] + d.Items[i]);
    if (state == 1)
      lvCategories->scrollToItem(lvCategories->item(i));
  }
  pbTotal->setMaximum(d.TotalMax);
  pbTotal->setValue(d.TotalPosition);
}

void TfrmImportRanking::ReadChoices() {
  FForm.RankingType = cbRankingType->currentData().toInt();
  FForm.ResetRanking = FForm.UsesCategories() ? rbResetCategories->isChecked() : rbReset->isChecked();
  FForm.UseDownload = rbDownload->isChecked();
  FForm.Download.Reset = chkReset->isChecked();
  FForm.SetSaveFiles(chkSaveFiles->isChecked());
}

void TfrmImportRanking::ShowPage() {
  ShowImportPage(FForm.Page(), FForm.ShownPage(), FForm.Page() == TImportRankingForm::pgResult, FForm.FileBox,
                 FForm.StatusText, FForm.ProgressMax, FForm.ProgressPosition);
  if (FForm.Page() == TImportRankingForm::pgDownload)
    ShowDownloadChoices();
  if (FForm.Page() == TImportRankingForm::pgDownloading)
    ShowDownloadProgress();
}

void TfrmImportRanking::FormBack() {
  ReadChoices();
  FForm.Back();
}

bool TfrmImportRanking::FormNext() {
  ReadChoices();
  return FForm.Next();
}
