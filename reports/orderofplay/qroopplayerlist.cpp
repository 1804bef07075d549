#include "reports/orderofplay/qroopplayerlist.h"

#include "foundation/clock.h"
#include "foundation/commandguard.h"
#include "foundation/displayformat.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/location.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/bandlabels.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/printsettings.h"
#include "reports/engine/reportrunner.h"
#include "reports/gui/dialogbuttons.h"
#include "reports/orderofplay/oopsection.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeEdit>
#include <cmath>

namespace {
constexpr int kAlphaLine = 42;        // 4.2 mm
constexpr int kAlphaHeaderLine = 95;  // 9.5 mm
constexpr int kPlayerLeft = 0, kTimeLeft = 474, kMatchLeft = 908, kLocationLeft = 1397;

void AddOnce(TPlayerList& players, TPlayer* player) {
  if (player && !players.Contains(player))
    players.Add(player);
}
}  // namespace

TqrOOPPlayerList::TqrOOPPlayerList() : TReportUnit(false) {
  namespace t = str::alphalist;
  // The framed header line sits under the report header; it is left out when empty.
  const int width = PageWidth() - LeftMargin - RightMargin;
  lblHeader =
      AddBandLabel(PageHeaderBand1, "lblHeader",
                   {0, PageHeaderBand1->Height, width, TTextAlignment::Center, 16, true, kAlphaHeaderLine});
  lblHeader->Layout = TTextLayout::Center;
  lblHeader->ShrinkToFit = true;
  for (TQRKorvelLine* side : {&lblHeader->KorvelFrame.Left, &lblHeader->KorvelFrame.Top,
                              &lblHeader->KorvelFrame.Right, &lblHeader->KorvelFrame.Bottom})
    side->Width = 4;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 79);
  ColumnHeaderBand1->FrameBottom = true;
  AddBandCaption(ColumnHeaderBand1, {kPlayerLeft, 42, 400}, LoadStr(t::Player));
  AddBandCaption(ColumnHeaderBand1, {kTimeLeft, 42, 400}, LoadStr(t::Time));
  AddBandCaption(ColumnHeaderBand1, {kMatchLeft, 42, 450}, LoadStr(t::Match));
  lblLocationHeading = AddBandCaption(ColumnHeaderBand1, {kLocationLeft, 42, 430}, LoadStr(t::Location));
  DetailBand1 = AddBand(TBandKind::Detail, kAlphaLine);
  DetailBand1->FrameTop = true;
  lblPlayer = AddBandLabel(DetailBand1, "lblPlayer", {kPlayerLeft, 0, 458});
  lblTime1 = AddBandLabel(DetailBand1, "lblTime1", {kTimeLeft, 0, 439});
  lblMatch1 = AddBandLabel(DetailBand1, "lblMatch1", {kMatchLeft, 0, 482});
  lblLocation1 = AddBandLabel(DetailBand1, "lblLocation1", {kLocationLeft, 0, 437});
  // A player's lines stay together on one page.
  DetailBand1->OnBeforePrint = [this](TReportBand& band, bool&) {
    KeepTogether(band.Height + std::max(0, MatchList.Count() - 1) * QRSubDetail1->Height);
  };
  QRSubDetail1 = AddSubDetail([this](bool& more) { SubDetailNeedData(more); }, kAlphaLine);
  lblTime2 = AddBandLabel(QRSubDetail1, "lblTime2", {kTimeLeft, 0, 439});
  lblMatch2 = AddBandLabel(QRSubDetail1, "lblMatch2", {kMatchLeft, 0, 482});
  lblLocation2 = AddBandLabel(QRSubDetail1, "lblLocation2", {kLocationLeft, 0, 437});
  // The order-of-play footer over the report footer.
  PageFooterBand1->FrameTop = true;
  QROOPFooter1 = PageFooterBand1->Add<TQROOPFooter>();
  QROOPFooter1->Height = 111;
  QRKorvelFooter1->Top = QROOPFooter1->Height;
  PageFooterBand1->Height = 185;
}

void TqrOOPPlayerList::Init(const TPlayerList* playerList, const TOrderOfPlay* orderOfPlay) {
  PlayerList = playerList;
  OrderOfPlay = orderOfPlay;
}

int TqrOOPPlayerList::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrOOPPlayerList::BeforePrint(bool&) {
  namespace t = str::alphalist;
  index = 0;
  StartRun(LoadStr(t::Title) + u' ' + QChar(13) +
           FormatDateTime(QStringLiteral("dddd dd mmm yyyy"), ReportDate));
  QROOPFooter1->Width = BandWidth(PageFooterBand1);
  QROOPFooter1->OOP = OrderOfPlay;
  const int headerHeight = RoundInt(TQRKorvelHeader::HeaderHeight() * 10);
  lblHeader->Caption = HeaderText;
  lblHeader->Width = BandWidth(PageHeaderBand1);
  lblHeader->Enabled = !HeaderText.isEmpty();
  PageHeaderBand1->Height = headerHeight + (HeaderText.isEmpty() ? 0 : kAlphaHeaderLine);
  lblLocationHeading->Caption = ShowLocation ? LoadStr(t::Location) : QString();
  if (!ShowLocation) {
    lblLocation1->Caption.clear();
    lblLocation2->Caption.clear();
  }
}

