#include "reports/orderofplay/qrmatchesperlocation.h"

#include "foundation/commandguard.h"
#include "foundation/displayformat.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/bandlabels.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/reportrunner.h"
#include "reports/forms/matchsides.h"
#include "reports/gui/dialogbuttons.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <cmath>

namespace {
constexpr int kLocationLine = 42;  // 4.23 mm
}  // namespace

TqrMatchesPerLocation::TqrMatchesPerLocation() : TReportUnit(true) {
  namespace t = str::matchesperlocation;
  // The band keeps the header's own height: at 13.76 mm the header's caption line ran into
  // the column headings.
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kLocationLine);
  ColumnHeaderBand1->FrameBottom = true;
  const struct {
    int left;
    const TStringEntry& caption;
  } captions[] = {{0, t::Event},   {561, t::Nr},     {624, t::Time},   {762, t::Court},
                  {900, t::Round}, {1048, t::Team1}, {1672, t::Team2}, {2297, t::Score}};
  for (const auto& c : captions)
    AddBandCaption(ColumnHeaderBand1, {c.left, 0, 300}, LoadStr(c.caption));
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPMATCHPERLOCATION"), 0);
  // A new day starts a new page.
  QRGroup1->OnBeforePrint = [this](TReportBand&, bool&) {
    if (index > 1)
      NewPage();
  };
  DetailBand1 = AddBand(TBandKind::Detail, kLocationLine);
  lblEvent = AddBandLabel(DetailBand1, "lblEvent", {0, 0, 515});
  lblNr = AddBandLabel(DetailBand1, "lblNr", {519, 0, 77, TTextAlignment::Right});
  lblTime = AddBandLabel(DetailBand1, "lblTime", {624, 0, 98});
  lblCourt = AddBandLabel(DetailBand1, "lblCourt", {762, 0, 119});
  lblRound = AddBandLabel(DetailBand1, "lblRound", {900, 0, 140});
  lblTeam1 = AddBandLabel(DetailBand1, "lblTeam1", {1048, 0, 617});
  lblTeam2 = AddBandLabel(DetailBand1, "lblTeam2", {1672, 0, 617});
  lblScore = AddBandLabel(DetailBand1, "lblScore", {2297, 0, 415});
  // The footer's own right end already names the application; no maker's address is printed.
}

void TqrMatchesPerLocation::Init(const TMatchList* matchList) {
  MatchList = matchList;
}

int TqrMatchesPerLocation::RecordCount() const {
  return MatchList ? MatchList->Count() : 0;
}

void TqrMatchesPerLocation::BeforePrint(bool&) {
  index = 0;
  Match = nullptr;
  // The title names the venue of the first match's court; it is the same for every line.
  const TMatch* first = MatchList ? MatchList->First() : nullptr;
  const TLocation* location = first && first->Court() ? first->Court()->Location() : nullptr;
  StartRun(LoadStr(str::matchesperlocation::Title) + u' ' + (location ? location->Name : QString()));
}

void TqrMatchesPerLocation::NeedData(bool& moreData) {
  moreData = MatchList && index < MatchList->Count();
  if (!moreData)
    return;
  Match = (*MatchList)[index++];
  const TMatch& m = *Match;
  lblEvent->Caption = m.Draw() ? m.Draw()->DrawName() : QString();
  lblNr->Caption = m.MatchNrStr();
  lblTime->Caption = FormatTimeDisplay(m.PlayTime());
  lblCourt->Caption = m.Court() ? m.Court()->Name : QString();
  lblRound->Caption = m.RoundName;
  const TWinnerFirst order = WinnerFirst(m);
  const QString side1 = m.Team1(false, false, true);
  const QString side2 = m.Team2(false, false, true);
  lblTeam1->Caption = order.SecondLeads ? side2 : side1;
  lblTeam2->Caption = order.SecondLeads ? side1 : side2;
  lblTeam1->Font.Bold = m.Winner() != 0;
  lblScore->Caption = order.Score;
  GroupKey = FormatDayDate(m.PlayTime());
  const TMatch* next = index < MatchList->Count() ? (*MatchList)[index] : nullptr;
  DetailBand1->FrameBottom = next && next->PlayTime() != m.PlayTime();
}

void CollectMatchesPerLocation(const TTournament& tournament, const TLocation* location, double firstDay,
                               double lastDay, TMatchList& list) {
  tournament.GetMatchesPerLocation(location, list);
  for (int32_t i = list.Count() - 1; i >= 0; --i) {
    const double date = std::trunc(list[i]->PlayTime());
    if (date < std::trunc(firstDay) || date > std::trunc(lastDay))
      list.Delete(i);
  }
}

TfrmMatchesPerLocation::TfrmMatchesPerLocation(TTournament& tournament, IReportRunner& runner,
                                               IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FRunner(runner), FUI(ui) {
  namespace t = str::matchesperlocation;
  setObjectName(QStringLiteral("frmMatchesPerLocation"));
  setWindowTitle(LoadStr(t::Caption));
  lvLocation = new QListWidget(this);
  lvLocation->setObjectName(QStringLiteral("lvLocation"));
  for (TLocation* location : tournament.Locations()) {
    auto* item = new QListWidgetItem(location->Name, lvLocation);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(location)));
  }
  if (lvLocation->count() > 0)
    lvLocation->setCurrentRow(0);
  cbDayStart = new QComboBox(this);
  cbDayStart->setObjectName(QStringLiteral("cbDayStart"));
  cbDayEnd = new QComboBox(this);
  cbDayEnd->setObjectName(QStringLiteral("cbDayEnd"));
  for (TTournamentDay* day : tournament.TournamentDays())
    for (QComboBox* box : {cbDayStart, cbDayEnd})
      box->addItem(FormatDayDate(day->Date), day->Date);
  cbDayStart->setCurrentIndex(cbDayStart->count() > 0 ? 0 : -1);
  cbDayEnd->setCurrentIndex(cbDayEnd->count() - 1);
  auto* ok = DialogButton(this, "Button2", LoadStr(str::printdialog::OK));
  ok->setDefault(true);
  auto* cancel = DialogButton(this, "Button1", LoadStr(str::printdialog::Cancel));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto run = [this] { RunGuarded(FUI, [this] { Button2Click(); }); };
  connect(ok, &QPushButton::clicked, this, run);
  connect(lvLocation, &QListWidget::itemDoubleClicked, this, run);
  auto* form = new QFormLayout;
  form->addRow(new QLabel(LoadStr(t::From), this), cbDayStart);
  form->addRow(new QLabel(LoadStr(t::To), this), cbDayEnd);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(t::Location), this));
  layout->addWidget(lvLocation);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({ok, cancel}));
  resize(320, 360);
}

bool TfrmMatchesPerLocation::Button2Click() {
  const QListWidgetItem* item = lvLocation->currentItem();
  if (!item)
    return false;
  const auto* location = static_cast<const TLocation*>(item->data(Qt::UserRole).value<void*>());
  const double first = cbDayStart->currentIndex() >= 0 ? cbDayStart->currentData().toDouble() : -1e9;
  const double last = cbDayEnd->currentIndex() >= 0 ? cbDayEnd->currentData().toDouble() : 1e9;
  TMatchList matches;
  CollectMatchesPerLocation(FTournament, location, first, last, matches);
  TqrMatchesPerLocation report;
  report.Init(&matches);
  FRunner.Run(report);
  return true;
}
