#include "listfixture.h"
#include "model/information/eventwinner.h"
#include "reports/gui/frmprintwinners.h"
#include "reports/lists/printwinnersform.h"
#include "reports/lists/qrclublist.h"
#include "reports/lists/qrwinners.h"
#include "reports/lists/qroutstandingfees.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>


namespace {
TEST(Winners, PlacesPrintAsNumbersOrConsolationPlaces) {
  const std::pair<int32_t, const char*> cases[] = {{1, "1"}, {4, "4"}, {-1, "C-1"}, {-2, "C-2"}, {0, ""}};
  for (const auto& [position, text] : cases)
    EXPECT_EQ(TqrWinners::PositionText(position), QString::fromLatin1(text)) << position;
}

// Players of two clubs, countries and states; a singles and a doubles event.
class ShortLists : public ListReportTest {
 protected:
  ShortLists() {
    North = Club("North");
    South = Club("South");
    Utopia = Country("UTO", "Utopia");
    Erewhon = Country("ERE", "Erewhon");
    Singles = B.Event("MS");
    Doubles = B.Event("MD");
    Doubles->EventType = 2;
    Ann = Person("Adams", "Ann", 2);
    Bob = Person("Baker", "Bob");
    Cid = Person("Cole", "Cid");
    Dee = Person("Dunn", "Dee", 2);
    Ann->SetClub(North);
    Bob->SetClub(North);
    Cid->SetClub(South);
    Ann->Country = Bob->Country = Utopia;
    Cid->Country = Erewhon;
    Ann->State = QStringLiteral("Kent");
    Bob->State = QStringLiteral("KENT");
    Cid->State = QStringLiteral("Essex");
    B.AssignIDs();
  }
  TClub* Club(const char* name) {
    TClub* club = T.Clubs().Add();
    club->Name = QString::fromLatin1(name);
    return club;
  }
  TCountry* Country(const char* code, const char* name) {
    TCountry* country = T.Countries().Add();
    country->Code = QString::fromLatin1(code);
    country->Name = QString::fromLatin1(name);
    return country;
  }
  TEventWinner* Winner(TEventWinnerList& list, TEvent* event, TDraw* draw, int32_t position, TEntry* entry) {
    TEventWinner* winner = list.Add();
    winner->Event = event;
    winner->Draw = draw;
    winner->Position = position;
    winner->Entry = entry;
    return winner;
  }

