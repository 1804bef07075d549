#include "scheduling/gui/judoprintdialogs.h"

#include "foundation/displayformat.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/judoreports.h"
#include "scheduling/judodialogforms.h"
#include "scheduling/judomatplanning.h"
#include "storage/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* PrintList(QWidget* parent, const char* name, const QStringList& columns) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setRootIsDecorated(false);
  list->setHeaderLabels(columns);
  return list;
}

QTreeWidgetItem* CheckRow(QTreeWidget* list, const QStringList& texts, void* data, bool checked = false) {
  auto* item = new QTreeWidgetItem(list, texts);
  item->setData(0, Qt::UserRole, QVariant::fromValue(data));
  item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  return item;
}

template <class T>
std::vector<T*> CheckedRows(const QTreeWidget* list) {
  std::vector<T*> rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
      rows.push_back(static_cast<T*>(list->topLevelItem(i)->data(0, Qt::UserRole).value<void*>()));
  return rows;
}

void PrintButtons(QDialog& dialog, QBoxLayout& layout, const std::function<void()>& ok) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* okButton = new QPushButton(QStringLiteral("OK"), &dialog);
  okButton->setObjectName(QStringLiteral("btnNext"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  QObject::connect(okButton, &QPushButton::clicked, &dialog, ok);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  row->addWidget(okButton);
  row->addWidget(cancel);
  layout.addLayout(row);
}

QTreeWidget* BlockList(QWidget* parent, const TTournament& tournament) {
  QTreeWidget* list = PrintList(parent, "lvBlock", {QStringLiteral("Block")});
  for (TEventScheduleBlock* block : SortedJudoBlocks(tournament))
    CheckRow(list, {block->AsDateString()}, block);
  return list;
}

}  // namespace

// ---- weigh list -----------------------------------------------------------------------------

TfrmPrintWeighList::TfrmPrintWeighList(TTournament& tournament, IReportRunner& runner, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FRunner(runner) {
  setObjectName(QStringLiteral("frmPrintWeighList"));
  setWindowTitle(QStringLiteral("Select Events"));
  FPages = new QTabWidget(this);
  lvBlock = BlockList(FPages, tournament);
  lvCategory = PrintList(FPages, "lvCategory", {QStringLiteral("Category")});
  for (TLeague* league : tournament.Leagues())
    CheckRow(lvCategory, {league->Name}, league);
  lvEvent = PrintList(FPages, "lvEvent", {QStringLiteral("Event")});
  for (TEvent* event : tournament.Events())
    CheckRow(lvEvent, {event->FullName()}, event);
  FPages->addTab(lvBlock, QStringLiteral("Block"));
  FPages->addTab(lvCategory, QStringLiteral("Category"));
  FPages->addTab(lvEvent, QStringLiteral("Event"));
  chkMergeList = new QCheckBox(QStringLiteral("Merge list"), this);
  chkMergeList->setObjectName(QStringLiteral("chkMergeList"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages, 1);
  layout->addWidget(chkMergeList);
  PrintButtons(*this, *layout, [this] { OkClick(); });
  resize(420, 480);
}

void TfrmPrintWeighList::OkClick() {
  const int page = FPages->currentIndex();
  const std::vector<TEntry*> entries = CollectWeighListEntries(
      page == 0 ? CheckedRows<TEventScheduleBlock>(lvBlock) : std::vector<TEventScheduleBlock*>{},
      page == 1 ? CheckedRows<TLeague>(lvCategory) : std::vector<TLeague*>{},
      page == 2 ? CheckedRows<TEvent>(lvEvent) : std::vector<TEvent*>{}, chkMergeList->isChecked());
  if (entries.empty())
    return;
  TqrWeighList report(FTournament);
  report.Init(&entries);
  report.MergeList = chkMergeList->isChecked();
  FRunner.Run(report);
}

// ---- weigh cards ----------------------------------------------------------------------------

TfrmPrintWeighCards::TfrmPrintWeighCards(TTournament& tournament, TSettings* settings, IReportRunner& runner,
                                         QWidget* parent)
    : QDialog(parent), FTournament(tournament), FSettings(settings), FRunner(runner), FForm(tournament) {
  setObjectName(QStringLiteral("frmPrintWeighCards"));
  setWindowTitle(QStringLiteral("Print Weigh Cards"));
  FPages = new QTabWidget(this);
  lvBlock = BlockList(FPages, tournament);
  auto* clubs = new QWidget;
  edtSearchClub = new QLineEdit(clubs);
  edtSearchClub->setObjectName(QStringLiteral("edtSearchClub"));
  lvClub = PrintList(clubs, "lvClub", {QStringLiteral("Club"), QStringLiteral("Players")});
  auto* clubLayout = new QVBoxLayout(clubs);
  clubLayout->addWidget(edtSearchClub);
  clubLayout->addWidget(lvClub, 1);
  auto* players = new QWidget;
  edtSearchPlayer = new QLineEdit(players);
  edtSearchPlayer->setObjectName(QStringLiteral("edtSearchPlayer"));
  lvPlayer = PrintList(players, "lvPlayer", {QStringLiteral("Player"), QStringLiteral("Club")});
  auto* playerLayout = new QVBoxLayout(players);
  playerLayout->addWidget(edtSearchPlayer);
  playerLayout->addWidget(lvPlayer, 1);
  FPages->addTab(lvBlock, QStringLiteral("Block"));
  FPages->addTab(clubs, QStringLiteral("Club"));
  FPages->addTab(players, QStringLiteral("Player"));
  cbSortOrder = new QComboBox(this);
  cbSortOrder->setObjectName(QStringLiteral("cbSortOrder"));
  cbSortOrder->addItem(QStringLiteral("Club, Player name"), 0);
  cbSortOrder->addItem(QStringLiteral("Player name"), 1);
  chkStacked = new QCheckBox(QStringLiteral("Print Stacked"), this);
  chkStacked->setObjectName(QStringLiteral("chkStacked"));
  chkStacked->setChecked(settings && settings->GetSettingBool(QStringLiteral("PrintWeighCardStacked"), false));
  auto* options = new QFormLayout;
  options->addRow(QStringLiteral("Order:"), cbSortOrder);
  options->addRow(chkStacked);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages, 1);
  layout->addLayout(options);
  PrintButtons(*this, *layout, [this] { OkClick(); });
  connect(edtSearchClub, &QLineEdit::textChanged, this, [this] { ListClubs(); });
  connect(edtSearchPlayer, &QLineEdit::textChanged, this, [this] { ListPlayers(); });
  connect(lvClub, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (!FFilling)
      FForm.CheckClub(static_cast<TClub*>(item->data(0, Qt::UserRole).value<void*>()),
                      item->checkState(0) == Qt::Checked);
  });
  connect(lvPlayer, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (!FFilling)
      FForm.CheckPlayer(static_cast<TPlayer*>(item->data(0, Qt::UserRole).value<void*>()),
                        item->checkState(0) == Qt::Checked);
  });
  ListClubs();
  ListPlayers();
  resize(460, 520);
}

