#include "reports/orderofplay/qroopmatchlist.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/bandlabels.h"
#include "reports/orderofplay/oopsection.h"
#include "reports/orderofplay/qroop.h"

namespace {
constexpr int kRow = 42;

QString JoinedLines(const TOrderOfPlayItem& cell, int first, int second) {
  return (cell.GetString(first) + u' ' + cell.GetString(second)).trimmed();
}
}  // namespace

TqrOOPMatchList::TqrOOPMatchList() : TReportUnit(true) {
  HeaderTextBand = AddBand(TBandKind::ColumnHeader, 60);
  lblHeader = AddBandLabel(HeaderTextBand, "lblHeader", {0, 0, 2700, TTextAlignment::Center, 12, true, 60});
  HeaderTextBand->OnBeforePrint = [this](TReportBand&, bool& print) { print = ShowHeader; };
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPOOPMATCHLIST"), 60);
  lblRound = AddBandLabel(QRGroup1, "lblRound", {0, 10, 300, TTextAlignment::Left, 10, true, 50});
  DetailBand1 = AddBand(TBandKind::Detail, kRow);
  lblType = AddBandLabel(DetailBand1, "lblType", {0, 0, 420});
  lblEvent = AddBandLabel(DetailBand1, "lblEvent", {430, 0, 600});
  lblTeam1 = AddBandLabel(DetailBand1, "lblTeam1", {1040, 0, 800});
  lblTeam2 = AddBandLabel(DetailBand1, "lblTeam2", {1850, 0, 800});
  lblScore = AddBandLabel(DetailBand1, "lblScore", {2480, 0, 290});
  QROOPFooter1 = PageFooterBand1->Add<TQROOPFooter>();
  QROOPFooter1->Top = FooterHeight();
  PageFooterBand1->Height = FooterHeight() + QROOPFooter1->Height;
}

void TqrOOPMatchList::Init(const std::vector<TOrderOfPlayItem*>* cells) {
  Cells = cells;
}

// In pixels of the 96-dpi form: team columns 320 wide, the second 328 right of the first.
void TqrOOPMatchList::SetWithResults(bool withResults) {
  ShowScore = withResults;
  if (withResults) {
    lblTeam1->Width = 847;
    lblTeam2->Left = lblTeam1->Left + 868;
    lblTeam2->Width = 847;
    lblScore->Left = lblTeam2->Left + 860;
  }
}

int TqrOOPMatchList::RecordCount() const {
  return Cells ? int(Cells->size()) : 0;
}

TqrOOPMatchList::TSides TqrOOPMatchList::Sides(const TOrderOfPlayItem& cell) {
  TSides sides;
  const QString side1 = JoinedLines(cell, 3, 4);
  const QString side2 = JoinedLines(cell, 6, 7);
  const TMatch* match = cell.Match();
  if (match && match->Winner() == 2) {
    sides = {side2, side1, match->ReverseScore(), true};
  } else {
    sides = {side1, side2, match ? match->Score() : QString(), match && match->Winner() != 0};
  }
  return sides;
}

QString TqrOOPMatchList::EventText(const TOrderOfPlayItem& cell) {
  const TMatch* match = cell.Match();
  if (!match)
    return QString();
  const int e = Edition();
  if (e == edRERUD || e == edDEZURA || e == edMVJX)
    return match->ShortEventName();
  const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
  QString text = (event ? event->FullName() : QString()) + QStringLiteral("  ") + match->RoundName;
  const TTournament* t = match->Tournament();
  if (t && t->ShowMatchNrsInDraws)
    text += u' ' + match->MatchNrStr();
  return text;
}

void TqrOOPMatchList::BeforePrint(bool&) {
  index = 0;
  const TOrderOfPlayItem* first = Cells && !Cells->empty() ? Cells->front() : nullptr;
  const TOrderOfPlay* oop = first ? first->OrderOfPlay() : nullptr;
  QString title = LoadStr(str::qroop::OrderOfPlay).toUpper() + u' ';
  if (oop && oop->TournamentDay)
    title += QChar(13) + FormatDateTime(QStringLiteral("dddd dd mmm yyyy"), oop->TournamentDay->Date);
  StartRun(title);
  lblHeader->Caption = oop ? oop->HeaderText : QString();
  QROOPFooter1->Width = BandWidth(PageFooterBand1);
  QROOPFooter1->OOP = oop;
  QROOPFooter1->Released = oop ? oop->Released : 0;
}

void TqrOOPMatchList::NeedData(bool& moreData) {
  moreData = Cells && size_t(index) < Cells->size();
  if (!moreData)
    return;
  const TOrderOfPlayItem& cell = *(*Cells)[size_t(index++)];
  if (cell.OrderOfPlay()) {
    QROOPFooter1->OOP = cell.OrderOfPlay();
    QROOPFooter1->Released = cell.OrderOfPlay()->Released;
  }
  lblType->Caption = cell.GetString(1);
  lblEvent->Caption = EventText(cell);
  const TSides sides = Sides(cell);
  lblTeam1->Caption = sides.First;
  lblTeam1->Font.Bold = sides.FirstWon;
  lblTeam2->Caption = sides.Second;
  lblScore->Caption = ShowScore ? sides.Score : QString();
  GroupKey = QString::number(cell.RoundNr());
  lblRound->Caption = GroupKey;
}
