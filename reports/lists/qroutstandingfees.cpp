#include "reports/lists/qroutstandingfees.h"

#include "foundation/numeric.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/formatting.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/reportunits.h"

namespace {
const int kFeeLine = PixelsToReportUnits(17);
}  // namespace

TqrOutstandingFees::TqrOutstandingFees() : TReportUnit(false) {
  namespace t = str::qroutstandingfees;
  PageHeaderBand1->Height = 254;
  PageHeaderBand1->FrameBottom = true;
  PageFooterBand1->Enabled = false;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kFeeLine);
  ColumnHeaderBand1->FrameBottom = true;
  AddBandLabel(ColumnHeaderBand1, 0, 183, LoadStr(t::KXAD), 8, true);
  AddBandLabel(ColumnHeaderBand1, 193, 350, LoadStr(t::Name), 8, true);
  AddBandLabel(ColumnHeaderBand1, 553, 98, LoadStr(t::Nat), 8, true);
  AddBandLabel(ColumnHeaderBand1, 794, 204, LoadStr(t::KXADFee), 8, true, TTextAlignment::Right);
  DetailBand1 = AddBand(TBandKind::Detail, kFeeLine);
  DetailBand1->FrameBottom = true;
  lblKXAD = AddBandLabel(DetailBand1, 0, 183);
  lblName = AddBandLabel(DetailBand1, 193, 339);
  lblCountry = AddBandLabel(DetailBand1, 548, 98);
  lblKXADFee = AddBandLabel(DetailBand1, 794, 204, {}, 8, false, TTextAlignment::Right);
}

void TqrOutstandingFees::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

void TqrOutstandingFees::CollectPlayers(const TTournament& tournament, TPlayerList& list) {
  for (TPlayer* player : tournament.Players())
    if (RoundInt((player->KXADFee - player->PaidInCash).ToDouble()) > 0)
      list.Add(player);
  list.SortName();
  if (list.IsEmpty())
    list.Add(nullptr);
}

void TqrOutstandingFees::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::qroutstandingfees::Title));
}

int TqrOutstandingFees::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrOutstandingFees::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  const TPlayer* player = PlayerList->Items(index++);
  lblKXAD->Caption = player ? player->MemberID : QString();
  lblName->Caption = player ? player->LFName() : QString();
  lblCountry->Caption = player && player->Country ? player->Country->Code : QString();
  lblKXADFee->Caption = player ? FormatFloatOrEmpty(ffFixed, 15, 2, player->KXADFee.ToDouble()) : QString();
}
