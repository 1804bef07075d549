#include "foundation/displayformat.h"
#include "foundation/exceptions.h"
#include "foundation/xmlescape.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/modelservices.h"
#include "tests/model/venue/orderofplayfixture.h"

#include <gtest/gtest.h>
#include <QXmlStreamReader>

namespace {
QStringList Lines(const TOrderOfPlayItem* cell, int32_t viewStyle = 0) {
  QStringList lines;
  for (int32_t line = 1; line <= 11; ++line)
    lines << cell->GetString(line, viewStyle);
  return lines;
}
}  // namespace

TEST(OrderOfPlay, DefaultsAndFooterTextsByEdition) {
  struct Case {
    int edition;
    const char* text1;
  } cases[] = {
      {0, ""}, {1, "Last match on any court may be moved"}, {2, "Last match on any court may be moved"},
      {3, ""}, {5, "Last match on any court may be moved"}, {8, "Last match on any court may be moved"}};
  for (const Case& c : cases) {
    TOrderOfPlayFixture f(c.edition);
    SCOPED_TRACE(c.edition);
    EXPECT_EQ(f.oop->Text1, QString::fromUtf8(c.text1));
    EXPECT_EQ(f.oop->Text2.isEmpty(), QString::fromUtf8(c.text1).isEmpty());
    EXPECT_EQ(f.oop->NumRounds, 6);
    EXPECT_EQ(f.oop->MaxCourtsPerPage, 4);
    EXPECT_EQ(f.oop->MaxRoundsPerPage, 6);
    EXPECT_FALSE(f.oop->Landscape);
  }
  TOrderOfPlayFixture f;
  TOrderOfPlayItem* cell = f.Cell(f.centre, 2);
  EXPECT_EQ(cell->OrderOfPlayType, 0);
  EXPECT_EQ(DateTimeToTimeStamp(cell->Time).Time, 10 * 3600 * 1000);
  EXPECT_EQ(cell->Planning, 2004);
  EXPECT_EQ(cell->Court(), f.centre);
  EXPECT_EQ(cell->CourtName(), "Centre");
}

TEST(OrderOfPlay, StartAnnouncementOnlyForAMatch) {
  TOrderOfPlayFixture f;
  const uint8_t style = TimeDisplayStyle();
  SetTimeDisplayStyle(1);  // "hh:nn"
  TOrderOfPlayItem* cell = f.Cell(f.centre, 1);
  cell->Text = QStringLiteral("Doors open");
  EXPECT_EQ(cell->GetString(1), "") << "no match: empty whatever the type";
  EXPECT_EQ(cell->GetString(2), "Doors open");
  EXPECT_EQ(cell->GetString(5), "");

  cell->SetMatch(f.At(2001));
  bool bold = false, italic = true;
  EXPECT_EQ(cell->GetString(1, 0, bold, italic), "Followed by");
  EXPECT_TRUE(bold);
  EXPECT_FALSE(italic);
  struct Case {
    int32_t type;
    const char* text;
  } cases[] = {{1, "Starting at 14:00"},
               {2, "Not Before 14:00"},
               {3, "After Rest, Time TBA"},
               {6, "Not before 14:00, Court TBA"},
               {9, "Time TBA"},
               {14, "After 45 min"},
               {15, ""}};
  cell->Time = EncodeTime(14, 0, 0, 0);
  for (const Case& c : cases) {
    cell->OrderOfPlayType = c.type;
    EXPECT_EQ(cell->GetString(1), QString::fromUtf8(c.text)) << c.type;
  }
  SetTimeDisplayStyle(style);
}

