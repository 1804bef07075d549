#include "reports/qrcheckin.h"

#include "foundation/clock.h"
#include "foundation/commandguard.h"
#include "foundation/programcontext.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "reports/bandlabels.h"
#include "reports/daylist.h"
#include "reports/dialogbuttons.h"
#include "reports/drawingroutines.h"
#include "reports/korvelheader.h"
#include "reports/report.h"
#include "reports/reportrunner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <cmath>

namespace {
constexpr int kSignInLine = 64;  // 6.35 mm

// The two upright lines of the signing box down the band.
class TSignBoxLines : public TReportPrintable {
 public:
  void Print(TReport& report, int ofsX, int ofsY) override {
    if (!Enabled || !report.FinalPass())
      return;
    TReportCanvas& c = report.Canvas();
    SetGeometricPen(c, 0, 1);
    for (int x : {TqrCheckIn::BoxLeft, TqrCheckIn::BoxRight})
      c.Line(ofsX + Left + x, ofsY + Top, ofsX + Left + x, ofsY + Top + Height);
  }
};

void AddPlayer(TPlayerList& players, TPlayer* player) {
  if (player && !players.Contains(player))
    players.Add(player);
}
}  // namespace

TqrCheckIn::TqrCheckIn() : TReportUnit(false) {
  namespace t = str::checkin;
  Columns = 2;
  ColumnSpace = 20;
  // The instruction runs across the page under the header; the column header repeats per column.
  const int headerHeight = int(std::lround(TQRKorvelHeader::HeaderHeight() * 10));
  PageHeaderBand1->Height = headerHeight + 90;
  const int pageWidth = PageWidth() - LeftMargin - RightMargin;
  AddBandLabel(PageHeaderBand1, "QRLabel6", {0, headerHeight + 15, pageWidth, TTextAlignment::Center, 12, true, 60},
               LoadStr(t::Instruction));
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kSignInLine);
  ColumnHeaderBand1->FrameLeft = ColumnHeaderBand1->FrameRight = ColumnHeaderBand1->FrameTop =
      ColumnHeaderBand1->FrameBottom = true;
  AddBandLabel(ColumnHeaderBand1, "", {13, 10, 380, TTextAlignment::Left, 10, true}, LoadStr(t::Name));
  AddBandLabel(ColumnHeaderBand1, "", {426, 10, 300, TTextAlignment::Left, 10, true}, LoadStr(t::Sign));
  AddBandLabel(ColumnHeaderBand1, "", {775, 10, 130, TTextAlignment::Left, 10, true}, LoadStr(t::Time));
  ColumnHeaderBand1->Add<TSignBoxLines>()->Height = kSignInLine;
  DetailBand1 = AddBand(TBandKind::Detail, kSignInLine);
  DetailBand1->FrameLeft = DetailBand1->FrameRight = DetailBand1->FrameBottom = true;
  lblPlayer = AddBandLabel(DetailBand1, "lblPlayer", {13, 10, BoxLeft - 20, TTextAlignment::Left, 10});
  DetailBand1->Add<TSignBoxLines>()->Height = kSignInLine;
}

void TqrCheckIn::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

void TqrCheckIn::SetDay(const TTournamentDay* day) {
  FTitle = QString(LoadStr(str::checkin::Title)).replace(QStringLiteral("%s"), day ? FormatLongDayDate(day->Date) : QString());
}

int TqrCheckIn::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrCheckIn::BeforePrint(bool&) {
  index = 0;
  StartRun(FTitle);
}

void TqrCheckIn::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  lblPlayer->Caption = (*PlayerList)[index++]->LFName();
}

void CollectCheckInPlayers(const TMatchList& matches, const TLocation* location, TPlayerList& players) {
  players.Clear();
  for (TMatch* match : matches) {
    if (match->Winner() != 0)
      continue;
    // With a location chosen, a match with no location is not played there either.
    if (location && match->CalcLocation() != location)
      continue;
    for (const TMatch* source : {match->Source1(), match->Source2()})
      if (source && source->Entry()) {
        AddPlayer(players, source->Entry()->Player1());
        AddPlayer(players, source->Entry()->Player2());
      }
  }
  players.SortName();
}

TfrmCheckIn::TfrmCheckIn(TTournament& tournament, IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FRunner(runner), FUI(ui) {
  namespace t = str::checkin;
  setObjectName(QStringLiteral("frmCheckIn"));
  setWindowTitle(LoadStr(t::Caption));
  lvDay = new QListWidget(this);
  lvDay->setObjectName(QStringLiteral("lvDay"));
  FillTournamentDayList(*lvDay, tournament, false);
  cbLocation = new QComboBox(this);
  cbLocation->setObjectName(QStringLiteral("cbLocation"));
  cbLocation->addItem(LoadStr(t::All));
  for (TLocation* location : tournament.Locations())
    cbLocation->addItem(location->Name, QVariant::fromValue(static_cast<void*>(location)));
  cbLocation->model()->sort(0);
  cbLocation->setCurrentIndex(cbLocation->findText(LoadStr(t::All)));
  auto* ok = DialogButton(this, "Button1", LoadStr(str::printdialog::OK));
  ok->setDefault(true);
  auto* cancel = DialogButton(this, "Button2", LoadStr(str::printdialog::Cancel));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, [this] {
    RunGuarded(FUI, [this] {
      if (Button1Click())
        accept();
    });
  });
  auto* form = new QFormLayout;
  form->addRow(new QLabel(LoadStr(t::Location), this), cbLocation);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(t::Day), this));
  layout->addWidget(lvDay);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({ok, cancel}));
  resize(300, 360);
}

bool TfrmCheckIn::Button1Click() {
  const int row = lvDay->currentRow();
  if (row < 0 || row >= FTournament.TournamentDays().Count())
    return false;
  const TTournamentDay* day = FTournament.TournamentDays()[row];
  TMatchList matches;
  FTournament.GetMatchesPerDay(day, matches);
  const auto* location = static_cast<const TLocation*>(cbLocation->currentData().value<void*>());
  TPlayerList players;
  CollectCheckInPlayers(matches, location, players);
  TqrCheckIn report;
  report.SetDay(day);
  report.Init(&players);
  const TPreviewExportsHidden hidden;
  FRunner.Run(report);
  return true;
}
