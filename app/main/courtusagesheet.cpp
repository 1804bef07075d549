#include "app/main/courtusagesheet.h"

#include "app/roster/locationfilters.h"
#include "controls/cellcontrolview.h"
#include "controls/courtusagegraph.h"
#include "controls/listpictures.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

TCourtUsageSheet::TCourtUsageSheet(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tabCourtUsage"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  cbLocationFilter = new QComboBox(this);
  cbLocationFilter->setObjectName(QStringLiteral("cbLocationFilter"));
  top->addWidget(new QLabel(QStringLiteral("Location:"), this));
  top->addWidget(cbLocationFilter);
  top->addStretch(1);
  layout->addLayout(top);
  FGridView = new TCellControlView(this);
  FGridView->setObjectName(QStringLiteral("CourtUsage1"));
  FGridView->SetControl(&FCourtUsage);
  layout->addWidget(FGridView, 3);
  TabSet3 = new QTabBar(this);
  TabSet3->setObjectName(QStringLiteral("TabSet3"));
  TabSet3->setShape(QTabBar::RoundedSouth);
  TabSet3->addTab(LoadStr(str::courtusage::UsedTab));
  TabSet3->addTab(LoadStr(str::courtusage::FreeTab));
  TabSet3->setCurrentIndex(1);
  layout->addWidget(TabSet3, 0, Qt::AlignLeft);
  CourtUsageGraph1 = new TCourtUsageGraph(this);
  CourtUsageGraph1->setObjectName(QStringLiteral("CourtUsageGraph1"));
  CourtUsageGraph1->setMinimumHeight(140);
  layout->addWidget(CourtUsageGraph1, 2);

  connect(TabSet3, &QTabBar::currentChanged, this,
          [this](int index) { FCourtUsage.SetCourtUsageType(index == 0 ? cuUsed : cuFree); });
  connect(cbLocationFilter, &QComboBox::currentIndexChanged, this, [this] { LocationFilterChange(); });
  FCourtUsage.OnChange = [this](TCustomKorvelGrid*) { CourtUsage1Change(); };
}

TCourtUsageSheet::~TCourtUsageSheet() {
  FGridView->SetControl(nullptr);
}

void TCourtUsageSheet::Reload(TTournament* tournament) {
  FTournament = tournament;
  FCourtUsage.SetTournament(tournament);
  CourtUsageGraph1->SetTournament(tournament);
  FillLocationFilter();
  // As a change of the sheet: the chosen location counts, and the graph shows the grid's day.
  if (tournament) {
    LocationFilterChange();
    CourtUsage1Change();
  }
  FGridView->viewport()->update();
}

void TCourtUsageSheet::LocationFilterChange() {
  const int index = cbLocationFilter->currentIndex();
  if (index < 0 || !FTournament)
    return;
  auto* location = static_cast<TLocation*>(cbLocationFilter->itemData(index).value<void*>());
  FCourtUsage.SetLocation(location);
  CourtUsageGraph1->SetLocation(location);
}

void TCourtUsageSheet::FillLocationFilter() {
  const QSignalBlocker block(cbLocationFilter);
  cbLocationFilter->clear();
  const std::vector<TLocationFilterItem> items =
      FTournament ? FillLocationFilters(*FTournament).CourtUsage : std::vector<TLocationFilterItem>{{"All", nullptr, -1}};
  for (const TLocationFilterItem& item : items)
    cbLocationFilter->addItem(item.ImageIndex >= 0 ? listpictures::Icon(item.ImageIndex) : QIcon(), item.Caption,
                              QVariant::fromValue(static_cast<void*>(item.Location)));
  cbLocationFilter->setCurrentIndex(0);
}

void TCourtUsageSheet::CourtUsage1Change() {
  TTournamentDay* day = FCourtUsage.TournamentDay();
  if (day && day != CourtUsageGraph1->TournamentDay())
    CourtUsageGraph1->SetTournamentDay(day);
  CourtUsageGraph1->SetTournamentTime(FCourtUsage.TournamentTime());
}
