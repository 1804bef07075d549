#include "draws/gui/frmmakedrawqualifiers.h"

#include "draws/gui/lotterylist.h"
#include "controls/imagelist.h"
#include "foundation/commandguard.h"
#include "foundation/utilities.h"
#include "foundation/displayformat.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString QualifierNames(const TEntry* entry) {
  QString names = entry->Player1() ? entry->Player1()->FormatName() : QString();
  if (entry->Event() && entry->Event()->IsDoubles())
    names += QLatin1Char('\n') + (entry->Player2() ? entry->Player2()->FormatName() : LoadStr(str::entry::PartnerWanted));
  return names;
}

}  // namespace

TfrmMakeDrawQualifiers::TfrmMakeDrawQualifiers(TTournament& tournament, IRandomSource& random, IUserInterface& ui,
                                               const TImageList* images, QWidget* parent)
    : TfrmWizardBase(QStringLiteral("frmMakeDrawQualifiers"), QStringLiteral("wizard\\eventwizard.bmp"), parent),
      FUI(ui),
      FForm(tournament, random, ui),
      FImages(images) {
  using namespace str::makedrawqualifiers;
  setWindowTitle(LoadStr(Caption));

  auto* eventPage = new QWidget(this);
  auto* eventLayout = new QVBoxLayout(eventPage);
  lvEvent = new QTreeWidget(eventPage);
  lvEvent->setObjectName(QStringLiteral("lvEvent"));
  lvEvent->setRootIsDecorated(false);
  lvEvent->setHeaderLabels({QStringLiteral("Event")});
  eventLayout->addWidget(lvEvent, 1);
  lblMatches = new QLabel(eventPage);
  lblMatches->setObjectName(QStringLiteral("lblMatches"));
  eventLayout->addWidget(lblMatches);
  AddPage(eventPage);

  auto* entriesPage = new QWidget(this);
  auto* entriesLayout = new QVBoxLayout(entriesPage);
  PageControl2 = new QTabWidget(entriesPage);
  PageControl2->setObjectName(QStringLiteral("PageControl2"));
  PageControl2->addTab(CandidatePage(lvQualifiers, btnAllQualifiers, btnNoQualifiers, "Qualifiers"),
                       QStringLiteral("Qualifiers"));
  PageControl2->addTab(CandidatePage(lvLuckyLosers, btnAllLuckyLosers, btnNoLuckyLosers, "LuckyLosers"),
                       QStringLiteral("Lucky Losers"));
  entriesLayout->addWidget(PageControl2, 1);
  lblEntryInformation = new QLabel(entriesPage);
  lblEntryInformation->setObjectName(QStringLiteral("lblEntryInformation"));
  lblEntryInformation->setWordWrap(true);
  entriesLayout->addWidget(lblEntryInformation);
  AddPage(entriesPage);

  auto* lotteryPage = new QWidget(this);
  auto* lotteryLayout = new QVBoxLayout(lotteryPage);
  lvLottery = NewLotteryList(lotteryPage, {QStringLiteral("Line"), QStringLiteral("Seed"), QStringLiteral("Team"),
                                           QStringLiteral("Separation")},
                             {70, 80, 180, 95});
  lotteryLayout->addWidget(lvLottery, 1);
  btnRemake = new QPushButton(QStringLiteral("Re-make Draw"), lotteryPage);
  btnRemake->setObjectName(QStringLiteral("btnRemake"));
  lotteryLayout->addWidget(btnRemake, 0, Qt::AlignLeft);
  AddPage(lotteryPage);
  AddWaitPage();

  FillEvents();
  connect(lvEvent, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (FFilling || !item)
      return;
    RunGuarded(FUI, [this, item] { FForm.SelectEvent(FForm.Events[size_t(lvEvent->indexOfTopLevelItem(item))]); });
    ShowPage();
  });
  for (QTreeWidget* list : {lvQualifiers, lvLuckyLosers}) {
    connect(list, &QTreeWidget::itemChanged, this, [this, list](QTreeWidgetItem* item, int column) {
      if (FFilling || column != 0)
        return;
      FForm.SetChecked(ListOf(list), list->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
      lblEntryInformation->setText(FForm.EntryInformation);
    });
    connect(list->header(), &QHeaderView::sectionClicked, this, [this, list](int column) {
      FForm.SortBy(ListOf(list), column);
      FillAllCandidates();
    });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list](QTreeWidgetItem* item) {
      const int32_t row = list->indexOfTopLevelItem(item);
      TMakeDrawQualifiersForm::TCandidateList& candidates = ListOf(list);
      if (row < 0 || row >= int32_t(candidates.Rows.size()))
        return;
      TEntry* entry = candidates.Rows[size_t(row)].Entry;
      RunGuarded(FUI, [entry] { entry->Properties(); });
      FForm.Sort(candidates);
      FillAllCandidates();
      for (int32_t i = 0; i < int32_t(candidates.Rows.size()); ++i)
        if (candidates.Rows[size_t(i)].Entry == entry)
          list->setCurrentItem(list->topLevelItem(i));
    });
  }
  const auto checkAll = [this](TMakeDrawQualifiersForm::TCandidateList& list, bool checked) {
    FForm.CheckAll(list, checked);
    FillAllCandidates();
  };
  connect(btnAllQualifiers, &QPushButton::clicked, this, [this, checkAll] { checkAll(FForm.Qualifiers, true); });
  connect(btnNoQualifiers, &QPushButton::clicked, this, [this, checkAll] { checkAll(FForm.Qualifiers, false); });
  connect(btnAllLuckyLosers, &QPushButton::clicked, this, [this, checkAll] { checkAll(FForm.LuckyLosers, true); });
  connect(btnNoLuckyLosers, &QPushButton::clicked, this, [this, checkAll] { checkAll(FForm.LuckyLosers, false); });
  connect(btnRemake, &QPushButton::clicked, this, [this] {
    RunGuarded(FUI, [this] { FForm.Remake(); });
    ShowPage();
  });
  ShowPage();
  resize(620, 460);
}

