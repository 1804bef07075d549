#include "reports/draws/qrroundrobinoverview.h"

#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "reports/draws/roundrobininfo.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/reportunits.h"

#include <cmath>

namespace {
const int kOverviewLine = PixelsToReportUnits(16);
}  // namespace

TqrRoundRobinOverview::TqrRoundRobinOverview() : TReportUnit(false) {
  auto px = PixelsToReportUnits;
  DetailBand1 = AddBand(TBandKind::Detail, px(24));
  lblEvent = AddBandLabel(DetailBand1, 0, 1800, {}, 12, true);
  QRSubDetailEntries = AddSubDetail([this](bool& more) { EntriesNeedData(more); }, kOverviewLine);
  QRSubDetailEntries->FrameBottom = true;
  QRSubDetailEntries->SubHeader = AddBand(TBandKind::SubDetailHeader, px(8));
  lblPlayer1 = AddBandLabel(QRSubDetailEntries, 0, px(220));
  lblPhone1 = AddBandLabel(QRSubDetailEntries, px(224), px(122));
  lblPlayer2 = AddBandLabel(QRSubDetailEntries, px(350), px(220));
  lblPhone2 = AddBandLabel(QRSubDetailEntries, px(574), px(122));
  // The "Matches" heading closes the positions, so a draw without planned matches still
  // shows the section.
  QRSubDetailEntries->SubFooter = AddBand(TBandKind::SubDetailFooter, px(28));
  AddBandLabel(QRSubDetailEntries->SubFooter, 0, 600, LoadStr(str::qrroundrobinoverview::Matches), 12, true)->Top =
      px(6);
  QRSubDetailMatch = AddSubDetail([this](bool& more) { MatchesNeedData(more); }, kOverviewLine);
  lblDate = AddBandLabel(QRSubDetailMatch, 0, px(120));
  lblTeam1 = AddBandLabel(QRSubDetailMatch, px(122), px(213), {}, 8, false, TTextAlignment::Right);
  lblTeam2 = AddBandLabel(QRSubDetailMatch, px(341), px(245));
  lblCourt = AddBandLabel(QRSubDetailMatch, px(592), px(110));
}

void TqrRoundRobinOverview::Init(const std::vector<TDraw*>& drawList) {
  DrawList = drawList;
}

void TqrRoundRobinOverview::BeforePrint(bool&) {
  index = 0;
  MyDraw = nullptr;
  MatchList.Clear();
  StartRun(LoadStr(str::qrroundrobinoverview::Title));
}

void TqrRoundRobinOverview::NeedData(bool& moreData) {
  moreData = index < int32_t(DrawList.size());
  if (!moreData)
    return;
  MyDraw = DrawList[size_t(index)];
  if (index > 0)
    NewColumn();
  entryindex = matchindex = 0;
  lblEvent->Caption = MyDraw->DrawName();
  MatchList.Clear();
  TMatchList real;
  RealMatches(*MyDraw, real);
  for (TMatch* match : real)
    if (match->PlayTime() != 0)
      MatchList.Add(match);
  MatchList.SortTime();
  ++index;
}

void TqrRoundRobinOverview::EntriesNeedData(bool& moreData) {
  moreData = MyDraw && entryindex < MyDraw->DrawSize;
  if (!moreData)
    return;
  const TMatch* position = MyDraw->EntryMatchByLineNr(entryindex + 1);
  const TEntry* entry = position ? position->Entry() : nullptr;
  for (TQRKorvelLabel* label : {lblPlayer1, lblPhone1, lblPlayer2, lblPhone2})
    label->Caption.clear();
  if (entry && entry->Player1()) {
    lblPlayer1->Caption = entry->Player1()->FormatName();
    lblPhone1->Caption = entry->Player1()->Mobile;
  }
  if (entry && entry->Player2()) {
    lblPlayer2->Caption = entry->Player2()->FormatName();
    lblPhone2->Caption = entry->Player2()->Mobile;
  }
  ++entryindex;
}

void TqrRoundRobinOverview::MatchesNeedData(bool& moreData) {
  moreData = matchindex < MatchList.Count();
  if (!moreData)
    return;
  const TMatch* match = MatchList[matchindex];
  lblDate->Caption = match->PlayTimeAsString();
  lblTeam1->Caption = match->Team1(false, false, true);
  lblTeam2->Caption = match->Team2(false, false, true);
  lblCourt->Caption = match->Court() ? match->Court()->Name : QString();
  // A line closes each day but the last.
  const TMatch* next = matchindex + 1 < MatchList.Count() ? MatchList[matchindex + 1] : nullptr;
  QRSubDetailMatch->FrameBottom =
      next && std::floor(double(next->PlayTime())) != std::floor(double(match->PlayTime()));
  ++matchindex;
}
