#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/messages/note.h"
#include "reports/engine/reporttournament.h"
#include "reports/lists/qrnotes.h"
#include "reports/lists/qrpressreport.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
// A knock-out of four of the men's singles with a player on each line; the first semi-final
// won by the second side 6-3.
class PressNotes : public ::testing::Test {
 protected:
  PressNotes() {
    Context->Edition = edJX;
    SetReportTournament(&Header);
    Event = B.Event("MS");
    Draw = B.KnockOut(Event, 4);
    Draw->Name = QStringLiteral("Main");
    for (int32_t line = 3001; line <= 3004; ++line) {
      TPlayer* p = B.Person("");
      p->LastName = QStringLiteral("L%1").arg(line);
      Draw->MatchByPlanning(line)->Entry()->SetPlayer1(p);
    }
    Semi = Draw->MatchByPlanning(2001);
    Semi->RoundName = QStringLiteral("Semi-final");
    Semi->SetScores(1, 1, 3);
    Semi->SetScores(1, 2, 6);
    Semi->SetWinner(2);
    Other = Draw->MatchByPlanning(2002);
    Other->RoundName = QStringLiteral("Semi-final");
    Other->SetScores(1, 1, 6);
    Other->SetScores(1, 2, 4);
    Other->SetWinner(1);
    B.AssignIDs();
  }
  ~PressNotes() override { SetReportTournament(nullptr); }

  TScopedProgramContext Context;
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TDraw* Draw = nullptr;
  TMatch *Semi = nullptr, *Other = nullptr;
};

const TDisplayItem* TextItem(const TDisplayList& list, const QString& text) {
  for (const TDisplayPage& page : list.Pages)
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == text)
        return &item;
  return nullptr;
}
}  // namespace

TEST_F(PressNotes, PressReportNamesTheWinnerFirstWithTheScoreFromItsSide) {
  TMatchList list;
  T.MakePressOverview(list);
  ASSERT_EQ(list.Count(), 2);
  TqrPressReport report;
  report.Init(&list.Data());
  const TDisplayList pages = report.Prepare();
  const TDisplayItem* winner = TextItem(pages, Semi->Team2(false, false, true));
  const TDisplayItem* loser = TextItem(pages, Semi->Team1(false, false, true));
  ASSERT_TRUE(winner && loser);
  EXPECT_LT(winner->Box.left(), loser->Box.left()) << "the second side won: it is named first";
  EXPECT_EQ(winner->Box.top(), loser->Box.top());
  EXPECT_TRUE(TextItem(pages, Semi->ReverseScore() + u';'));
  EXPECT_TRUE(TextItem(pages, Other->Score() + u';'));
  EXPECT_TRUE(TextItem(pages, QStringLiteral("MS - Main"))) << "the event and the draw head the event";
  int rounds = 0;
  for (const TDisplayItem& item : pages.Pages[0].Items)
    rounds += item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == QStringLiteral("Semi-final");
  EXPECT_EQ(rounds, 1) << "one heading for the round";

  Other->RoundName = QStringLiteral("Quarter");
  int headings = 0;
  const TDisplayList changed = report.Prepare();
  for (const TDisplayItem& item : changed.Pages[0].Items)
    headings +=
        item.Kind == TDisplayItem::Text &&
        (item.TextValue.trimmed() == QStringLiteral("Semi-final") || item.TextValue.trimmed() == u"Quarter");
  EXPECT_EQ(headings, 2) << "a heading at each change of round";

  const std::vector<TMatch*> none;
  report.Init(&none);
  const TDisplayList empty = report.Prepare();
  EXPECT_EQ(empty.PageCount(), 1);
  EXPECT_FALSE(TextItem(empty, QStringLiteral("MS - Main"))) << "no event, no header block";
  EXPECT_TRUE(TextItem(empty, QStringLiteral("Page 1")) || !empty.Pages[0].Items.empty()) << "the footer";
}

TEST_F(PressNotes, ADoneNoteHasItsTimeStampStruckThrough) {
  TNote* open = T.Notes().Add();
  open->Note = QStringLiteral("Call the referee about court 3, the net is torn and the spare is missing.");
  open->TimeStamp = 46204 + 0.25;
  open->Player = T.Players()[0];
  TNote* done = T.Notes().Add();
  done->Note = QStringLiteral("Balls ordered");
  done->Checked = true;
  done->TimeStamp = 46205 + 0.5;
  const std::vector<TNote*> notes{open, done};
  TqrNotes report;
  report.Init(&notes);
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(TextItem(pages, QStringLiteral("Notes")));
  const auto stamp = [&](const TNote* note) {
    return TextItem(pages, FormatDayDate(note->TimeStamp) + u' ' + FormatTimeDisplay(note->TimeStamp));
  };
  ASSERT_TRUE(stamp(open) && stamp(done));
  EXPECT_FALSE(stamp(open)->Font.StrikeOut);
  EXPECT_TRUE(stamp(done)->Font.StrikeOut);
  EXPECT_TRUE(TextItem(pages, open->Player->FormatName()));
}

TEST_F(PressNotes, MatchNotesShowTheMatchAndItsNote) {
  Semi->Note = QStringLiteral("Player asked for a later start");
  Semi->NoteTimeStamp = 46204 + 0.5;
  const std::vector<TMatch*> matches{Semi};
  TqrMatchNotes report;
  report.Init(&matches);
  const TDisplayList pages = report.Prepare();
  EXPECT_TRUE(TextItem(pages, QStringLiteral("Match Notes")));
  EXPECT_TRUE(TextItem(pages, Semi->Note));
  EXPECT_TRUE(TextItem(pages, FormatDateTimeDisplay(Semi->NoteTimeStamp)));
  EXPECT_TRUE(TextItem(pages, Draw->DrawName()));
  EXPECT_TRUE(TextItem(pages, QStringLiteral("Semi-final")));
}
