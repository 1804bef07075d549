#include "foundation/displayformat.h"
#include "listfixture.h"
#include "reports/lists/qrplayerseliminationstatus.h"
#include "tests/support/fakes.h"

namespace {
// Singles: a knock-out of four (Adams lost her semi-final, Baker won his); doubles: a
// knock-out of two whose final Adams and Cole lost; Dunn is still in the singles.
class EliminationStatus : public ListReportTest {
 protected:
  EliminationStatus() {
    Context->Clock = &Clock;
    Clock.Set(EncodeDate(2026, 7, 11) + 0.5);
    Singles = B.Event("MS");
    Doubles = B.Event("MD");
    Doubles->EventType = 2;
    TDraw* draw = B.KnockOut(Singles, 4);
    Adams = Person("Adams", "Ann", 2);
    Baker = Person("Baker", "Bob");
    Cole = Person("Cole", "Cid");
    Dunn = Person("Dunn", "Dee", 2);
    TPlayer* order[] = {Adams, Baker, Cole, Dunn};
    for (int line = 0; line < 4; ++line)
      draw->MatchByPlanning(3001 + line)->Entry()->SetPlayer1(order[line]);
    Semi = draw->MatchByPlanning(2001);
    Semi->SetEntry(draw->MatchByPlanning(3002)->Entry());
    Semi->SetWinner(2);
    TDraw* final = B.KnockOut(Doubles, 2);
    final->MatchByPlanning(2001)->Entry()->SetPlayer1(Adams);
    final->MatchByPlanning(2001)->Entry()->SetPlayer2(Cole);
    final->MatchByPlanning(2002)->Entry()->SetPlayer1(Baker);
    Final = final->MatchByPlanning(1001);
    Final->SetEntry(final->MatchByPlanning(2002)->Entry());
    Final->SetWinner(2);
    Cole->Country = T.Countries().Add();
    Cole->Country->Code = QStringLiteral("UTO");
    B.AssignIDs();
  }

  TFakeClock Clock;
  TEvent *Singles = nullptr, *Doubles = nullptr;
  TPlayer *Adams = nullptr, *Baker = nullptr, *Cole = nullptr, *Dunn = nullptr;
  TMatch *Semi = nullptr, *Final = nullptr;
};

TEST_F(EliminationStatus, RowsTellPlayedLostEliminatedAndTheDay) {
  Semi->SetPlayTime(EncodeDate(2026, 7, 10) + 0.4);
  using TStatus = TqrPlayersEliminationStatus::TStatus;
  const TStatus adams = TqrPlayersEliminationStatus::StatusOf(*Adams);
  EXPECT_EQ(adams.Name, QStringLiteral("Adams, Ann"));
  EXPECT_EQ(adams.EventsPlayed, QStringLiteral("MS MD "));
  EXPECT_EQ(adams.EventsLost, QStringLiteral("MS MD "));
  EXPECT_EQ(adams.Eliminated, QStringLiteral("Yes"));
  EXPECT_EQ(adams.DateLost, FormatDateDisplay(EncodeDate(2026, 7, 10))) << "the lost semi-final's day";
  EXPECT_FALSE(adams.DateBold);

  // Still in the singles: both events played; the doubles, won, has nothing left to play and
  // counts as lost; not out.
  const TStatus baker = TqrPlayersEliminationStatus::StatusOf(*Baker);
  EXPECT_EQ(baker.EventsPlayed, QStringLiteral("MS MD "));
  EXPECT_EQ(baker.EventsLost, QStringLiteral("MD "));
  EXPECT_EQ(baker.Eliminated, QStringLiteral("-"));
  EXPECT_EQ(baker.DateLost, QStringLiteral(" "));

  // Cole lost a final that has no planned time: out, without a date; the country after the name.
  const TStatus cole = TqrPlayersEliminationStatus::StatusOf(*Cole);
  EXPECT_EQ(cole.Name, QStringLiteral("Cole, Cid (UTO)"));
  EXPECT_EQ(cole.EventsPlayed, QStringLiteral("MS MD "));
  EXPECT_EQ(cole.Eliminated, QStringLiteral("-")) << "the singles semi-final is still to play";
  Final->SetPlayTime(0);
  TMatch* otherSemi = Semi->Draw()->MatchByPlanning(2002);
  otherSemi->SetEntry(Semi->Draw()->MatchByPlanning(3004)->Entry());
  otherSemi->SetWinner(2);
  const TStatus out = TqrPlayersEliminationStatus::StatusOf(*Cole);
  EXPECT_EQ(out.Eliminated, QStringLiteral("Yes"));
  EXPECT_EQ(out.DateLost, QStringLiteral(" ")) << "no planned next match: no date";
}

// Lost today: the date in bold; the latest of the days.
TEST_F(EliminationStatus, TheDayLostIsBoldWhenItIsToday) {
  Semi->SetPlayTime(EncodeDate(2026, 7, 10) + 0.4);
  Final->SetPlayTime(EncodeDate(2026, 7, 11) + 0.6);
  const auto adams = TqrPlayersEliminationStatus::StatusOf(*Adams);
  EXPECT_EQ(adams.DateLost, FormatDateDisplay(EncodeDate(2026, 7, 11)));
  EXPECT_TRUE(adams.DateBold);
  Clock.Set(EncodeDate(2026, 7, 12));
  EXPECT_FALSE(TqrPlayersEliminationStatus::StatusOf(*Adams).DateBold);
  Clock.Set(EncodeDate(2026, 7, 11));

  TPlayerList players;
  for (TPlayer* p : {Adams, Baker, Dunn})
    players.Add(p);
  TqrPlayersEliminationStatus report;
  report.Init(&players);
  const TDisplayList list = report.Prepare(TReportTarget::Pdf);
  bool bold = false, regular = false;
  for (const TDisplayItem& item : list.Pages[0].Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue.trimmed() == FormatDateDisplay(EncodeDate(2026, 7, 11)))
      (item.Font.Bold ? bold : regular) = true;
  EXPECT_TRUE(bold);
  EXPECT_FALSE(regular);
  const QStringList texts = PageTexts(list, 1);
  for (const char* text : {"Name", "Events Played", "Events Lost", "Tot. Eliminated", "Date Lost", "Yes", "-"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
  const QString file = Dir.filePath(QStringLiteral("status.pdf"));
  SaveDisplayListPdf(list, file);
  EXPECT_TRUE(PdfText(file).contains(QStringLiteral("Players Elimination Status")));
  EXPECT_EQ(PdfPages(file), 1);
  KeepPdf(file, "elimination-status.pdf");
}
}  // namespace