QWidget* TfrmMakeDrawQualifiers::CandidatePage(QTreeWidget*& list, QPushButton*& all, QPushButton*& none,
                                               const char* name) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  list = new QTreeWidget(page);
  list->setObjectName(QStringLiteral("lv") + QLatin1String(name));
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QString(), QStringLiteral("#"), QString(), QStringLiteral("Name"), QStringLiteral("Seed"),
                         QStringLiteral("Rating"), QStringLiteral("Ranking"), QStringLiteral("Date")});
  const int widths[] = {24, 28, 22, 180, 50, 50, 60, 80};
  for (int i = 0; i < 8; ++i)
    list->setColumnWidth(i, widths[i]);
  list->header()->setSectionsClickable(true);
  layout->addWidget(list, 1);
  auto* buttons = new QHBoxLayout;
  all = new QPushButton(QStringLiteral("All"), page);
  all->setObjectName(QStringLiteral("btnAll") + QLatin1String(name));
  none = new QPushButton(QStringLiteral("None"), page);
  none->setObjectName(QStringLiteral("btnNone") + QLatin1String(name));
  buttons->addWidget(all);
  buttons->addWidget(none);
  buttons->addStretch();
  layout->addLayout(buttons);
  return page;
}

TMakeDrawQualifiersForm::TCandidateList& TfrmMakeDrawQualifiers::ListOf(const QTreeWidget* list) {
  return list == lvQualifiers ? FForm.Qualifiers : FForm.LuckyLosers;
}

void TfrmMakeDrawQualifiers::SetDraw(TDraw* draw) {
  FForm.SetDraw(draw);
  FFilling = true;
  for (int32_t i = 0; i < int32_t(FForm.Events.size()); ++i)
    if (FForm.Events[size_t(i)] == FForm.Event) {
      lvEvent->setCurrentItem(lvEvent->topLevelItem(i));
      lvEvent->scrollToItem(lvEvent->topLevelItem(i));
    }
  FFilling = false;
  ShowPage();
}

void TfrmMakeDrawQualifiers::FillEvents() {
  FFilling = true;
  lvEvent->clear();
  for (const TEvent* event : FForm.Events) {
    auto* item = new QTreeWidgetItem(lvEvent, {event->Name});
    if (FImages)
      item->setIcon(0, QPixmap::fromImage(FImages->Image(GetEventStatusImageIndex(event->Status()))));
  }
  FFilling = false;
}

void TfrmMakeDrawQualifiers::FillCandidates(QTreeWidget* list, const TMakeDrawQualifiersForm::TCandidateList& candidates) {
  list->clear();
  int32_t number = 0;
  for (const TMakeDrawQualifiersForm::TCandidate& row : candidates.Rows) {
    const TEntry* entry = row.Entry;
    auto* item = new QTreeWidgetItem(list);
    item->setCheckState(0, entry->Checked ? Qt::Checked : Qt::Unchecked);
    item->setText(1, QString::number(++number));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (FImages)
      item->setIcon(2, QPixmap::fromImage(FImages->Image(row.ImageIndex)));
    item->setText(3, QualifierNames(entry));
    item->setText(4, FForm.SeedText(entry));
    QStringList rating, ranking, dates;
    for (const TPlayer* player : {entry->Player1(), entry->Player2()})
      if (player) {
        rating << QString::number(player->EventRating(entry->Event()));
        ranking << QString::number(player->EventRanking(entry->Event()));
        dates << (player->entryDate != 0 ? FormatDayDate(player->entryDate) : QString());
      }
    item->setText(5, rating.join(QLatin1Char('\n')));
    item->setText(6, ranking.join(QLatin1Char('\n')));
    item->setText(7, dates.join(QLatin1Char('\n')));
  }
}

void TfrmMakeDrawQualifiers::FillAllCandidates() {
  FFilling = true;
  FillCandidates(lvQualifiers, FForm.Qualifiers);
  FillCandidates(lvLuckyLosers, FForm.LuckyLosers);
  FFilling = false;
  lblEntryInformation->setText(FForm.EntryInformation);
}

void TfrmMakeDrawQualifiers::ShowPage() {
  ApplyPage(FForm.Page, FForm.PageInfo());
  lblMatches->setText(FForm.MatchesText);
  if (FForm.Page == 1)
    FillAllCandidates();
  FillLotteryList(lvLottery, FForm.LotteryRows);
}

void TfrmMakeDrawQualifiers::FormBack() {
  RunGuarded(FUI, [this] { FForm.Back(); });
}

bool TfrmMakeDrawQualifiers::FormNext() {
  bool close = false;
  RunGuarded(FUI, [this, &close] { close = FForm.Next(); });
  return close;
}
