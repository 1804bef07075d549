#include "reports/draws/qrroundrobincomposition.h"

#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/korvelfooter.h"
#include "reports/engine/reportunits.h"

TqrRoundRobinComposition::TqrRoundRobinComposition() : TReportUnit(false) {
  auto px = PixelsToReportUnits;
  Columns = 2;
  ColumnSpace = 50;
  QRKorvelFooter1->Font.Size = 8;
  DetailBand1 = AddBand(TBandKind::Detail, px(26));
  lblDraw = AddBandLabel(DetailBand1, 0, 800, {}, 12, true);
  QRSubDetail1 = AddSubDetail([this](bool& more) { RowsNeedData(more); }, px(16));
  lblEntry = AddBandLabel(QRSubDetail1, 0, px(170));
  lblPhone1 = AddBandLabel(QRSubDetail1, px(172), px(80));
  lblPhone2 = AddBandLabel(QRSubDetail1, px(254), px(80));
  // A group moves whole to the next column (or page) when it does not fit.
  DetailBand1->OnBeforePrint = [this](TReportBand& band, bool&) {
    KeepTogether(band.Height + (Draw ? Draw->DrawSize : 0) * QRSubDetail1->Height);
  };
}

void TqrRoundRobinComposition::Init(const std::vector<TDraw*>& drawList) {
  DrawList = drawList;
}

void TqrRoundRobinComposition::BeforePrint(bool&) {
  index = 0;
  Draw = nullptr;
  StartRun(LoadStr(str::qrroundrobincomposition::Title));
}

void TqrRoundRobinComposition::NeedData(bool& moreData) {
  moreData = index < int32_t(DrawList.size());
  if (!moreData)
    return;
  Draw = DrawList[size_t(index++)];
  EntryIndex = 1;
  lblDraw->Caption = Draw->DrawName();
}

void TqrRoundRobinComposition::RowsNeedData(bool& moreData) {
  moreData = Draw && EntryIndex <= Draw->DrawSize;
  if (!moreData)
    return;
  const TMatch* position = Draw->MatchByPlanning(EntryIndex * 1000);
  const TEntry* entry = position ? position->Entry() : nullptr;
  lblEntry->Caption = entry ? entry->Caption(false) : QString();
  lblPhone1->Caption = entry && entry->Player1() ? entry->Player1()->Mobile : QString();
  lblPhone2->Caption = entry && entry->Player2() ? entry->Player2()->Mobile : QString();
  ++EntryIndex;
}