TEST(OrderOfPlay, CellNamesCountRowsTheirOwnWay) {
  TOrderOfPlayFixture f;
  TOrderOfPlayItem* cell = f.Cell(f.centre, 1);
  struct Case {
    int32_t planning;
    const char* name;
  } cases[] = {{1004, "1st match on Centre"},   {2004, "2nd match on Centre"},
               {3004, "3rd match on Centre"},   {4007, "4th match on Court 2"},
               {11004, "11th match on Centre"}, {21004, "21th match on Centre"},
               {4, "0th match on Centre"},      {1009, "1st match on "}};
  for (const Case& c : cases) {
    cell->Planning = c.planning;
    EXPECT_EQ(cell->Name(), QString::fromUtf8(c.name));
  }
}

TEST(OrderOfPlay, CourtsTheKeyCannotHoldAreRefusedAndNeverFound) {
  TOrderOfPlayFixture f;
  TCourt* big = f.b->Court();
  big->Name = QStringLiteral("Annex");
  big->SetID(1004);  // its key would alias Centre's cells
  f.oop->Courts().Add(big);
  TOrderOfPlayItem* centreCell = f.Cell(f.centre, 1, f.At(2001));
  TOrderOfPlayItem* cell = f.t->OrderOfPlayItems().Add();
  cell->SetOrderOfPlay(f.oop);
  EXPECT_THROW(cell->SetCourtRound(big, 1), ERangeError);
  EXPECT_EQ(cell->Planning, 0) << "left as it was";
  EXPECT_THROW(cell->SetCourtRound(nullptr, 1), ERangeError);
  EXPECT_EQ(f.oop->ItemByCourtRound(big, 1), nullptr);
  EXPECT_EQ(f.oop->ItemByCourtRound(f.centre, 1), centreCell);
  QStringList xml;
  f.oop->AsXML(xml);
  EXPECT_EQ(xml.filter("OOPITEM ORDER=\"1\"").size(), 1) << "the Annex column shows no cell";
}

TEST(OrderOfPlay, LookUpByKeyAnswersNothingForZeroAndSearchesAllCells) {
  TOrderOfPlayFixture f;
  TOrderOfPlay* other = f.AddOrderOfPlay(f.day);
  TOrderOfPlayItem* zero = f.t->OrderOfPlayItems().Add();
  zero->SetOrderOfPlay(f.oop);
  TOrderOfPlayItem* mine = f.Cell(f.court2, 3);
  TOrderOfPlayItem* theirs = f.Cell(f.court2, 3, nullptr, other);
  TOrderOfPlayItems& cells = f.t->OrderOfPlayItems();
  EXPECT_EQ(cells.OOPItemByOOPPlanning(f.oop->ID(), 0), nullptr) << "even with a cell of key 0";
  EXPECT_EQ(cells.OOPItemByOOPPlanning(f.oop->ID(), -5), nullptr);
  EXPECT_EQ(cells.OOPItemByOOPPlanning(f.oop->ID(), 3007), mine);
  EXPECT_EQ(cells.OOPItemByOOPPlanning(other->ID(), 3007), theirs);
  EXPECT_EQ(cells.OOPItemByOOPPlanning(other->ID(), 3004), nullptr);
  EXPECT_EQ(f.oop->OrderOfPlayItems().ItemByPlanning(0), zero);
  EXPECT_EQ(f.oop->OrderOfPlayItems().ItemByDate(f.day->Date + 0.5), zero);
  EXPECT_EQ(f.oop->OrderOfPlayItems().ItemByDate(f.day->Date + 1), nullptr);
}