void TqrOOPPlayerList::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  Player = PlayerList->Items(index);
  lblPlayer->Caption = Player->LFName();
  if (Player->Country)
    lblPlayer->Caption += QStringLiteral(" (%1)").arg(Player->Country->Code);
  MatchList.Clear();
  TMatchList scheduled;
  Player->ScheduledMatches(scheduled);
  for (TMatch* match : scheduled)
    if (std::trunc(match->PlayTime()) == std::trunc(ReportDate))
      MatchList.Add(match);
  MatchList.SortTime();
  for (TQRKorvelLabel* label : {lblMatch1, lblMatch2, lblTime1, lblTime2})
    label->Caption.clear();
  matchindex = 0;
  if (MatchList.Count() > 0) {
    FillMatchLabels(Player, MatchList[0], lblLocation1, lblTime1, lblMatch1);
    matchindex = 1;
  } else {
    lblMatch1->Caption = LoadStr(str::alphalist::NoMatch);
    lblLocation1->Caption.clear();
  }
  ++index;
}

void TqrOOPPlayerList::SubDetailNeedData(bool& moreData) {
  moreData = matchindex < MatchList.Count();
  if (!moreData)
    return;
  lblTime2->Caption.clear();
  lblMatch2->Caption.clear();
  FillMatchLabels(Player, MatchList[matchindex], lblLocation2, lblTime2, lblMatch2);
  ++matchindex;
}

void TqrOOPPlayerList::FillMatchLabels(TPlayer* player, const TMatch* match, TQRKorvelLabel* locationLabel,
                                       TQRKorvelLabel* timeLabel, TQRKorvelLabel* matchLabel) const {
  namespace t = str::alphalist;
  const TOrderOfPlayItem* item = LastScheduledItem(match->OrderOfPlayItems());
  QString text;
  const int e = Edition();
  if (e == edRERUD || e == edDEZURA || e == edMVJX) {
    text = match->ShortEventName();
  } else {
    const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    text = (event ? event->FullName() : QString()) + u' ';
    // The stage and the round stand apart by a blank.
    if (e == edRUREDI && match->Draw() && match->Draw()->Stage())
      text += QStringLiteral("- ") + match->Draw()->Stage()->Name + u' ';
    text += match->RoundName;
    const TTournament* tournament = match->Tournament();
    if (tournament && tournament->ShowMatchNrsInDraws)
      text = match->MatchNrStr() + u' ' + text;
  }
  if (item) {
    text += QStringLiteral("#%1 ").arg(item->RoundNr());
    timeLabel->Caption = item->GetString(1, 0);
  } else {
    const TDateTime time = TimeOf(match->PlayTime());
    timeLabel->Caption = time > 0 ? FormatShortTime(match->PlayTime()) : QString();
  }
  if (!match->IsPlayerConfirmed(player))
    text += LoadStr(t::Stars) + LoadStr(t::IfWon) + LoadStr(t::Stars);
  matchLabel->Caption = text;
  locationLabel->Caption.clear();
  if (ShowLocation && match->CalcLocation())
    locationLabel->Caption = match->CalcLocation()->Name;
}

void CollectAlphabeticalPlayers(TTournament& tournament, int selection, const TTournamentDay* day,
                                const TLocation* location, TPlayerList& players) {
  players.Clear();
  if (selection == 2) {
    for (TPlayer* player : tournament.Players())
      players.Add(player);
  } else if (selection == 3) {
    for (TPlayer* player : tournament.Players())
      if (player->ActiveEvents() > 0)
        players.Add(player);
  } else {
    TMatchList matches;
    tournament.GetMatchesPerDay(day, matches);
    for (TMatch* match : matches) {
      if (match->Winner() != 0)
        continue;
      if (location && match->CalcLocation() != location)
        continue;
      TPlayerList sides;
      match->FindMatchPlayers(sides);
      for (TPlayer* player : sides)
        AddOnce(players, player);
    }
  }
  players.SortName();
}

