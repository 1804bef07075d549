#include "reports/lists/qrclublist.h"

#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/reportunits.h"

namespace {
const int kClubLine = PixelsToReportUnits(17);
}  // namespace

TqrClubList::TqrClubList(const TTournament& tournament) : TReportUnit(false), FTournament(tournament) {
  namespace t = str::qrclublist;
  PageHeaderBand1->FrameBottom = true;
  PageFooterBand1->FrameTop = true;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kClubLine);
  ColumnHeaderBand1->FrameBottom = true;
  AddBandLabel(ColumnHeaderBand1, 318, 648, LoadStr(t::Club), 8, true);
  AddBandLabel(ColumnHeaderBand1, 1042, 200, LoadStr(t::Players), 8, true);
  DetailBand1 = AddBand(TBandKind::Detail, kClubLine);
  lblClub = AddBandLabel(DetailBand1, 318, 648);
  lblCount = AddBandLabel(DetailBand1, 1016, 140, {}, 8, false, TTextAlignment::Right);
  SummaryBand1 = AddBand(TBandKind::Summary, kClubLine);
  AddBandLabel(SummaryBand1, 318, 648, LoadStr(t::Total), 8, true);
  QRLabel3 = AddBandLabel(SummaryBand1, 956, 200, {}, 8, true, TTextAlignment::Right);
  // The total of the counts printed so far.
  QRLabel3->OnPrint = [this](TQRKorvelLabel& label, QString& caption) {
    caption = QString::number(TotalPlayers);
    label.Caption = caption;
  };
}

void TqrClubList::Init(const TClubList* clubList) {
  ClubList = clubList;
}

void TqrClubList::BeforePrint(bool&) {
  index = 0;
  TotalPlayers = 0;
  StartRun(LoadStr(str::qrclublist::Title));
}

int TqrClubList::RecordCount() const {
  return ClubList ? ClubList->Count() : 0;
}

void TqrClubList::NeedData(bool& moreData) {
  moreData = ClubList && index < ClubList->Count();
  if (!moreData)
    return;
  const TClub* club = ClubList->Items(index++);
  int32_t count = 0;
  if (club) {
    lblClub->Caption = club->Name;
    count = club->Players().Count();
  } else {
    lblClub->Caption = LoadStr(str::qrclublist::NoClub);
    for (const TPlayer* player : FTournament.Players())
      count += player->Club() ? 0 : 1;
  }
  lblCount->Caption = QString::number(count);
  TotalPlayers += count;
}