TEST(OrderOfPlay, SortsOfCellLists) {
  TOrderOfPlayFixture f;
  TCourt* court12 = f.b->Court();
  court12->SetID(12);
  TCourt* court3 = f.b->Court();
  court3->SetID(3);
  TTournamentDay* later = f.t->TournamentDays().Add();
  later->Date = f.day->Date + 1;
  TOrderOfPlay* second = f.AddOrderOfPlay(later);

  TOrderOfPlayItem* early3 = f.Cell(court3, 1);
  TOrderOfPlayItem* late3 = f.Cell(court3, 1, nullptr, second);
  TOrderOfPlayItem* late12 = f.Cell(court12, 1, nullptr, second);
  TOrderOfPlayItemList list;
  for (TOrderOfPlayItem* cell : {early3, late3, late12})
    list.Add(cell);
  list.SortDate();
  EXPECT_EQ(list.Data(), (std::vector<TOrderOfPlayItem*>{late12, late3, early3}));
  EXPECT_EQ(list.LastScheduledItem(), late12) << "the first cell of the latest day";
  EXPECT_EQ(TOrderOfPlayItemList().LastScheduledItem(), nullptr);

  // Row first, then the column in the earlier cell's order of play (not the court id).
  f.oop->Courts().Clear();
  for (TCourt* court : {court12, f.centre, court3})
    f.oop->Courts().Add(court);
  TOrderOfPlayItem* row2court3 = f.Cell(court3, 2);
  TOrderOfPlayItem* row2court12 = f.Cell(court12, 2);
  TOrderOfPlayItem* row1centre = f.Cell(f.centre, 1);
  TOrderOfPlayItem* row2gone = f.Cell(f.court2, 2);  // no column: position -1
  TOrderOfPlayItemList rows;
  for (TOrderOfPlayItem* cell : {row2court3, row2court12, row1centre, row2gone})
    rows.Add(cell);
  rows.SortRound();
  EXPECT_EQ(rows.Data(), (std::vector<TOrderOfPlayItem*>{row1centre, row2gone, row2court12, row2court3}));
}

