#include "reports/orderofplay/qrplayermatches.h"

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportunits.h"

namespace {
const int kLine = PixelsToReportUnits(16);
constexpr int kFooterHeight = 74;

TQRKorvelLabel* AddLabel(TReportBand* band, const char* name, int left, int top, int width,
                         TTextAlignment alignment = TTextAlignment::Left) {
  auto* label = band->Add<TQRKorvelLabel>();
  label->Name = QString::fromLatin1(name);
  label->Left = left;
  label->Top = top;
  label->Width = width;
  label->Height = kLine;
  label->Alignment = alignment;
  label->Font.Size = 8;
  return label;
}

// The columns of a match line and its headings: left and width.
struct TColumn {
  int Left, Width;
};
constexpr TColumn kTime{0, 300}, kEvent{300, 450}, kTeam1{750, 600}, kDash{1350, 40}, kTeam2{1390, 600},
    kCourt{1990, 220}, kRound{2210, 250}, kLocation{2460, 250};
}  // namespace

TqrPlayerMatches::TqrPlayerMatches() {
  Landscape = true;
  DetailBand1 = AddBand(TBandKind::Detail, RoundInt(TQRKorvelHeader::HeaderHeight() * 10));
  QRKorvelHeader1 = DetailBand1->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Name = QStringLiteral("QRKorvelHeader1");
  DetailBand1->OnBeforePrint = [this](TReportBand& band, bool&) {
    band.FrameTop = !OnePlayerPerPage;
    // Each player after the first on a page of its own, or the whole block on one page.
    if (OnePlayerPerPage && PlayerIndex > 1)
      NewColumn();
    else
      KeepTogether(BlockHeight(MatchList.Count()));
  };

  // The address heads the match lines: one line per player, printed when asked for.
  AddressBand = AddSubDetail(
      [this](bool& more) {
        more = !FAddressPrinted;
        FAddressPrinted = true;
      },
      4 * kLine);
  AddressBand->OnBeforePrint = [this](TReportBand&, bool& print) { print = ShowAddress; };
  lblName = AddLabel(AddressBand, "lblName", 0, 0, 1200);
  lblName->Font.Bold = true;
  lblAddress = AddLabel(AddressBand, "lblAddress", 0, kLine, 1200);
  lblCity = AddLabel(AddressBand, "lblCity", 0, 2 * kLine, 1200);
  lblCountry = AddLabel(AddressBand, "lblCountry", 0, 3 * kLine, 1200);

  QRSubDetail1 = AddSubDetail([this](bool& more) { MatchNeedData(more); }, kLine);
  QRGroup1 = AddBand(TBandKind::SubDetailHeader, kLine);
  QRGroup1->FrameBottom = true;
  QRSubDetail1->SubHeader = QRGroup1;
  auto heading = [this](const QString& caption, TColumn column, TTextAlignment alignment) {
    TQRKorvelLabel* label = AddLabel(QRGroup1, "", column.Left, 0, column.Width, alignment);
    label->Caption = caption;
    label->Font.Bold = true;
    return label;
  };
  namespace t = str::qrplayermatches;
  heading(LoadStr(t::Time), kTime, TTextAlignment::Left);
  heading(LoadStr(t::Event), kEvent, TTextAlignment::Left);
  heading(LoadStr(t::Team1), kTeam1, TTextAlignment::Right);
  heading(LoadStr(t::Team2), kTeam2, TTextAlignment::Left);
  heading(Program().CourtTerm, kCourt, TTextAlignment::Left);
  heading(LoadStr(t::Round), kRound, TTextAlignment::Left);
  heading(LoadStr(t::Location), kLocation, TTextAlignment::Left);

  lblTime = AddLabel(QRSubDetail1, "lblTime", kTime.Left, 0, kTime.Width);
  lblEvent = AddLabel(QRSubDetail1, "lblEvent", kEvent.Left, 0, kEvent.Width);
  lblTeam1 = AddLabel(QRSubDetail1, "lblTeam1", kTeam1.Left, 0, kTeam1.Width, TTextAlignment::Right);
  AddLabel(QRSubDetail1, "", kDash.Left, 0, kDash.Width, TTextAlignment::Center)->Caption =
      QStringLiteral("-");
  lblTeam2 = AddLabel(QRSubDetail1, "lblTeam2", kTeam2.Left, 0, kTeam2.Width);
  lblCourt = AddLabel(QRSubDetail1, "lblCourt", kCourt.Left, 0, kCourt.Width);
  lblRound = AddLabel(QRSubDetail1, "lblRound", kRound.Left, 0, kRound.Width);
  lblLocation = AddLabel(QRSubDetail1, "lblLocation", kLocation.Left, 0, kLocation.Width);

  PagefooterBand1 = AddBand(TBandKind::PageFooter, kFooterHeight);
  QRKorvelFooter1 = PagefooterBand1->Add<TQRKorvelFooter>();
  QRKorvelFooter1->Height = kFooterHeight;
  PagefooterBand1->OnBeforePrint = [this](TReportBand&, bool& print) { print = !Exporting(); };
}

void TqrPlayerMatches::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

int TqrPlayerMatches::BlockHeight(int matches) const {
  // The headings count only with the address, as the block was always measured.
  int height = DetailBand1->Height;
  if (ShowAddress)
    height += AddressBand->Height + QRGroup1->Height;
  return height + matches * QRSubDetail1->Height;
}

int TqrPlayerMatches::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrPlayerMatches::BeforePrint(bool&) {
  PlayerIndex = 0;
  MatchIndex = 0;
  MatchList.Clear();
  QRKorvelHeader1->Width = BandWidth(DetailBand1);
  QRKorvelFooter1->Width = BandWidth(PagefooterBand1);
  ReportTitle = GetApplicationTitle();
}

void TqrPlayerMatches::NeedData(bool& moreData) {
  moreData = PlayerList && PlayerIndex < PlayerList->Count();
  if (!moreData)
    return;
  TPlayer* player = PlayerList->Items(PlayerIndex);
  QRKorvelHeader1->ReportTitle = LoadStr(str::qrplayermatches::MatchesOf) + u' ' + player->FormatName();
  lblName->Caption = player->FLName();
  lblAddress->Caption = player->Address;
  lblCity->Caption = player->PostalCode + u' ' + player->City;
  lblCountry->Caption = player->Country ? player->Country->Name : QString();
  player->MatchesToPlay(MatchList, false, false);
  MatchIndex = 0;
  FAddressPrinted = false;
  ++PlayerIndex;
}

void TqrPlayerMatches::MatchNeedData(bool& moreData) {
  moreData = MatchIndex < MatchList.Count();
  if (!moreData)
    return;
  const TMatch* match = MatchList.Items(MatchIndex++);
  const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
  lblEvent->Caption = event ? event->FullName() : QString();
  lblRound->Caption = match->RoundName;
  lblTime->Caption = match->PlayTimeAsString();
  lblCourt->Caption = match->Court() ? match->Court()->FullName() : QString();
  lblTeam1->Caption = match->Team1(false, false, true);
  lblTeam2->Caption = match->Team2(false, false, true);
  const TLocation* location = match->CalcLocation();
  lblLocation->Caption = location ? location->Name : QString();
}
