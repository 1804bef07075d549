#include "reports/lists/qrplayerseliminationstatus.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/reportunits.h"

TqrPlayersEliminationStatus::TqrPlayersEliminationStatus() : TReportUnit(false) {
  namespace t = str::qrplayerseliminationstatus;
  auto px = PixelsToReportUnits;
  PageFooterBand1->Height = px(28);
  PageFooterBand1->FrameTop = true;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, px(15));
  ColumnHeaderBand1->FrameBottom = true;
  AddBandLabel(ColumnHeaderBand1, 0, px(245), LoadStr(t::Name), 8, true);
  AddBandLabel(ColumnHeaderBand1, px(251), px(122), LoadStr(t::EventsPlayed), 8, true);
  AddBandLabel(ColumnHeaderBand1, px(379), px(122), LoadStr(t::EventsLost), 8, true);
  AddBandLabel(ColumnHeaderBand1, px(507), px(100), LoadStr(t::TotEliminated), 8, true);
  AddBandLabel(ColumnHeaderBand1, px(611), px(90), LoadStr(t::DateLost), 8, true);
  DetailBand1 = AddBand(TBandKind::Detail, px(16));
  lblName = AddBandLabel(DetailBand1, 0, px(245));
  lblEventsPlayed = AddBandLabel(DetailBand1, px(251), px(122));
  lblEventsLost = AddBandLabel(DetailBand1, px(379), px(122));
  lblEliminated = AddBandLabel(DetailBand1, px(507), px(100));
  lblDateLost = AddBandLabel(DetailBand1, px(611), px(90));
  // The last column ends at the band's edge; a long date style shrinks to fit it.
  lblDateLost->ShrinkToFit = true;
}

void TqrPlayersEliminationStatus::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

TqrPlayersEliminationStatus::TStatus TqrPlayersEliminationStatus::StatusOf(const TPlayer& player) {
  TStatus status;
  status.Name = player.LFName();
  if (player.Country)
    status.Name += QStringLiteral(" (%1)").arg(player.Country->Code);
  int played = 0, lost = 0;
  for (const TEntry* entry : player.Entries()) {
    if (entry->Matches().IsEmpty())
      continue;
    const QString event = (entry->Event() ? entry->Event()->FullName() : QString()) + u' ';
    status.EventsPlayed += event;
    ++played;
    if (!entry->Active()) {
      status.EventsLost += event;
      ++lost;
    }
  }
  status.DateLost = QStringLiteral(" ");
  if (played != lost) {
    status.Eliminated = QStringLiteral("-");
    return status;
  }
  status.Eliminated = LoadStr(str::qrplayerseliminationstatus::Yes);
  TDateTime latest = 0;
  for (const TEntry* entry : player.Entries())
    for (const TMatch* match : entry->Matches())
      if (const TMatch* next = match->WinnerTo(); next && next->PlayTime() > latest)
        latest = next->PlayTime();
  if (latest > 0) {
    status.DateLost = FormatDateDisplay(latest);
    status.DateBold = DateOf(latest) == Program().Clock->Today();
  }
  return status;
}

void TqrPlayersEliminationStatus::BeforePrint(bool&) {
  index = 0;
  lblDateLost->Width = BandWidth(DetailBand1) - lblDateLost->Left;
  StartRun(LoadStr(str::qrplayerseliminationstatus::Title));
}

int TqrPlayersEliminationStatus::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

void TqrPlayersEliminationStatus::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  const TStatus status = StatusOf(*PlayerList->Items(index++));
  lblName->Caption = status.Name;
  lblEventsPlayed->Caption = status.EventsPlayed;
  lblEventsLost->Caption = status.EventsLost;
  lblEliminated->Caption = status.Eliminated;
  lblDateLost->Caption = status.DateLost;
  lblDateLost->Font.Bold = status.DateBold;
}
