#include "exchange/frmimportranking.h"

#include "exchange/importrankingform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace str::frmimportranking {
inline constexpr TStringEntry Browse{0, "Browse"};
inline constexpr TStringEntry ExcelImport{0, "Excel Import"};
inline constexpr TStringEntry ResetAll{0, "Reset All"};
inline constexpr TStringEntry RankingType{0, "Ranking Type:"};
inline constexpr TStringEntry Reset{0, "Reset ranking"};
inline constexpr TStringEntry Keep{0, "Keep current ranking"};
inline constexpr TStringEntry NotFound{0, "Players not found in ranking"};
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
  excel->setChecked(true);
  auto* resetAll = new QPushButton(LoadStr(ResetAll), source);
  resetAll->setObjectName(QStringLiteral("btnResetAll"));
  sourceLayout->addWidget(excel);
  sourceLayout->addWidget(resetAll);
  sourceLayout->addStretch(1);
  AddPage(source);
  connect(resetAll, &QPushButton::clicked, this, [this] { FForm.ResetAll(); });
  AddFilePage(LoadStr(Browse), [this] { FForm.Browse(); });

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
  FollowForm(FForm.OnPageShown);
}

void TfrmImportRanking::ReadChoices() {
  FForm.RankingType = cbRankingType->currentData().toInt();
  FForm.ResetRanking = FForm.UsesCategories() ? rbResetCategories->isChecked() : rbReset->isChecked();
}

void TfrmImportRanking::ShowPage() {
  ShowImportPage(FForm.Page(), FForm.ShownPage(), FForm.Page() == TImportRankingForm::pgResult, FForm.FileBox,
                 FForm.StatusText, FForm.ProgressMax, FForm.ProgressPosition);
}

void TfrmImportRanking::FormBack() {
  ReadChoices();
  FForm.Back();
}

bool TfrmImportRanking::FormNext() {
  ReadChoices();
  return FForm.Next();
}
