#include "foundation/datetime.h"
#include "foundation/gui/displaylist.h"
#include "model/events/event.h"
#include "model/matches/firstmatch.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/money/payment.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "reports/matchsides.h"
#include "reports/oopsection.h"
#include "reports/qrcourtschedule.h"
#include "reports/qrfirstmatches.h"
#include "reports/qrmatchesperday.h"
#include "reports/qrmatchesperlocation.h"
#include "reports/qroopplayerlist.h"
#include "tests/model/venue/orderofplayfixture.h"

#include <gtest/gtest.h>

namespace {
QString AllTexts(const TDisplayList& list) {
  QStringList texts;
  for (const TDisplayPage& page : list.Pages)
    texts << page.Texts().join(u'|');
  return texts.join(QStringLiteral("||"));
}

// The fixture's day with three slots at 10:00, 11:00 and 12:00, and a fourth without a time.
void GiveSlots(TOrderOfPlayFixture& f) {
  f.t->TournamentDays().SetNrOfTimesPerDay(4);
  for (int s = 0; s < 3; ++s)
    f.day->TournamentTimes()[s]->Time = (10 + s) / 24.0;
}

void Plan(TOrderOfPlayFixture& f, TMatch* match, TCourt* court, double hour, TDateTime date = 0) {
  match->SetCourt(court);
  match->SetPlayTime((date ? date : f.day->Date) + hour / 24.0);
}
}  // namespace

TEST(WinnerFirst, TheWinningDisplaySideLeadsWithTheScoreFromItsView) {
  TOrderOfPlayFixture f;
  TMatch* m = f.At(2001);
  m->SetScores(1, 1, 3);
  m->SetScores(1, 2, 6);
  struct Case {
    int winner;
    bool reversed;
    bool secondLeads;
    bool firstIsSource1;
  } cases[] = {{0, false, false, true},
               {1, false, false, true},
               {2, false, true, false},
               {1, true, true, true},
               {2, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.winner << (c.reversed ? " reversed" : ""));
    m->SetWinner(c.winner);
    m->ReverseHomeAway = c.reversed;
    const TWinnerFirst order = WinnerFirst(*m);
    EXPECT_EQ(order.SecondLeads, c.secondLeads);
    EXPECT_EQ(order.FirstIsSource1, c.firstIsSource1);
    EXPECT_EQ(order.Score, c.firstIsSource1 ? m->Score() : m->ReverseScore());
  }
}

