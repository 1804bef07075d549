#include "reports/draws/qrdrawstandings.h"

#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/vocabulary/sportsetup.h"
#include "reports/engine/bandlabel.h"
#include "reports/engine/reportunits.h"

namespace {
const int kStandingLine = PixelsToReportUnits(16);
}  // namespace

TqrDrawStandings::TqrDrawStandings() : TReportUnit(false) {
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPDRAWSTANDINGS"), PixelsToReportUnits(30));
  lblEvent = AddBandLabel(QRGroup1, 0, 1800, {}, 16, true);
  QRSubDetail1 = AddBand(TBandKind::Detail, kStandingLine);
  QRSubDetail1->FrameTop = true;
  lblDraw = AddBandLabel(QRSubDetail1, 0, 1800, {}, 8, true);
  QRSubDetail2 = AddSubDetail([this](bool& more) { RowsNeedData(more); }, kStandingLine);
  GroupHeaderBand1 = QRSubDetail2->SubHeader = AddBand(TBandKind::SubDetailHeader, kStandingLine);
  GroupFooterBand1 = QRSubDetail2->SubFooter = AddBand(TBandKind::SubDetailFooter, PixelsToReportUnits(12));
  // A draw's name, headings and rows stay on one page.
  QRSubDetail1->OnBeforePrint = [this](TReportBand& band, bool&) {
    KeepTogether(band.Height + GroupHeaderBand1->Height + (Draw ? Draw->DrawSize : 0) * QRSubDetail2->Height);
  };
}

void TqrDrawStandings::LayOutStatistics(const TItemList<TStat>& statList) {
  auto px = PixelsToReportUnits;
  AddBandLabel(GroupHeaderBand1, px(32), px(240), LoadStr(str::qrdrawstandings::Standings), 8, true);
  StatLabels.push_back(AddBandLabel(QRSubDetail2, px(20), px(12)));
  StatLabels.push_back(AddBandLabel(QRSubDetail2, px(32), px(246)));
  int left = 280;
  for (const TStat* stat : statList) {
    const int width = stat->StatID > 50 ? 52 : 32;
    AddBandLabel(GroupHeaderBand1, px(left), px(width), stat->Caption, 8, true, TTextAlignment::Right);
    TQRKorvelLabel* value = AddBandLabel(QRSubDetail2, px(left), px(width), {}, 8, false, TTextAlignment::Right);
    value->Tag = stat->StatID;
    StatLabels.push_back(value);
    left += width;
  }
}

void TqrDrawStandings::Init(const std::vector<TDraw*>& drawList) {
  DrawList = drawList;
}

void TqrDrawStandings::BeforePrint(bool&) {
  index = r = 0;
  Draw = nullptr;
  StartRun(LoadStr(str::qrdrawstandings::Title));
}

void TqrDrawStandings::NeedData(bool& moreData) {
  moreData = index < int32_t(DrawList.size());
  if (!moreData)
    return;
  Draw = DrawList[size_t(index++)];
  const TEvent* event = Draw->Event();
  lblEvent->Caption = event ? event->FullName() : QString();
  lblDraw->Caption = Draw->Name;
  r = 0;
  GroupKey = event ? QString::number(event->ID()) : QString();
}

void TqrDrawStandings::RowsNeedData(bool& moreData) {
  moreData = Draw && r < Draw->DrawSize;
  if (!moreData)
    return;
  // A row past the ranking list has no position of its own: it prints empty.
  const TMatch* position = r < Draw->RankingList().Count() ? Draw->RankingList()[r] : nullptr;
  for (TQRKorvelLabel* label : StatLabels)
    label->Caption.clear();
  if (position && StatLabels.size() >= 2) {
    if (const TEntryStats* stats = position->EntryStats())
      StatLabels[0]->Caption = QString::number(stats->Ranking());
    StatLabels[1]->Caption = position->Entry() ? position->Entry()->Caption(false) : QString();
    for (size_t i = 2; i < StatLabels.size(); ++i)
      StatLabels[i]->Caption = position->StandingValue(StatLabels[i]->Tag);
  }
  ++r;
}