  TClub *North = nullptr, *South = nullptr;
  TCountry *Utopia = nullptr, *Erewhon = nullptr;
  TEvent *Singles = nullptr, *Doubles = nullptr;
  TPlayer *Ann = nullptr, *Bob = nullptr, *Cid = nullptr, *Dee = nullptr;
};

// The extra column: the first player's value, and a doubles partner's when it differs.
TEST_F(ShortLists, TheExtraColumnJoinsDifferingPartnersWithASlash) {
  TEntry* single = Join(Singles, Cid);
  TEntry* sameClub = Join(Doubles, Ann, Bob);
  TEntry* twoClubs = Join(Doubles, Ann, Cid);
  // Partners are put in order (Cole before Dunn); Dunn has no club, which differs from South,
  // so the slash stands with nothing after it, as the rule reads.
  TEntry* withoutClub = Join(Doubles, Dee, Cid);
  const struct {
    TEvent* Event;
    TEntry* Entry;
    int32_t Extra;
    const char* Text;
  } cases[] = {
      {Singles, single, 1, "Erewhon"},  {Singles, single, 2, "South"},       {Singles, single, 3, "Essex"},
      {Singles, single, 0, ""},         {Doubles, sameClub, 2, "North"},     {Doubles, sameClub, 1, "Utopia"},
      {Doubles, sameClub, 3, "Kent"},   {Doubles, twoClubs, 2, "North/South"}, {Doubles, twoClubs, 1, "Utopia/Erewhon"},
      {Doubles, twoClubs, 3, "Kent/Essex"}, {Doubles, withoutClub, 2, "South/"}, {Doubles, nullptr, 2, ""},
  };
  for (const auto& c : cases) {
    TEventWinner winner;
    winner.Event = c.Event;
    winner.Entry = c.Entry;
    EXPECT_EQ(TqrWinners::ExtraText(winner, c.Extra), QString::fromLatin1(c.Text)) << c.Text;
  }
}

// A draw's name heads its places; the consolation places follow as C-1 and C-2; without an
// extra choice its caption is empty.
TEST_F(ShortLists, WinnersGroupThePlacesUnderTheirDraw) {
  TDraw* main = B.KnockOut(Singles, 4, true);
  main->Name = QStringLiteral("Main");
  TDraw* other = B.KnockOut(Doubles, 4);
  other->Name = QStringLiteral("Pairs");
  B.AssignIDs();
  for (TEntry* e : Singles->Entries())
    e->SetPlayer1(Cid);
  TEventWinnerList list;
  Winner(list, Singles, main, 1, Singles->Entries()[0]);
  Winner(list, Singles, main, 2, Singles->Entries()[1]);
  Winner(list, Singles, main, -1, Singles->Entries()[2]);
  Winner(list, Singles, main, -2, Singles->Entries()[3]);
  TEntry* pair = Join(Doubles, Ann, Bob);
  Winner(list, Doubles, other, 1, pair);
  TqrWinners report;
  report.ExtraInfo = 2;
  report.Init(&list);
  TDisplayList pages = report.Prepare(TReportTarget::Pdf);
  const QStringList texts = PageTexts(pages, 1);
  EXPECT_EQ(texts.count(main->DrawName()), 1) << "the draw's name once above its places";
  EXPECT_TRUE(texts.contains(other->DrawName()));
  EXPECT_TRUE(texts.contains(QStringLiteral("C-1")));
  EXPECT_TRUE(texts.contains(QStringLiteral("C-2")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Club")));
  EXPECT_TRUE(texts.contains(pair->Caption(false)));
  EXPECT_TRUE(texts.contains(QStringLiteral("North"))) << "a pair of one club names it once";
  const auto c1 = FindText(pages, "C-1"), c2 = FindText(pages, "C-2");
  ASSERT_TRUE(c1 && c2);
  EXPECT_LT(c1->Box.top(), c2->Box.top());
  report.ExtraInfo = 0;
  pages = report.Prepare(TReportTarget::Pdf);
  EXPECT_FALSE(PageTexts(pages, 1).contains(QStringLiteral("Club")));
  EXPECT_FALSE(PageTexts(pages, 1).contains(QStringLiteral("South")));
}

// The dialog prints the model's winners and keeps its choices in the settings.
TEST_F(ShortLists, TheWinnersDialogPrintsAndKeepsItsChoices) {
  TMapSettings stored;
  const TTournamentSettingsAccess settings = stored.Access();
  std::map<QString, QVariant>& values = stored.Values;
  TfrmPrintWinners dialog(T, settings, Runner, UI);
  EXPECT_FALSE(dialog.Form().Semis);
  EXPECT_TRUE(dialog.Form().ConsWinner);
  EXPECT_FALSE(dialog.Form().ConsRunnerUp);
  auto* extra = dialog.findChild<QComboBox*>(QStringLiteral("cbWinnerExtra"));
  EXPECT_EQ(extra->currentText(), QStringLiteral("Club")) << "Club by default";
  dialog.show();
  QDir().mkpath(QStringLiteral(JX_ARTIFACTS_DIR));
  dialog.grab().save(QStringLiteral(JX_ARTIFACTS_DIR "/print-winners.png"));
  dialog.findChild<QCheckBox*>(QStringLiteral("chkSemis"))->setChecked(true);
  extra->setCurrentIndex(0);
  dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(FindText(Runner.Runs[0].List, "Winners"));
  EXPECT_TRUE(PdfText(Runner.Runs[0].FileName).contains(QStringLiteral("Winners")));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(values[QStringLiteral("WinnersSemis")].toBool());
  EXPECT_EQ(values[QStringLiteral("WinnerExtra")].toInt(), 0);
  EXPECT_TRUE(values[QStringLiteral("WinnersCons1")].toBool());

  TfrmPrintWinners again(T, settings, Runner, UI);
  EXPECT_TRUE(again.Form().Semis);
  EXPECT_EQ(again.Form().ExtraIndex, 0);
  values[QStringLiteral("WinnerExtra")] = 9;
  TfrmPrintWinners junk(T, settings, Runner, UI);
  EXPECT_EQ(junk.Form().ExtraIndex, -1) << "a stored value that is no position chooses nothing";
}

TEST_F(ShortLists, OutstandingFeesListOwersAndANilRowWhenNobodyOwes) {
  TPlayerList none;
  TqrOutstandingFees::CollectPlayers(T, none);
  ASSERT_EQ(none.Count(), 1);
  EXPECT_EQ(none[0], nullptr);
  TqrOutstandingFees empty;
  empty.Init(&none);
  const TDisplayList emptyPages = empty.Prepare(TReportTarget::Pdf);
  EXPECT_EQ(emptyPages.PageCount(), 1);
  EXPECT_TRUE(PageTexts(emptyPages, 1).contains(QStringLiteral("OUTSTANDING FEES REPORT")));
  EXPECT_FALSE(PageTexts(emptyPages, 1).contains(QStringLiteral("Palvento Test"))) << "no page footer";

  Ann->KXADFee = Currency::FromInt(25);
  Bob->KXADFee = Currency::FromInt(10);
  Bob->PaidInCash = Currency::FromInt(10);
  Cid->KXADFee = Currency::FromDouble(0.4);  // rounds to nothing owed
  Dee->KXADFee = Currency::FromDouble(12.5);
  Dee->PaidInCash = Currency::FromInt(2);
  Ann->MemberID = QStringLiteral("A-1");
  TPlayerList owers;
  TqrOutstandingFees::CollectPlayers(T, owers);
  ASSERT_EQ(owers.Count(), 2);
  EXPECT_EQ(owers[0], Ann);
  EXPECT_EQ(owers[1], Dee);
  owers.Add(Bob);  // a player without a fee shows an empty fee
  TqrOutstandingFees report;
  report.Init(&owers);
  const QStringList texts = PageTexts(report.Prepare(TReportTarget::Pdf), 1);
  for (const char* text : {"A-1", "Adams, Ann", "UTO", "25.00", "12.50", "Baker, Bob", "10.00"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
}

TEST_F(ShortLists, TheClubListCountsPlayersAndThoseWithoutAClub) {
  TClubList clubs;
  clubs.Add(North);
  clubs.Add(South);
  clubs.Add(nullptr);
  TqrClubList report(T);
  report.Init(&clubs);
  const TDisplayList pages = report.Prepare(TReportTarget::Pdf);
  const QStringList texts = PageTexts(pages, 1);
  EXPECT_TRUE(texts.contains(QStringLiteral("Clubs")));
  EXPECT_TRUE(texts.contains(QStringLiteral("<None>")));
  const auto none = FindText(pages, "<None>");
  const auto total = FindText(pages, "4");
  ASSERT_TRUE(none && total);
  EXPECT_GT(total->Box.top(), none->Box.top()) << "the total below the rows";
  EXPECT_EQ(report.TotalPlayers, 4);
  EXPECT_EQ(texts.count(QStringLiteral("2")), 1) << "North";
  EXPECT_EQ(texts.count(QStringLiteral("1")), 2) << "South and the player without a club";

  // Every player with a club: no "<None>" row, the total the sum of the rows.
  Dee->SetClub(South);
  clubs.Remove(nullptr);
  const TDisplayList again = report.Prepare(TReportTarget::Pdf);
  EXPECT_FALSE(PageTexts(again, 1).contains(QStringLiteral("<None>")));
  EXPECT_EQ(report.TotalPlayers, 4);
  EXPECT_TRUE(PdfText([&] {
                const QString file = Dir.filePath(QStringLiteral("clubs.pdf"));
                SaveDisplayListPdf(again, file);
                return file;
              }()).contains(QStringLiteral("Clubs")));
}
}  // namespace