TEST(CourtSchedule, DistributesMatchesOverTheColumns) {
  TOrderOfPlayFixture f;
  TMatch* a = f.At(2001);
  TMatch* b = f.At(2002);
  TMatch* c = f.At(1001);
  TCourt* elsewhere = f.b->Court();
  const std::vector<TCourt*> columns{f.centre, f.court2, nullptr, nullptr};
  struct Case {
    const char* name;
    TCourt *courtA, *courtB, *courtC;
    std::vector<const TMatch*> expected;
  } cases[] = {
      {"each on its court", f.court2, f.centre, nullptr, {b, a, c, nullptr}},
      {"a taken court sends the later match to the first column without a court",
       f.centre,
       f.centre,
       f.court2,
       {a, c, b, nullptr}},
      {"no court and a court not listed never stand under a court",
       nullptr,
       elsewhere,
       f.court2,
       {nullptr, c, a, b}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    a->SetCourt(k.courtA);
    b->SetCourt(k.courtB);
    c->SetCourt(k.courtC);
    EXPECT_EQ(DistributeMatches(columns, {a, b, c}), k.expected);
  }
}

TEST(CourtSchedule, SectionsCoverTheSlotsAndAddColumnsForMatchesWithoutTheirCourt) {
  TOrderOfPlayFixture f;
  GiveSlots(f);
  // At 10:00 one match on the centre court, a second one there and one without a court: two
  // columns without a court after the two courts.
  Plan(f, f.At(2001), f.centre, 10);
  Plan(f, f.At(2002), f.centre, 10);
  Plan(f, f.At(1001), nullptr, 10);
  f.t->ClassifyAllMatches();
  const TCourtScheduleSectionList sections = BuildCourtScheduleSections(*f.t, *f.day, 2, 2);
  ASSERT_EQ(sections.size(), 4u);  // 4 columns at 2 a page, 3 slots at 2 a page
  EXPECT_EQ(sections[0].CourtList, (std::vector<TCourt*>{f.centre, f.court2, nullptr, nullptr}));
  EXPECT_EQ(std::vector<int>({sections[1].X1, sections[1].X2, sections[1].Y1, sections[1].Y2}),
            std::vector<int>({3, 4, 1, 2}));
  EXPECT_EQ(std::vector<int>({sections[3].X1, sections[3].X2, sections[3].Y1, sections[3].Y2}),
            std::vector<int>({3, 4, 3, 4}));
  // Every match on a court of its own: no column more.
  f.At(2002)->SetCourt(f.court2);
  Plan(f, f.At(1001), f.court2, 11);
  f.t->ClassifyAllMatches();
  EXPECT_EQ(BuildCourtScheduleSections(*f.t, *f.day, 5, 6)[0].CourtList,
            (std::vector<TCourt*>{f.centre, f.court2}));
  // A day without slots still gives one section: the frame alone.
  TTournamentDay* empty = f.t->TournamentDays().Add();
  for (TTournamenttime* slot : empty->TournamentTimes())
    slot->Time = 0;
  EXPECT_EQ(BuildCourtScheduleSections(*f.t, *empty, 5, 6).size(), 1u);
}

// The day's slots are shared out evenly over as few pages as the rows per page allow: ten
// slots at six a page print as two pages of five.
TEST(CourtSchedule, RowsPerPageSplitTheSlotsEvenly) {
  struct TCase {
    int Slots, RowsPerPage;
    std::vector<int> FirstRows;  // the first row of each page
    int RowsOnAPage;
  } cases[] = {
      {6, 6, {1}, 6},     {7, 6, {1, 5}, 4},      {9, 6, {1, 6}, 5}, {10, 6, {1, 6}, 5},
      {12, 6, {1, 7}, 6}, {13, 6, {1, 6, 11}, 5}, {5, 20, {1}, 5},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(testing::Message() << k.Slots << " slots, " << k.RowsPerPage << " a page");
    TOrderOfPlayFixture f;
    f.t->TournamentDays().SetNrOfTimesPerDay(k.Slots);
    for (int s = 0; s < k.Slots; ++s)
      f.day->TournamentTimes()[s]->Time = (8 + s) / 24.0;
    const TCourtScheduleSectionList sections = BuildCourtScheduleSections(*f.t, *f.day, 5, k.RowsPerPage);
    std::vector<int> firstRows;
    for (const TCourtScheduleSection& section : sections) {
      firstRows.push_back(section.Y1);
      EXPECT_EQ(section.Y2 - section.Y1 + 1, k.RowsOnAPage);
    }
    EXPECT_EQ(firstRows, k.FirstRows);
    TqrCourtSchedule2 report(*f.t);
    report.Init(&sections);
    EXPECT_EQ(report.Prepare().PageCount(), int(k.FirstRows.size())) << "a page a section, none more";
  }
}

TEST(CourtSchedule, PrintsOnePagePerSectionWithTheCellLines) {
  TOrderOfPlayFixture f;
  GiveSlots(f);
  TMatch* played = f.At(2001);
  Plan(f, played, f.court2, 11);
  played->SetScores(1, 1, 3);
  played->SetScores(1, 2, 6);
  Plan(f, f.At(2002), nullptr, 10);
  f.t->ClassifyAllMatches();
  const TCourtScheduleSectionList sections = BuildCourtScheduleSections(*f.t, *f.day, 1, 6);
  ASSERT_EQ(sections.size(), 3u);
  TqrCourtSchedule2 report(*f.t);
  report.Init(&sections);
  const TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 3);
  const QString first = list.Pages[0].Texts().join(u'|');
  const QString second = list.Pages[1].Texts().join(u'|');
  const QString third = list.Pages[2].Texts().join(u'|');
  EXPECT_TRUE(first.contains(QStringLiteral("Court Schedule Tuesday"))) << first.toStdString();
  // The match without a court stands in the column without one, not under the centre court.
  EXPECT_TRUE(first.contains(QStringLiteral("Centre"))) << first.toStdString();
  EXPECT_FALSE(first.contains(QStringLiteral("vs."))) << first.toStdString();
  EXPECT_TRUE(second.contains(QStringLiteral("To finish"))) << second.toStdString();
  EXPECT_TRUE(second.contains(QStringLiteral("Court 2"))) << second.toStdString();
  EXPECT_TRUE(third.contains(QStringLiteral("vs."))) << third.toStdString();
  EXPECT_FALSE(third.contains(QStringLiteral("Centre")) || third.contains(QStringLiteral("Court 2")));
  // Three slots at two rows a page: the last band's second row lies past the last slot and shows
  // only its number.
  const TCourtScheduleSectionList banded = BuildCourtScheduleSections(*f.t, *f.day, 2, 2);
  ASSERT_EQ(banded.size(), 4u);
  TqrCourtSchedule2 bands(*f.t);
  bands.Init(&banded);
  const TDisplayList pages = bands.Prepare();
  ASSERT_EQ(pages.PageCount(), 4);
  const QStringList last = pages.Pages[3].Texts();
  EXPECT_TRUE(last.contains(QStringLiteral("4"))) << last.join(u'|').toStdString();
  EXPECT_FALSE(last.join(u'|').contains(QStringLiteral("vs."))) << "no match at 12:00";
}