void TfrmPrintWeighCards::ListClubs() {
  FFilling = true;
  lvClub->clear();
  for (TClub* club : FForm.ShownClubs(edtSearchClub->text()))
    CheckRow(lvClub, {club->Name, QString::number(club->Players().Count())}, club,
             std::find(FForm.SelectedClubs.begin(), FForm.SelectedClubs.end(), club) != FForm.SelectedClubs.end());
  FFilling = false;
}

void TfrmPrintWeighCards::ListPlayers() {
  FFilling = true;
  lvPlayer->clear();
  for (TPlayer* player : FForm.ShownPlayers(edtSearchPlayer->text()))
    CheckRow(lvPlayer, {player->FormatName(), player->Club() ? player->Club()->Name : QString()}, player,
             std::find(FForm.SelectedPlayers.begin(), FForm.SelectedPlayers.end(), player) !=
                 FForm.SelectedPlayers.end());
  FFilling = false;
}

void TfrmPrintWeighCards::OkClick() {
  FForm.Stacked = chkStacked->isChecked();
  FForm.SortOrder = cbSortOrder->currentData().toInt();
  if (FSettings)
    FSettings->SetSettingBool(QStringLiteral("PrintWeighCardStacked"), FForm.Stacked);
  const std::vector<TEntry*> entries = FForm.Entries(CheckedRows<TEventScheduleBlock>(lvBlock), FPages->currentIndex());
  if (entries.empty())
    return;
  TqrWeighCards report(FTournament);
  report.Init(&entries);
  FRunner.Run(report);
}

// ---- coach list -----------------------------------------------------------------------------

