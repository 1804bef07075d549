#include "reports/lists/qrwalkovers.h"

#include "foundation/displayformat.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/bandlabels.h"

namespace {
QString PlayerOrBlank(const TPlayer* player) {
  return player ? player->LFName() : QStringLiteral(" ");
}
}  // namespace

TqrWalkovers::TqrWalkovers() : TReportUnit(false) {
  namespace t = str::qrwalkovers;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 42);
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPWALKOVERS"), 50);
  lblEvent = AddBandLabel(QRGroup1, "lblEvent", {0, 0, 1800, TTextAlignment::Left, 10, true, 50});
  QRSubDetail1 = AddBand(TBandKind::Detail, OneLine);
  const TBandLabelPlace draw{42, 0, 280}, round{325, 0, 115}, team{442, 0, 420}, opponent{868, 0, 385},
      time{1257, 0, 335}, result{1595, 0, 250};
  AddBandCaption(ColumnHeaderBand1, draw, LoadStr(t::Draw));
  AddBandCaption(ColumnHeaderBand1, round, LoadStr(t::Round));
  AddBandCaption(ColumnHeaderBand1, team, LoadStr(t::Team));
  AddBandCaption(ColumnHeaderBand1, opponent, LoadStr(t::Opponent));
  AddBandCaption(ColumnHeaderBand1, time, LoadStr(t::Time));
  AddBandCaption(ColumnHeaderBand1, result, LoadStr(t::Result));
  lblDraw = AddBandLabel(QRSubDetail1, "lblDraw", draw);
  lblRound = AddBandLabel(QRSubDetail1, "lblRound", round);
  TBandLabelPlace losing = team;
  losing.Bold = true;
  lblTeam1a = AddBandLabel(QRSubDetail1, "lblTeam1a", losing);
  losing.Top = OneLine;
  lblTeam1b = AddBandLabel(QRSubDetail1, "lblTeam1b", losing);
  lblTeam2a = AddBandLabel(QRSubDetail1, "lblTeam2a", opponent);
  TBandLabelPlace secondOpponent = opponent;
  secondOpponent.Top = OneLine;
  lblTeam2b = AddBandLabel(QRSubDetail1, "lblTeam2b", secondOpponent);
  lblTime = AddBandLabel(QRSubDetail1, "lblTime", time);
  lblResult = AddBandLabel(QRSubDetail1, "lblResult", result);
}

void TqrWalkovers::Init(const std::vector<TMatch*>* matchList) {
  MatchList = matchList;
}

int TqrWalkovers::RecordCount() const {
  return MatchList ? int(MatchList->size()) : 0;
}

void TqrWalkovers::BeforePrint(bool&) {
  index = 0;
  StartRun(LoadStr(str::qrwalkovers::Title));
}

void TqrWalkovers::NeedData(bool& moreData) {
  moreData = MatchList && size_t(index) < MatchList->size();
  if (!moreData)
    return;
  const TMatch* match = (*MatchList)[size_t(index++)];
  const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
  // Doubles need the second line; an export always has it, so its rows line up.
  const bool twoLines = (event && event->IsDoubles()) || Exporting();
  QRSubDetail1->Height = twoLines ? TwoLines : OneLine;
  QRSubDetail1->FrameBottom = twoLines;
  lblTeam1b->Enabled = lblTeam2b->Enabled = twoLines;
  lblEvent->Caption = event ? event->FullName() : QString();
  lblDraw->Caption = match->Draw() ? match->Draw()->Name : QString();
  lblRound->Caption = match->RoundName;
  // The losing side first.
  const bool firstWon = match->Winner() == 1;
  const TPlayer* losing[] = {firstWon ? match->Player3() : match->Player1(),
                             firstWon ? match->Player4() : match->Player2()};
  const TPlayer* other[] = {firstWon ? match->Player1() : match->Player3(),
                            firstWon ? match->Player2() : match->Player4()};
  lblTeam1a->Caption = PlayerOrBlank(losing[0]);
  lblTeam1b->Caption = PlayerOrBlank(losing[1]);
  lblTeam2a->Caption = PlayerOrBlank(other[0]);
  lblTeam2b->Caption = PlayerOrBlank(other[1]);
  lblTime->Caption = FormatDateTimeDisplay(match->PlayTime());
  lblResult->Caption = ScoreStatusToText(match->ScoreStatus());
  GroupKey = event ? QString::number(event->ID()) : QString();
}