TEST(MatchesPerLocation, ADayPerPageWinnerFirstInBold) {
  TOrderOfPlayFixture f;
  TLocation* hall = f.b->Location();
  hall->Name = QStringLiteral("Hall");
  f.centre->SetLocation(hall);
  TTournamentDay* next = f.t->TournamentDays().Add();
  next->Date = f.day->Date + 1;
  TMatch* won = f.At(2001);  // Berg v Dunn, won by Dunn
  Plan(f, won, f.centre, 10);
  won->SetScores(1, 1, 3);
  won->SetScores(1, 2, 6);
  won->SetWinner(2);
  Plan(f, f.At(2002), f.centre, 10, next->Date);
  Plan(f, f.At(1001), f.court2, 10);  // another venue
  f.t->ClassifyAllMatches();
  TMatchList matches;
  CollectMatchesPerLocation(*f.t, hall, f.day->Date, next->Date, matches);
  ASSERT_EQ(matches.Count(), 2);
  TMatchList firstDayOnly;
  CollectMatchesPerLocation(*f.t, hall, f.day->Date, f.day->Date, firstDayOnly);
  EXPECT_EQ(firstDayOnly.Count(), 1);
  TqrMatchesPerLocation report;
  report.Init(&matches);
  const TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 2);
  const QString first = list.Pages[0].Texts().join(u'|');
  EXPECT_TRUE(first.contains(QStringLiteral("Matches  Hall"))) << first.toStdString();
  EXPECT_LT(first.indexOf(QStringLiteral("Dunn")), first.indexOf(QStringLiteral("Berg")))
      << first.toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("6-3"))) << first.toStdString();
  EXPECT_FALSE(list.Pages[1].Texts().join(u'|').contains(QStringLiteral("Dunn")));
}

TEST(AlphabeticalList, PlayersInOrderWithTheirMatchesOrNoMatch) {
  TOrderOfPlayFixture f;
  Plan(f, f.At(2001), f.centre, 10);
  f.t->ClassifyAllMatches();
  TPlayerList players;
  CollectAlphabeticalPlayers(*f.t, 2, f.day, nullptr, players);
  ASSERT_EQ(players.Count(), 4);
  TqrOOPPlayerList report;
  report.ReportDate = f.day->Date;
  report.Init(&players, nullptr);
  const TDisplayList list = report.Prepare();
  const QString texts = AllTexts(list);
  EXPECT_TRUE(texts.contains(QStringLiteral("Alphabetical Match List"))) << texts.toStdString();
  EXPECT_EQ(texts.count(QStringLiteral("NO MATCH")), 2) << texts.toStdString();
  EXPECT_LT(texts.indexOf(QStringLiteral("Berg")), texts.indexOf(QStringLiteral("Fox")));
  EXPECT_TRUE(texts.contains(QStringLiteral("10:00"))) << texts.toStdString();
}

TEST(AlphabeticalList, AnUndecidedSideShowsIfWon) {
  TOrderOfPlayFixture f;
  TMatch* final = f.At(1001);
  Plan(f, final, f.centre, 14);
  f.t->ClassifyAllMatches();
  TPlayerList players;
  CollectAlphabeticalPlayers(*f.t, 1, f.day, nullptr, players);
  ASSERT_GE(players.Count(), 1) << "the possible finalists";
  TqrOOPPlayerList report;
  report.ReportDate = f.day->Date;
  report.Init(&players, nullptr);
  const QString texts = AllTexts(report.Prepare());
  EXPECT_TRUE(texts.contains(QStringLiteral("**if won**"))) << texts.toStdString();
}

TEST(AlphabeticalList, HeaderLineOnlyWithAText) {
  TOrderOfPlayFixture f;
  TPlayerList players;
  players.Add(f.players[0]);
  for (const QString& header : {QString(), QStringLiteral("Courts open at nine")}) {
    TqrOOPPlayerList report;
    report.HeaderText = header;
    report.ShowLocation = false;
    report.ReportDate = f.day->Date;
    report.Init(&players, nullptr);
    const QString texts = AllTexts(report.Prepare());
    EXPECT_EQ(texts.contains(QStringLiteral("Courts open at nine")), !header.isEmpty());
    EXPECT_FALSE(texts.contains(QStringLiteral("|Location|"))) << texts.toStdString();
  }
}