TfrmPrintCoachList::TfrmPrintCoachList(TTournament& tournament, TSettings* settings, IReportRunner& runner,
                                       QWidget* parent)
    : QDialog(parent), FTournament(tournament), FSettings(settings), FRunner(runner) {
  setObjectName(QStringLiteral("frmPrintCoachList"));
  setWindowTitle(QStringLiteral("Coach List"));
  FFilling = true;
  cbDay = new QComboBox(this);
  cbDay->setObjectName(QStringLiteral("cbDay"));
  for (TTournamentDay* day : tournament.TournamentDays())
    cbDay->addItem(FormatDayDate(day->Date), QVariant::fromValue<void*>(day));
  udMaxCoaches = new QSpinBox(this);
  udMaxCoaches->setObjectName(QStringLiteral("udMaxCoaches"));
  udMaxCoaches->setRange(1, 999);
  udMaxCoaches->setValue(std::max(1, tournament.MaxCoaches));
  udPlayersPercoach = new QSpinBox(this);
  udPlayersPercoach->setObjectName(QStringLiteral("udPlayersPercoach"));
  udPlayersPercoach->setRange(1, 999);
  udPlayersPercoach->setValue(std::max(1, tournament.PlayersPerCoach));
  lvClub = PrintList(this, "lvClub", {QStringLiteral("Club"), QStringLiteral("Coaches")});
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Day:"), cbDay);
  form->addRow(QStringLiteral("Max coaches:"), udMaxCoaches);
  form->addRow(QStringLiteral("Players per coach:"), udPlayersPercoach);
  auto* report = new QPushButton(QStringLiteral("Report"), this);
  auto* cards = new QPushButton(QStringLiteral("Cards"), this);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(report);
  buttons->addWidget(cards);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(lvClub, 1);
  layout->addLayout(buttons);
  connect(report, &QPushButton::clicked, this, [this] { ReportClick(); });
  connect(cards, &QPushButton::clicked, this, [this] { CardsClick(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(cbDay, &QComboBox::currentIndexChanged, this, [this] { ListClubs(); });
  const auto numbersChanged = [this] {
    if (FFilling)
      return;
    StoreNumbers();
    ListClubs();
  };
  connect(udMaxCoaches, &QSpinBox::valueChanged, this, numbersChanged);
  connect(udPlayersPercoach, &QSpinBox::valueChanged, this, numbersChanged);
  cbDay->setCurrentIndex(cbDay->count() > 0 ? 0 : -1);
  FFilling = false;
  ListClubs();
  resize(420, 460);
}

const TTournamentDay* TfrmPrintCoachList::Day() const {
  return static_cast<const TTournamentDay*>(cbDay->currentData().value<void*>());
}

void TfrmPrintCoachList::StoreNumbers() {
  FTournament.MaxCoaches = udMaxCoaches->value();
  FTournament.PlayersPerCoach = udPlayersPercoach->value();
  if (FSettings) {
    FSettings->SetSettingInteger(QStringLiteral("MaxCoaches"), FTournament.MaxCoaches);
    FSettings->SetSettingInteger(QStringLiteral("PlayersPerCoach"), FTournament.PlayersPerCoach);
  }
}

void TfrmPrintCoachList::ListClubs() {
  lvClub->clear();
  for (TClub* club : CoachClubs(FTournament, Day()))
    new QTreeWidgetItem(lvClub, {club->Name, QString::number(club->CoachCards(Day()))});
}

void TfrmPrintCoachList::ReportClick() {
  StoreNumbers();
  const std::vector<TClub*> clubs = CoachClubs(FTournament, Day());
  if (clubs.empty())
    return;
  TqrCoachList report;
  report.TournamentDay = Day();
  report.Init(&clubs);
  FRunner.Run(report);
}

void TfrmPrintCoachList::CardsClick() {
  StoreNumbers();
  const std::vector<TClub*> cards = CoachCardClubs(FTournament, Day());
  if (cards.empty())
    return;
  TqrCoachCards report(FTournament);
  report.TournamentDay = Day();
  report.Init(&cards);
  FRunner.Run(report);
}

// ---- mat planning ---------------------------------------------------------------------------

TfrmPrintScheduleJudo::TfrmPrintScheduleJudo(TTournament& tournament, IReportRunner& runner, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FRunner(runner) {
  setObjectName(QStringLiteral("frmPrintScheduleJudo"));
  setWindowTitle(QStringLiteral("Print Mat Planning"));
  lvBlocks = PrintList(this, "lvBlocks",
                       {QStringLiteral("Block"), QStringLiteral("Day"), QStringLiteral("Duration"),
                        QStringLiteral("Start"), QStringLiteral("End")});
  FBlocks = SortedJudoBlocks(tournament);
  int32_t position = 0;
  for (TEventScheduleBlock* block : FBlocks) {
    const TJudoBlockRow row = JudoBlockRow(*block, ++position);
    CheckRow(lvBlocks, {row.Caption, row.Day, row.Duration, row.Start, row.End}, block, true);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvBlocks, 1);
  PrintButtons(*this, *layout, [this] { OkClick(); });
  resize(520, 360);
}

void TfrmPrintScheduleJudo::OkClick() {
  const std::vector<TEvent*> events = MatPlanningEvents(CheckedRows<TEventScheduleBlock>(lvBlocks));
  TqrScheduleJudo report;
  report.Init(&events);
  FRunner.Run(report);
  accept();
}