TfrmMatchesAlphabeticalList::TfrmMatchesAlphabeticalList(TTournament& tournament, IPrintSettings& settings,
                                                         IReportRunner& runner, IUserInterface& ui,
                                                         QWidget* parent)
    : QDialog(parent), FTournament(tournament), FSettings(settings), FRunner(runner), FUI(ui) {
  namespace t = str::alphalist;
  setObjectName(QStringLiteral("frmMatchesAlphabeticalList"));
  setWindowTitle(LoadStr(t::Caption));
  lvDay = new QListWidget(this);
  lvDay->setObjectName(QStringLiteral("lvDay"));
  const double today = Program().Clock->Today();
  int selected = -1;
  for (TTournamentDay* day : tournament.TournamentDays()) {
    lvDay->addItem(FormatDayDate(day->Date));
    if (selected < 0 && std::trunc(day->Date) == std::trunc(today))
      selected = lvDay->count() - 1;
  }
  if (lvDay->count() > 0)
    lvDay->setCurrentRow(selected >= 0 ? selected : 0);
  cbLocation = new QComboBox(this);
  cbLocation->setObjectName(QStringLiteral("cbLocation"));
  cbLocation->addItem(LoadStr(t::All));
  for (TLocation* location : tournament.Locations())
    cbLocation->addItem(location->Name, QVariant::fromValue(static_cast<void*>(location)));
  cbLocation->setCurrentIndex(0);
  chkShowLocation = new QCheckBox(LoadStr(t::ShowLocation), this);
  chkShowLocation->setObjectName(QStringLiteral("chkShowLocation"));
  const int e = Edition();
  if (e == edRERUD || e == edDEZURA || e == edMVJX)
    chkShowLocation->hide();
  chkShowLocation->setChecked(tournament.Locations().Count() > 0);
  edtHeader = new QLineEdit(this);
  edtHeader->setObjectName(QStringLiteral("edtHeader"));
  dtReleaseDate = new QDateEdit(this);
  dtReleaseDate->setObjectName(QStringLiteral("dtReleaseDate"));
  dtReleaseTime = new QTimeEdit(this);
  dtReleaseTime->setObjectName(QStringLiteral("dtReleaseTime"));
  auto* now = DialogButton(this, "Button4", LoadStr(t::Now));
  connect(now, &QPushButton::clicked, this, [this] { Button4Click(); });
  cbSelection = new QComboBox(this);
  cbSelection->setObjectName(QStringLiteral("cbSelection"));
  cbSelection->addItem(LoadStr(t::OnSelectedDay), 1);
  cbSelection->addItem(LoadStr(t::InTournament), 2);
  cbSelection->addItem(LoadStr(t::StillActive), 3);
  cbSelection->setCurrentIndex(0);
  LoadSettings();
  auto* print = DialogButton(this, "Button1", LoadStr(str::printdialog::Print));
  print->setDefault(true);
  auto* close = DialogButton(this, "Button2", LoadStr(str::printdialog::Close));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(print, &QPushButton::clicked, this, [this] { RunGuarded(FUI, [this] { Button1Click(); }); });
  auto* released = new QHBoxLayout;
  released->addWidget(dtReleaseDate);
  released->addWidget(dtReleaseTime);
  released->addWidget(now);
  auto* form = new QFormLayout;
  form->addRow(new QLabel(LoadStr(t::LocationColon), this), cbLocation);
  form->addRow(QString(), chkShowLocation);
  form->addRow(new QLabel(LoadStr(t::Header), this), edtHeader);
  form->addRow(new QLabel(LoadStr(t::Released), this), released);
  form->addRow(new QLabel(LoadStr(t::Show), this), cbSelection);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(t::Day), this));
  layout->addWidget(lvDay);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({print, close}));
  resize(420, 440);
}

void TfrmMatchesAlphabeticalList::LoadSettings() {
  edtHeader->setText(FSettings.GetString(QStringLiteral("AlphaListHeader"), QString()));
  const TDateTime released = FSettings.GetFloat(QStringLiteral("AlphaListReleased"), Program().Clock->Now());
  dtReleaseDate->setDate(ToQDate(released));
  dtReleaseTime->setTime(ToQTime(released));
}

void TfrmMatchesAlphabeticalList::SaveSettings() {
  FSettings.SetString(QStringLiteral("AlphaListHeader"), edtHeader->text());
  FSettings.SetFloat(QStringLiteral("AlphaListReleased"),
                     FromQDate(dtReleaseDate->date()) + FromQTime(dtReleaseTime->time()));
}

void TfrmMatchesAlphabeticalList::Button4Click() {
  const TDateTime now = Program().Clock->Now();
  dtReleaseDate->setDate(ToQDate(now));
  dtReleaseTime->setTime(ToQTime(now));
}

bool TfrmMatchesAlphabeticalList::Button1Click() {
  const int row = lvDay->currentRow();
  if (row < 0 || row >= FTournament.TournamentDays().Count())
    return false;
  const TTournamentDay* day = FTournament.TournamentDays()[row];
  const auto* location = static_cast<const TLocation*>(cbLocation->currentData().value<void*>());
  const int selection = cbSelection->currentIndex() >= 0 ? cbSelection->currentData().toInt() : 1;
  TPlayerList players;
  CollectAlphabeticalPlayers(FTournament, selection, day, location, players);
  TqrOOPPlayerList report;
  report.HeaderText = edtHeader->text();
  report.QROOPFooter1->Released = FromQDate(dtReleaseDate->date()) + FromQTime(dtReleaseTime->time());
  report.ShowLocation = chkShowLocation->isChecked();
  report.ReportDate = day->Date;
  report.QROOPFooter1->Tournament = &FTournament;
  report.Init(&players, nullptr);
  FRunner.Run(report);
  SaveSettings();
  return true;
}