TEST(FirstMatches, DoublesLinesNameThePartnerOrAskForOne) {
  TOrderOfPlayFixture f;
  TEvent* doubles = f.b->Event("MD");
  doubles->EventType = 2;
  TEntry* pair = f.b->Entry(doubles);
  pair->SetPlayer1(f.players[0]);
  pair->SetPlayer2(f.players[1]);
  TEntry* alone = f.b->Entry(doubles);
  alone->SetPlayer1(f.players[2]);
  alone->PartnerWanted = true;
  const QString name = doubles->FullName();
  struct Case {
    TPlayer* player;
    TEntry* entry;
    QString expected;
  } cases[] = {
      {f.players[0], pair, name + QStringLiteral(" with ") + f.players[1]->FormatName()},
      {f.players[1], pair, name + QStringLiteral(" with ") + f.players[0]->FormatName()},
      {f.players[2], alone, name + QStringLiteral(" <Partner Wanted>")},
  };
  for (const Case& c : cases) {
    TFirstMatch record;
    record.Player = c.player;
    record.Entry = c.entry;
    EXPECT_EQ(TqrFirstMatches::EventText(record), c.expected);
  }
}

TEST(FirstMatches, APlayersRecordsFollowTheirLineAndAMissingMatchLeavesTheTimeEmpty) {
  TOrderOfPlayFixture f;
  TFirstMatch records[3];
  for (TFirstMatch& r : records) {
    r.Player = f.players[0];
    r.Entry = f.players[0]->Entries()[0];
    r.Status = fmNotScheduled;
  }
  std::vector<TFirstMatch*> list{&records[0], &records[1], &records[2]};
  TqrFirstMatches report;
  report.Title = QStringLiteral("Not Warned");
  report.Init(&list);
  const QString texts = AllTexts(report.Prepare());
  EXPECT_TRUE(texts.contains(QStringLiteral("Not Warned")));
  EXPECT_EQ(texts.count(f.players[0]->FormatName()), 1) << texts.toStdString();
  EXPECT_EQ(texts.count(QStringLiteral("Not scheduled")), 3) << texts.toStdString();
}

TEST(Payments, TotalsAddUpAfreshInEveryRunAndZerosStayEmpty) {
  TOrderOfPlayFixture f;
  f.players[0]->Discount = Currency::FromInt(5);
  TPlayerList players;
  players.Add(f.players[0]);
  players.Add(f.players[1]);
  TqrPayments report;
  report.Init(&players);
  const QString once = AllTexts(report.Prepare());
  const QString twice = AllTexts(report.Prepare());
  EXPECT_EQ(once, twice);
  EXPECT_EQ(report.TotalDiscount, Currency::FromInt(5));
  EXPECT_TRUE(report.lblTotalPaid->Caption.isEmpty());
  EXPECT_FALSE(report.lblTotalBalance->Caption.isEmpty());
}

TEST(MatchesPerDay, OfferedColumnsFollowTheSport) {
  struct Case {
    int sport;
    bool id, serviceJudge;
  } cases[] = {{0, false, false}, {1, false, true}, {2, true, true}, {3, false, true}};
  for (const Case& c : cases) {
    const std::vector<int32_t> ids = OfferedMatchColumns(c.sport);
    EXPECT_EQ(ids.front() == 1, c.id) << c.sport;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 14) == 1, c.serviceJudge) << c.sport;
    EXPECT_EQ(ids.back(), 21);
  }
}