TEST(OrderOfPlay, LinesOfAMatchByEditionOfficialsAndViews) {
  struct Case {
    const char* name;
    int edition;
    int32_t sport;
    bool showOfficials, printing, printOfficials;
    const char* line2;
    const char* line8;
    const char* line9;
  } cases[] = {
      // %F the event's full name, %Q the federation round label, %S the score, %U and %J the
      // officials' initial names.
      {"general edition, officials off", 0, 0, false, false, true, "%F  Semi-final #7 note", "%S", ""},
      {"general edition, officials on screen", 0, 0, true, false, false, "%F  Semi-final #7 note",
       "%S %U (NED)", " %J"},
      {"badminton prefixes", 0, 2, true, false, false, "%F  Semi-final #7 note", "%SU:  %U (NED)", "SJ:  %J"},
      {"printing without officials", 0, 0, true, true, false, "%F  Semi-final #7 note", "%S", ""},
      {"federation edition, officials off", 2, 0, false, false, false, "MS #7 Semi-final note", "%S", ""},
      {"federation edition, printing officials", 2, 0, false, true, true, "MS #7 %Q note", "%S %U", " %J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TOrderOfPlayFixture f(c.edition);
    f.t->SetSport(c.sport);
    f.t->ShowOfficials = c.showOfficials;
    f.t->ShowMatchNrsInDraws = true;
    f.oop->IsPrinting = c.printing;
    f.oop->PrintOfficials = c.printOfficials;
    f.event->Name = QStringLiteral("MS");
    TMatch* match = f.At(2001);
    match->RoundName = QStringLiteral("Semi-final");
    match->matchNr = 7;
    match->SetScores(1, 1, 6);
    match->SetScores(1, 2, 4);
    match->SetScores(2, 1, 6);
    match->SetScores(2, 2, 3);
    match->SetWinner(1);
    TCountry* ned = f.t->Countries().Add();
    ned->Code = QStringLiteral("NED");
    TOfficial* umpire = f.t->Officials().Add();
    umpire->FirstName = QStringLiteral("Jo");
    umpire->Name = QStringLiteral("Umpire");
    umpire->Country = ned;
    TOfficial* judge = f.t->Officials().Add();
    judge->FirstName = QStringLiteral("Lee");
    judge->Name = QStringLiteral("Judge");
    match->SetOfficial1(umpire);
    match->SetOfficial2(judge);
    TOrderOfPlayItem* cell = f.Cell(f.centre, 1, match);
    cell->Text = QStringLiteral("note");
    const auto expand = [&](const char* text) {
      return QString::fromUtf8(text)
          .replace(QStringLiteral("%F"), f.event->FullName())
          .replace(QStringLiteral("%Q"), match->QORRoundName())
          .replace(QStringLiteral("%S"), match->Score())
          .replace(QStringLiteral("%U"), umpire->InitialName())
          .replace(QStringLiteral("%J"), judge->InitialName());
    };
    EXPECT_FALSE(match->Score().isEmpty());
    EXPECT_EQ(cell->GetString(2), expand(c.line2));
    EXPECT_EQ(cell->GetString(8), expand(c.line8));
    EXPECT_EQ(cell->GetString(9), expand(c.line9));
    EXPECT_EQ(cell->GetString(5), "vs.");
    EXPECT_EQ(cell->GetString(10), "") << "rubber lines stay empty for a match";
    EXPECT_EQ(cell->GetString(11), "");
    bool bold = false, italic = false;
    EXPECT_EQ(cell->GetString(4, 0, bold, italic), f.players[0]->FLName());
    EXPECT_TRUE(bold) << "side 1 won";
    EXPECT_EQ(cell->GetString(6, 0, bold, italic), f.players[1]->FLName());
    EXPECT_FALSE(bold);
  }
}

TEST(OrderOfPlay, ResultLineOfAnUnfinishedMatch) {
  TOrderOfPlayFixture f;
  TMatch* match = f.At(2001);
  TOrderOfPlayItem* cell = f.Cell(f.centre, 1, match);
  EXPECT_EQ(cell->GetString(8), "") << "no score yet";
  // Entered and counted, as the result dialog leaves a score.
  const auto score = [match](int32_t set, int32_t a, int32_t b) {
    match->SetScores(set, 1, a);
    match->SetScores(set, 2, b);
    match->SetCalcScores(set, 1, a);
    match->SetCalcScores(set, 2, b);
  };
  score(1, 3, 5);
  EXPECT_EQ(cell->GetString(8), "To finish " + match->Score());
  score(1, 6, 4);
  match->SetWinner(2);
  EXPECT_EQ(cell->GetString(8), match->ReverseScore());
  EXPECT_NE(match->ReverseScore(), match->Score());
}

TEST(OrderOfPlay, SidesAndSuffixesOfARubber) {
  struct Case {
    const char* name;
    bool reversed;
    int32_t oopExtra;
    int32_t winner;
    const char* line3;
    const char* line4;
    const char* line6;
    const char* line7;
    const char* line11;
    bool bold3, bold6;
  } cases[] = {
      {"home first, country codes", false, 1, 1, "Ann Home1 (NED) /", "Bea Home2 (NED)", "Cat Away1 (BEL) /",
       "Dee Away2 (BEL)", "Lions - Tigers - MD1", true, false},
      // Both sides read bold here: side 1 by winner 1, side 2 by winner 1 with the sides reversed.
      {"reversed, no suffix", true, 0, 1, "Cat Away1 /", "Dee Away2", "Ann Home1 /", "Bea Home2",
       "Tigers - Lions - MD1", true, true},
      {"member ids, side 2 won", false, 2, 2, "Ann Home1 (h1) /", "Bea Home2 (h2)", "Cat Away1 (a1) /",
       "Dee Away2 (a2)", "Lions - Tigers - MD1", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TOrderOfPlayFixture f;
    f.t->OOPExtra = c.oopExtra;
    TCountry* ned = f.t->Countries().Add();
    ned->Code = QStringLiteral("NED");
    TCountry* bel = f.t->Countries().Add();
    bel->Code = QStringLiteral("BEL");
    TMatch* tie = f.At(2002);
    tie->Entry1()->SetPlayer1(f.b->Team("Lions"));
    tie->Entry2()->SetPlayer1(f.b->Team("Tigers"));
    tie->ReverseHomeAway = c.reversed;
    TSubMatch* rubber = f.b->Rubber(tie, 3, 1);
    const char* names[][3] = {
        {"Ann", "Home1", "h1"}, {"Bea", "Home2", "h2"}, {"Cat", "Away1", "a1"}, {"Dee", "Away2", "a2"}};
    TPlayer* people[4];
    for (int i = 0; i < 4; ++i) {
      people[i] = f.b->Person(names[i][1]);
      people[i]->FirstName = QString::fromUtf8(names[i][0]);
      people[i]->MemberID = QString::fromUtf8(names[i][2]);
      people[i]->Country = i < 2 ? ned : bel;
    }
    rubber->SetTeam1Players(people[0], people[1], nullptr);
    rubber->SetTeam2Players(people[2], people[3], nullptr);
    rubber->Winner = c.winner;
    TOrderOfPlayItem* cell = f.t->OrderOfPlayItems().Add();
    cell->SetOrderOfPlay(f.oop);
    cell->SetCourtRound(f.court2, 1);
    cell->SetSubMatch(rubber);
    const QStringList lines = Lines(cell);
    EXPECT_EQ(lines[0], "Followed by");
    EXPECT_EQ(lines[1], "") << "general edition: no event line for a rubber";
    EXPECT_EQ(lines[2], QString::fromUtf8(c.line3));
    EXPECT_EQ(lines[3], QString::fromUtf8(c.line4));
    EXPECT_EQ(lines[4], "vs.");
    EXPECT_EQ(lines[5], QString::fromUtf8(c.line6));
    EXPECT_EQ(lines[6], QString::fromUtf8(c.line7));
    EXPECT_EQ(lines[9], tie->DrawName());
    EXPECT_EQ(lines[10], QString::fromUtf8(c.line11));
    bool bold = false, italic = false;
    cell->GetString(3, 0, bold, italic);
    EXPECT_EQ(bold, c.bold3);
    cell->GetString(7, 0, bold, italic);
    EXPECT_EQ(bold, c.bold6);
    cell->GetString(10, 0, bold, italic);
    EXPECT_TRUE(italic);
  }
  // A federation edition names the rubber on the event line.
  TOrderOfPlayFixture f(2);
  TSubMatch* rubber = f.b->Rubber(f.At(1001), 1, 2);
  TOrderOfPlayItem* cell = f.t->OrderOfPlayItems().Add();
  cell->SetSubMatch(rubber);
  cell->Text = QStringLiteral("late");
  EXPECT_EQ(cell->GetString(2), "MS2 late");
  EXPECT_EQ(cell->GetString(11), "MS2") << "teams unknown: the rubber's type only";
}

TEST(OrderOfPlay, PlayerSlotsAndScheduleNames) {
  TOrderOfPlayFixture f;
  TEvent* doubles = f.b->Event("MD");
  TEntry* other = f.b->Entry(doubles);
  other->SetPlayer1(f.players[0]);
  TMatch* semi = f.At(2001);
  TOrderOfPlayItem* cell = f.Cell(f.centre, 1, semi);
  cell->DetectPlayers();
  EXPECT_EQ(cell->Players[0][0], f.players[0]) << "line 4: side 1 of a singles";
  EXPECT_EQ(cell->Players[1][0], nullptr);
  EXPECT_EQ(cell->Players[2][0], f.players[1]) << "line 6";

  // The final has no entries yet: each line takes both players of a first-round side.
  TOrderOfPlayItem* final = f.Cell(f.centre, 2, f.At(1001));
  final->DetectPlayers();
  EXPECT_EQ(final->Players[1][0], f.players[0]);  // line 3 from 2001's first source
  EXPECT_EQ(final->Players[0][0], f.players[1]);  // line 4 from its second
  EXPECT_EQ(final->Players[2][0], f.players[2]);
  EXPECT_EQ(final->Players[3][0], f.players[3]);

  semi->ReverseHomeAway = true;
  cell->DetectPlayers();
  EXPECT_EQ(cell->Players[0][0], f.players[1]) << "singles: lines 4 and 6 change places";
  EXPECT_EQ(cell->Players[2][0], f.players[0]);
  semi->ReverseHomeAway = false;
  cell->DetectPlayers();
  // The schedule view names the player by initials and the other events still entered.
  const bool active = other->Active();
  EXPECT_EQ(cell->GetString(4, 1), active ? QStringLiteral("AB MD") : QStringLiteral("AB"));
  EXPECT_EQ(cell->GetString(6, 1), "CD");
}

TEST(OrderOfPlay, UpcomingMatchesOnePerCourt) {
  TOrderOfPlayFixture f;
  TMatch* a = f.At(2001);
  TMatch* b = f.At(2002);
  TMatch* final = f.At(1001);
  for (TMatch* match : {a, b, final})
    match->SetCourt(f.centre);
  a->SetPlayTime(f.day->Date + EncodeTime(11, 0, 0, 0));
  b->SetPlayTime(f.day->Date + EncodeTime(10, 0, 0, 0));
  final->SetPlayTime(f.day->Date + EncodeTime(15, 0, 0, 0));
  f.Cell(f.centre, 1, a);
  f.Cell(f.centre, 2, b);
  f.Cell(f.centre, 3, final);
  TMatchList list;
  f.oop->GetUpcomingMatches(list);
  ASSERT_EQ(list.Count(), 1) << "at most one a court";
  EXPECT_EQ(list[0], b) << "the earliest";

  b->SetWinner(1);
  a->SetWinner(1);
  final->SetWinner(2);
  list.Clear();
  f.oop->GetUpcomingMatches(list);
  EXPECT_TRUE(list.IsEmpty()) << "all finished";
}

TEST(OrderOfPlay, DocumentsEscapeValuesAndReadBack) {
  TOrderOfPlayFixture f;
  f.centre->Name = QStringLiteral("Centre \"A\" & <B>");
  f.players[0]->LastName = QStringLiteral("O'Neil & \"Son\"");
  TMatch* match = f.At(2001);
  f.Cell(f.centre, 1, match);
  f.Cell(f.centre, 2);  // a text-only cell
  QStringList html;
  f.oop->AsHTML(html);
  EXPECT_EQ(html.first(), "<TABLE><TBODY>");
  EXPECT_EQ(html[1],
            "<TR><TH class=\"caption\" colspan=\"3\">Centre &quot;A&quot; &amp; &lt;B&gt;</TH></TR>");
  EXPECT_EQ(html[2], "<TR>");
  EXPECT_EQ(html[3], "<TH>Followed by</TH>");
  EXPECT_EQ(html[5], "<TH></TH>");
  EXPECT_TRUE(html[8].startsWith("<TD>Anna O&apos;Neil &amp; &quot;Son&quot;</TD><TD>Carla Dunn</TD>"))
      << html[8].toStdString();
  EXPECT_EQ(html[10], "<TR><TH class=\"caption\" colspan=\"3\">Court 2</TH></TR>") << "caption only";
  EXPECT_EQ(html.last(), "</TBODY></TABLE>");
  EXPECT_EQ(html.size(), 12);

  QStringList xml;
  f.oop->AsXML(xml);
  EXPECT_EQ(xml[0], "  <OOP ID=\"1\" >");
  EXPECT_EQ(xml.filter("<OOPITEM").size(), 2) << "an element also for the empty cell";
  EXPECT_TRUE(xml.contains("      <OOPITEM ORDER=\"2\" TITLE=\"\" >"));
  QXmlStreamReader reader(xml.join(QStringLiteral("\r\n")));
  QStringList courts, names;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QStringLiteral("COURT"))
      courts << reader.attributes().value(QStringLiteral("NAME")).toString();
    if (reader.isStartElement() && reader.name() == QStringLiteral("MATCH"))
      names << reader.attributes().value(QStringLiteral("ID")).toString();
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  EXPECT_EQ(courts, (QStringList{"Centre \"A\" & <B>", "Court 2"}));
  EXPECT_EQ(names.size(), 1);
}

TEST(OrderOfPlay, DeleteFiresEveryCellHookFirstAlsoInABulkChange) {
  for (bool bulk : {false, true}) {
    SCOPED_TRACE(bulk);
    TOrderOfPlayFixture f;
    TMatch* match = f.At(2001);
    TOrderOfPlayItem* first = f.Cell(f.centre, 1, match);
    first->SetID(31);
    f.Cell(f.court2, 1)->SetID(32);
    f.sink->TakeLines();
    if (bulk) {
      f.t->Transaction().BeginTransaction();
      first->Save();
    }
    f.oop->Delete();
    EXPECT_EQ(f.sink->TakeLines(), (QStringList{"delete OrderOfPlayItem 31", "delete OrderOfPlayItem 32",
                                                "delete OrderOfPlay 1"}));
    EXPECT_TRUE(match->OrderOfPlayItems().IsEmpty());
    EXPECT_TRUE(f.t->OrderOfPlayItems().IsEmpty());
    if (bulk) {
      EXPECT_TRUE(f.t->Transaction().OOPItemListSave.IsEmpty()) << "no queued save of a freed cell";
      f.t->Transaction().Commit();
    }
  }
}

TEST(OrderOfPlay, ClearAndShrinkingTheGrid) {
  TOrderOfPlayFixture f;
  TMatch* match = f.At(2001);
  TOrderOfPlayItem* kept = f.Cell(f.court2, 2, match);
  TOrderOfPlayItem* cleared = f.Cell(f.centre, 1, match);
  EXPECT_TRUE(f.oop->IsUsed());
  EXPECT_TRUE(f.oop->RoundHigherIsUsed(1));
  EXPECT_FALSE(f.oop->RoundHigherIsUsed(2));
  match->SetCourt(f.court2);
  EXPECT_TRUE(f.oop->CourtIsUsed(f.court2));
  EXPECT_FALSE(f.oop->CourtIsUsed(f.centre));

  f.oop->Clear();
  EXPECT_FALSE(f.oop->IsUsed());
  EXPECT_EQ(kept->Match(), nullptr);
  EXPECT_EQ(cleared->Match(), nullptr);
  EXPECT_EQ(match->PlayTime(), 0) << "no cells left to take the time from";
  EXPECT_EQ(match->Court(), nullptr);
  EXPECT_EQ(f.t->OrderOfPlayItems().Count(), 2) << "the cells stay";

  // A court leaves the grid (and the print selection); rows shrink.
  f.oop->PrintCourts().Add(f.centre);
  f.sink->TakeLines();
  f.oop->RemoveCourt(f.centre);
  EXPECT_FALSE(f.oop->Courts().Contains(f.centre));
  EXPECT_FALSE(f.oop->PrintCourts().Contains(f.centre));
  EXPECT_EQ(f.sink->TakeLines(), (QStringList{"save OrderOfPlay 1"}));
  f.oop->RemoveCourt(f.centre);
  EXPECT_TRUE(f.sink->TakeLines().isEmpty()) << "no column: nothing saved";
  f.oop->NumRounds = 1;
  f.oop->CheckCourtMatches();
  EXPECT_EQ(f.t->OrderOfPlayItems().Count(), 0) << "one off the columns, one past the rows";
}

TEST(OrderOfPlay, MatchPropertiesFollowTheCtrlKeyForARubber) {
  TOrderOfPlayFixture f;
  QStringList calls;
  f.t->OnOOPMatchProperties = [&](TOrderOfPlayItem*) { calls << "match"; };
  f.t->OnOOPSubMatchProperties = [&](TOrderOfPlayItem*) { calls << "rubber"; };
  f.t->OnOOPCellProperties = [&](TOrderOfPlayItem*) { calls << "cell"; };
  TOrderOfPlayItem* cell = f.Cell(f.centre, 1);
  cell->MatchProperties(false);
  cell->CellProperties();
  cell->SetSubMatch(f.b->Rubber(f.At(2001), 1));
  cell->MatchProperties(false);
  cell->MatchProperties(true);
  cell->SetSubMatch(nullptr);
  cell->SetMatch(f.At(2001));
  cell->MatchProperties(false);
  EXPECT_EQ(calls, (QStringList{"cell", "rubber", "match", "match"}));

  TRecordingNotifier notifier;
  f.t->Context().SetNotifier(&notifier);
  cell->SetID(5);
  cell->ShowDebugInfo();
  f.t->Context().SetNotifier(nullptr);
  EXPECT_EQ(notifier.Messages,
            (QStringList{QStringLiteral("ID: 5\nPlanning: 1004\nMatch: %1\n").arg(f.At(2001)->ID())}));
}

TEST(OrderOfPlay, MatchesReadTheirLastCell) {
  TOrderOfPlayFixture f;
  TTournamentDay* later = f.t->TournamentDays().Add();
  later->Date = f.day->Date + 2;
  TOrderOfPlay* second = f.AddOrderOfPlay(later);
  TMatch* match = f.At(2001);
  f.Cell(f.centre, 1, match);
  f.Cell(f.court2, 3, match, second);
  int32_t number = 0;
  QString court;
  TModelServices& services = f.t->Services();
  ASSERT_TRUE(services.LastScheduledOrderOfPlayItem(match, number, court));
  EXPECT_EQ(number, 3);
  EXPECT_EQ(court, "Court 2");
  EXPECT_EQ(services.LastOrderOfPlayPlanning(match), 3007);
  EXPECT_FALSE(services.LastScheduledOrderOfPlayItem(f.At(1001), number, court));
  EXPECT_EQ(services.LastOrderOfPlayPlanning(f.At(1001)), 0);

  match->SetPlayTimeFromOOP();
  EXPECT_EQ(match->PlayTime(), later->Date);
  EXPECT_EQ(match->Court(), f.court2);
}

// The table's columns: location name, sort order, name, id; a location keeps only its own.
TEST(OrderOfPlay, VisibleCourtsInTheTablesOrder) {
  TOrderOfPlayFixture f;
  TLocation* north = f.b->Location();
  north->Name = QStringLiteral("north");
  TLocation* south = f.b->Location();
  south->Name = QStringLiteral("South");
  auto add = [&](const char* name, TLocation* location, int32_t sortOrder, int32_t id) {
    TCourt* court = f.b->Court(location);
    court->Name = QString::fromLatin1(name);
    court->SortOrder = sortOrder;
    court->SetID(id);
    return court;
  };
  f.oop->Courts().Clear();
  f.oop->Courts().Add(add("S1", south, 0, 11));
  f.oop->Courts().Add(add("N2", north, 1, 12));
  f.oop->Courts().Add(add("N1", north, 1, 13));
  f.oop->Courts().Add(add("N9", north, 0, 14));
  f.oop->Courts().Add(add("Same", nullptr, 0, 16));
  f.oop->Courts().Add(add("Same", nullptr, 0, 15));
  struct TCase {
    const char* Name;
    TLocation* Location;
    const char* Expected;
  } const cases[] = {
      {"all: no location first, then by location name ignoring case", nullptr,
       "Same15 Same16 N914 N113 N212 S111"},
      {"one location", north, "N914 N113 N212"},
      {"a location without courts", f.b->Location(), ""},
  };
  for (const TCase& c : cases) {
    TCourtList list;
    list.Add(f.centre);  // emptied first
    f.oop->GetVisibleCourts(c.Location, list);
    QStringList names;
    for (const TCourt* court : list)
      names << court->Name + QString::number(court->ID());
    EXPECT_EQ(names.join(' '), QString::fromLatin1(c.Expected)) << c.Name;
  }
  EXPECT_EQ(f.oop->Courts()[0]->Name, QStringLiteral("S1"));  // the stored order stays
}
