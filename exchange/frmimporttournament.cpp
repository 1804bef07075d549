#include "exchange/frmimporttournament.h"

#include "exchange/importtournamentform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace str::frmimporttournament {
inline constexpr TStringEntry TournamentFile{0, "Tournament File:"};
inline constexpr TStringEntry Browse{0, "Browse"};
inline constexpr TStringEntry All{0, "All"};
inline constexpr TStringEntry None{0, "None"};
}  // namespace str::frmimporttournament

namespace {
// The "All" and "None" buttons under a page.
QHBoxLayout* AllNoneRow(QWidget* page, const std::function<void(bool)>& tick) {
  using namespace str::frmimporttournament;
  auto* row = new QHBoxLayout;
  auto* all = new QPushButton(LoadStr(All), page);
  all->setObjectName(QStringLiteral("btnAll"));
  auto* none = new QPushButton(LoadStr(None), page);
  none->setObjectName(QStringLiteral("btnNone"));
  QObject::connect(all, &QPushButton::clicked, page, [tick] { tick(true); });
  QObject::connect(none, &QPushButton::clicked, page, [tick] { tick(false); });
  row->addWidget(all);
  row->addWidget(none);
  row->addStretch(1);
  return row;
}
}  // namespace

TfrmImportTournament::TfrmImportTournament(TImportTournamentForm& form, QWidget* owner)
    : TfrmWizardBase(QStringLiteral("frmImportTournament"), QStringLiteral("wizard\\importwizard.bmp"),
                     owner),
      FForm(form) {
  using namespace str::frmimporttournament;
  setWindowTitle(LoadStr(str::importtournament::Caption));
  auto* file = new QWidget(this);
  auto* fileLayout = new QVBoxLayout(file);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(new QLabel(LoadStr(TournamentFile), file));
  edtFile = new QLineEdit(file);
  edtFile->setObjectName(QStringLiteral("edtFile"));
  edtFile->setReadOnly(true);
  auto* browse = new QPushButton(LoadStr(Browse), file);
  browse->setObjectName(QStringLiteral("btnBrowse"));
  fileRow->addWidget(edtFile, 1);
  fileRow->addWidget(browse);
  fileLayout->addLayout(fileRow);
  static const char* const captions[] = {"Organizer", "Address",        "Events",
                                         "Locations", "Entry Fee",      "Extra Items",
                                         "Officials", "Scoringformats", "Times"};
  auto* grid = new QGridLayout;
  for (size_t i = 0; i < Boxes.size(); ++i) {
    Boxes[i] = new QCheckBox(QString::fromLatin1(captions[i]), file);
    Boxes[i]->setObjectName(QStringLiteral("chk") + QString::fromLatin1(captions[i]).remove(u' '));
    grid->addWidget(Boxes[i], int(i % 5), int(i / 5));
    connect(Boxes[i], &QCheckBox::toggled, this, [this] {
      ReadChoices();
      FForm.Refresh();
    });
  }
  Boxes[TImportTournamentForm::bxTimes]->setEnabled(form.TimesEnabled());
  fileLayout->addLayout(grid);
  fileLayout->addLayout(AllNoneRow(file, [this](bool all) {
    if (all)
      FForm.All();
    else
      FForm.None();
    for (size_t i = 0; i < Boxes.size(); ++i) {
      const QSignalBlocker block(Boxes[i]);
      Boxes[i]->setChecked(FForm.Boxes[i]);
    }
    ShowPage();
  }));
  fileLayout->addStretch(1);
  AddPage(file);
  connect(browse, &QPushButton::clicked, this, [this] { FForm.Browse(); });

  for (size_t i = 0; i < Lists.size(); ++i) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    Lists[i] = new QTreeWidget(page);
    Lists[i]->setObjectName(QStringLiteral("lvList%1").arg(i + 1));
    Lists[i]->setRootIsDecorated(false);
    Lists[i]->setHeaderHidden(i != 1 && i != 2);
    Lists[i]->setHeaderLabels(
        {QStringLiteral("Name"), i == 1 ? QStringLiteral("City") : QStringLiteral("Fee")});
    Lists[i]->setColumnCount(i == 1 || i == 2 ? 2 : 1);
    layout->addWidget(Lists[i], 1);
    QTreeWidget* list = Lists[i];
    layout->addLayout(AllNoneRow(page, [list](bool all) {
      for (int r = 0; r < list->topLevelItemCount(); ++r)
        list->topLevelItem(r)->setCheckState(0, all ? Qt::Checked : Qt::Unchecked);
    }));
    AddPage(page);
  }
  auto* log = new QWidget(this);
  auto* logLayout = new QVBoxLayout(log);
  lvLog = new QListWidget(log);
  lvLog->setObjectName(QStringLiteral("lvLog"));
  logLayout->addWidget(lvLog);
  AddPage(log);
  FollowForm(FForm.OnPageShown);
}

void TfrmImportTournament::FillList(int32_t list) {
  QTreeWidget* view = Lists[size_t(list)];
  view->clear();
  for (const TSourceChoice& choice : FForm.Lists[size_t(list)]) {
    auto* item = new QTreeWidgetItem(view, {choice.Caption, choice.Second});
    item->setCheckState(0, choice.Ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void TfrmImportTournament::ShowPage() {
  const int32_t page = FForm.Page();
  ApplyPage(page, FForm.ShownPage());
  edtFile->setText(FForm.FileBox);
  // A list page shows the rows the form filled when the file page was left.
  if (page >= TImportTournamentForm::pgEvents && page <= TImportTournamentForm::pgOfficials &&
      Lists[size_t(page - 1)]->topLevelItemCount() != int(FForm.Lists[size_t(page - 1)].size()))
    FillList(page - 1);
  if (lvLog->count() != FForm.Log.size()) {
    lvLog->clear();
    lvLog->addItems(FForm.Log);
    lvLog->scrollToBottom();
  }
}

void TfrmImportTournament::ReadChoices() {
  for (size_t i = 0; i < Boxes.size(); ++i)
    FForm.Boxes[i] = Boxes[i]->isChecked() && Boxes[i]->isEnabled();
  for (size_t l = 0; l < Lists.size(); ++l) {
    std::vector<TSourceChoice>& rows = FForm.Lists[l];
    for (int r = 0; r < Lists[l]->topLevelItemCount() && size_t(r) < rows.size(); ++r)
      rows[size_t(r)].Ticked = Lists[l]->topLevelItem(r)->checkState(0) == Qt::Checked;
  }
}

void TfrmImportTournament::FormBack() {
  ReadChoices();
  FForm.Back();
}

bool TfrmImportTournament::FormNext() {
  ReadChoices();
  if (FForm.Page() == TImportTournamentForm::pgFile)
    for (QTreeWidget* list : Lists)
      list->clear();
  return FForm.Next();
}
