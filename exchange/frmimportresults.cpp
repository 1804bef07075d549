#include "exchange/frmimportresults.h"

#include "exchange/importresultsform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace str::frmimportresults {
inline constexpr TStringEntry Intro{
    0,
    "If you are running your tournament at multiple locations you can use a copy of the tournament file at "
    "each location. The results and payments can be imported back into the original file."};
inline constexpr TStringEntry DrawsUnaltered{
    0, "Results will only be imported if  the draw has not been altered."};
inline constexpr TStringEntry PaymentsIncreased{0,
                                                "Details of player payments will only be imported where the "
                                                "amount paid for a player has increased. IE no "
                                                "refunds should be dealt with on a secondary file."};
inline constexpr TStringEntry Browse{0, "Browse"};
inline constexpr TStringEntry ImportResults{0, "Import Results"};
inline constexpr TStringEntry ImportPayments{0, "Import Payments"};
inline constexpr TStringEntry DrawColumn{0, "Draw"};
inline constexpr TStringEntry StatusColumn{0, "Status"};
}  // namespace str::frmimportresults

TCopyFilePage MakeCopyFilePage(QWidget* owner, std::initializer_list<TStringEntry> texts,
                               const QString& first, const QString& firstName, const QString& second,
                               const QString& secondName) {
  TCopyFilePage made;
  made.Page = new QWidget(owner);
  auto* layout = new QVBoxLayout(made.Page);
  for (const TStringEntry& text : texts) {
    auto* label = new QLabel(LoadStr(text), made.Page);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  auto* row = new QHBoxLayout;
  made.FileBox = new QLineEdit(made.Page);
  made.FileBox->setObjectName(QStringLiteral("Edit1"));
  made.FileBox->setReadOnly(true);
  made.Browse = new QPushButton(LoadStr(str::frmimportresults::Browse), made.Page);
  made.Browse->setObjectName(QStringLiteral("Button3"));
  row->addWidget(made.FileBox, 1);
  row->addWidget(made.Browse);
  layout->addLayout(row);
  made.First = new QCheckBox(first, made.Page);
  made.First->setObjectName(firstName);
  made.First->setChecked(true);
  made.Second = new QCheckBox(second, made.Page);
  made.Second->setObjectName(secondName);
  made.Second->setChecked(true);
  layout->addWidget(made.First);
  layout->addWidget(made.Second);
  layout->addStretch(1);
  return made;
}

TfrmImportResults::TfrmImportResults(TImportResultsForm& form, QWidget* owner)
    : TfrmWizardBase(QStringLiteral("frmImportResults"), QStringLiteral("wizard\\importwizard.bmp"), owner),
      FForm(form) {
  using namespace str::frmimportresults;
  setWindowTitle(LoadStr(str::importresults::Caption));
  const TCopyFilePage file = MakeCopyFilePage(this, {Intro, DrawsUnaltered, PaymentsIncreased},
                                              LoadStr(ImportResults), QStringLiteral("chkImportResults"),
                                              LoadStr(ImportPayments), QStringLiteral("chkImportPayments"));
  Edit1 = file.FileBox;
  chkImportResults = file.First;
  chkImportPayments = file.Second;
  AddPage(file.Page);
  connect(file.Browse, &QPushButton::clicked, this, [this] { FForm.Browse(); });

  auto* list = new QWidget(this);
  auto* listLayout = new QVBoxLayout(list);
  lblNumResults = new QLabel(list);
  lblNumResults->setObjectName(QStringLiteral("lblNumResults"));
  lvDraw = new QTreeWidget(list);
  lvDraw->setObjectName(QStringLiteral("lvDraw"));
  lvDraw->setRootIsDecorated(false);
  lvDraw->setHeaderLabels({LoadStr(DrawColumn), LoadStr(StatusColumn)});
  lvDraw->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  listLayout->addWidget(lblNumResults);
  listLayout->addWidget(lvDraw, 1);
  AddPage(list);
  FollowForm(FForm.OnPageShown);
}

void TfrmImportResults::ShowPage() {
  ApplyPage(FForm.Page(), FForm.ShownPage());
  Edit1->setText(FForm.Copy.FileBox);
  lblNumResults->setText(FForm.CountText);
  if (lvDraw->topLevelItemCount() != int(FForm.Problems.size())) {
    lvDraw->clear();
    for (const TImportProblem& problem : FForm.Problems) {
      auto* item = new QTreeWidgetItem(lvDraw, {problem.Draw, problem.Status});
      item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
      lvDraw->scrollToItem(item);
    }
  }
}

bool TfrmImportResults::FormNext() {
  FForm.ImportResults = chkImportResults->isChecked();
  FForm.ImportPayments = chkImportPayments->isChecked();
  return FForm.Next();
}