TEST(MatchesPerDay, SideTextsPutTheWinnerFirstWithExtrasTowardsTheName) {
  TOrderOfPlayFixture f;
  TMatch* m = f.At(2001);  // Berg v Dunn
  TCountry* ned = f.t->Countries().Add();
  ned->Code = QStringLiteral("NED");
  f.players[0]->Country = ned;
  f.players[1]->Country = ned;
  const TMatchDayExtras country = TMatchDayExtras::FromIndex(1);
  struct Case {
    int winner;
    bool workbook;
    const char* team1;
    const char* team2;
  } cases[] = {
      {0, false, "Berg", "Dunn"},
      {2, false, "Dunn", "Berg"},
      {2, true, "Dunn", "Berg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.winner << c.workbook);
    m->SetWinner(c.winner);
    const QString first = MatchDaySideText(*m, 4, country, false, c.workbook);
    const QString second = MatchDaySideText(*m, 5, country, false, c.workbook);
    EXPECT_TRUE(first.startsWith(QString::fromLatin1(c.team1))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(" (NED)"))) << first.toStdString();
    if (c.workbook)
      EXPECT_TRUE(second.endsWith(QStringLiteral(" (NED)"))) << second.toStdString();
    else
      EXPECT_TRUE(second.startsWith(QStringLiteral("(NED) ") + QString::fromLatin1(c.team2)))
          << second.toStdString();
  }
  bool bold = false;
  m->SetWinner(2);
  MatchDayCellText(*m, 4, country, bold);
  EXPECT_TRUE(bold);
  EXPECT_EQ(MatchDayCellText(*m, 11, country, bold), QStringLiteral(" ")) << "no duration leaves the blank";
}

TEST(MatchesPerDay, ColumnsWrapToANewLineWhenTheBandIsFull) {
  TOrderOfPlayFixture f;
  TReportColumns columns(f.t.get());
  columns.InitMatchColumns();
  std::vector<const TReportColumn*> chosen;
  for (int32_t id : OfferedMatchColumns(0))
    chosen.push_back(columns.ItemByID(id));
  TMatchList matches;
  matches.Add(f.At(2001));
  TqrMatchesPerDay report(f.t.get());
  const int height = report.DetailBand1->Height;
  report.LayOutColumns(chosen, matches, [](const QString& text) { return int(text.size()) * 6; });
  EXPECT_EQ(report.CellLabels.size(), chosen.size());
  EXPECT_GT(report.DetailBand1->Height, height) << "fourteen columns do not fit one landscape line";
  EXPECT_EQ(report.ColumnHeaderBand1->Height, report.DetailBand1->Height);
  EXPECT_GT(report.CellLabels.back()->Top, 0);
}

TEST(MatchesPerDay, TimeOrderStartsEachDayOnANewPage) {
  TOrderOfPlayFixture f;
  TTournamentDay* next = f.t->TournamentDays().Add();
  next->Date = f.day->Date + 1;
  Plan(f, f.At(2001), f.centre, 10);
  Plan(f, f.At(2002), f.court2, 10, next->Date);
  TMatchList matches;
  matches.Add(f.At(2001));
  matches.Add(f.At(2002));
  TReportColumns columns(f.t.get());
  columns.InitMatchColumns();
  for (int order : {0, 1}) {
    TqrMatchesPerDay report(f.t.get());
    report.VolgordeVeld = order;
    report.LayOutColumns({columns.ItemByID(6), columns.ItemByID(4), columns.ItemByID(5)}, matches,
                         [](const QString& text) { return int(text.size()) * 6; });
    report.Init(&matches);
    const TDisplayList list = report.Prepare();
    EXPECT_EQ(list.PageCount(), order == 0 ? 2 : 1) << order;
    EXPECT_TRUE(AllTexts(list).contains(QStringLiteral("Matches of Tuesday")))
        << AllTexts(list).toStdString();
  }
}

TEST(FirstMatches, APlayerWhoseLinesDoNotFitStartsANewPage) {
  TOrderOfPlayFixture f;
  std::vector<std::unique_ptr<TFirstMatch>> records;
  auto add = [&](TPlayer* player, TFirstMatchStatus status) {
    auto record = std::make_unique<TFirstMatch>();
    record->Player = player;
    record->Entry = player->Entries().IsEmpty() ? nullptr : player->Entries()[0];
    record->Status = status;
    records.push_back(std::move(record));
  };
  for (int i = 0; i < 26; ++i) {
    TPlayer* filler = f.t->Players().Add();
    filler->SetID(100 + i);
    filler->LastName = QStringLiteral("Filler%1").arg(i);
    add(filler, fmNoDrawMade);
  }
  for (int i = 0; i < 3; ++i)
    add(f.players[0], fmNotScheduled);
  std::vector<TFirstMatch*> list;
  for (const auto& record : records)
    list.push_back(record.get());
  TqrFirstMatches report;
  report.Init(&list);
  const TDisplayList pages = report.Prepare();
  ASSERT_EQ(pages.PageCount(), 2);
  const QString second = pages.Pages[1].Texts().join(u'|');
  EXPECT_TRUE(second.contains(f.players[0]->FormatName())) << second.toStdString();
  EXPECT_EQ(second.count(QStringLiteral("Not scheduled")), 3) << second.toStdString();
}
