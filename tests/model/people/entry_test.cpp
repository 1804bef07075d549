#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/draws/drawfinalposition.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelcontext.h"
#include "tests/model/events/eventfixture.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
class EntryTest : public testing::Test, public TEventFixture {
 protected:
  EntryTest() {
    t.ShowPartnersAlpha = false;
    t.Context().SetNotifier(&Log);
  }
  ~EntryTest() override { t.Context().SetNotifier(nullptr); }

  TPlayer* Person(const char* last, const char* first, int32_t gender = 0) {
    TPlayer* player = t.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    player->Gender = gender;
    return player;
  }
  TEntry* NewEntry(TEvent* event, TPlayer* player1, TPlayer* player2 = nullptr) {
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player1);
    entry->SetPlayer2(player2);
    return entry;
  }
  TEvent* Doubles(const char* name, int32_t gender = 1) {
    TEvent* event = Event(QString::fromUtf8(name));
    event->EventType = 2;
    event->Gender = gender;
    return event;
  }

  TMessageLog Log;
};
}  // namespace

TEST_F(EntryTest, NewEntryAndSwitchWithoutSaving) {
  TEvent* md = Doubles("MD");
  TPlayer* anna = Person("Berg", "Anna");
  TPlayer* bea = Person("Dahl", "Bea");
  TEntry* entry = NewEntry(md, anna, bea);
  EXPECT_EQ(entry->ID(), -1);
  EXPECT_TRUE(entry->Checked);
  TakeLines();
  entry->Switch();
  EXPECT_EQ(entry->Player1(), bea);
  EXPECT_EQ(entry->Player2(), anna);
  EXPECT_TRUE(TakeLines().isEmpty());
  EXPECT_TRUE(anna->Entries().Contains(entry));
  EXPECT_TRUE(bea->Entries().Contains(entry));
  entry->SetPlayer2(nullptr);
  EXPECT_FALSE(anna->Entries().Contains(entry));
}

TEST_F(EntryTest, PlayerEntriesFollowTheEventOrder) {
  TEvent* first = Event(QStringLiteral("MS"));
  TEvent* second = Doubles("MD");
  TPlayer* anna = Person("Berg", "Anna");
  TEntry* late = NewEntry(second, anna);
  TEntry* early = NewEntry(first, anna);
  ASSERT_EQ(anna->Entries().Count(), 2);
  EXPECT_EQ(anna->Entries()[0], early);
  EXPECT_EQ(anna->Entries()[1], late);
  EXPECT_EQ(anna->Entries().FindEvent(second), late);
  EXPECT_EQ(anna->Entries().FindEvent(nullptr), nullptr);
  EXPECT_EQ(t.Players().ItemByNameEvent(QStringLiteral("berg"), QStringLiteral("ANNA"), {}, second), anna);
}

TEST_F(EntryTest, CaptionsJoinWithoutBlanks) {
  TCountry* ned = t.Countries().Add();
  ned->Code = QStringLiteral("NED");
  TPlayer* anna = Person("Berg", "Anna");
  anna->Country = ned;
  TPlayer* bea = Person("Dahl", "Bea");
  TEntry* single = NewEntry(Event(), anna);
  EXPECT_EQ(single->Caption(true), anna->FormatName() + QStringLiteral(" (NED)"));
  single->PartnerWanted = true;
  EXPECT_EQ(single->Caption(true), anna->FormatName() + QStringLiteral(" (NED)+<Partner Wanted>"));
  EXPECT_EQ(single->LFCaption21(), QStringLiteral("<Partner Wanted>+") + anna->LFName());
  TEntry* pair = NewEntry(Doubles("MD"), anna, bea);
  EXPECT_EQ(pair->Caption(false), anna->FormatName() + u'+' + bea->FormatName());
  EXPECT_EQ(pair->FLCaption(), anna->FLName() + u'+' + bea->FLName());
  EXPECT_EQ(pair->LFCaption21(), bea->LFName() + u'+' + anna->LFName());
  EXPECT_EQ(pair->CountryCode(), QStringLiteral("NED"));
  anna->Country = nullptr;
  bea->Country = ned;
  EXPECT_EQ(pair->CountryCode(), QStringLiteral("/NED"));
  bea->MemberID = QStringLiteral("7");
  EXPECT_EQ(pair->MemberID(), QStringLiteral("/7"));
}

struct TOrderCase {
  int32_t Setting;
  int32_t Gender1, Gender2;
  bool Switched;
};

TEST_F(EntryTest, WomenOrMenFirstInMixedDoubles) {
  const TOrderCase cases[] = {
      {1, 1, 2, true}, {1, 2, 1, false}, {1, 1, 0, true}, {1, 0, 2, true},  {1, 2, 2, false},
      {2, 2, 1, true}, {2, 1, 2, false}, {2, 2, 0, true}, {2, 0, 0, false}, {0, 1, 2, false},
  };
  TEvent* xd = Doubles("XD", 3);
  for (const TOrderCase& c : cases) {
    t.ShowWomenFirst = c.Setting;
    TPlayer* a = Person("A", "a", c.Gender1);
    TPlayer* b = Person("B", "b", c.Gender2);
    TEntry* entry = NewEntry(xd, a, b);
    EXPECT_EQ(entry->Player1(), c.Switched ? b : a) << c.Setting << c.Gender1 << c.Gender2;
  }
}

TEST_F(EntryTest, PartnersAlphabeticalOutsideMixed) {
  t.ShowPartnersAlpha = true;
  TEvent* md = Doubles("MD");
  TPlayer* zoe = Person("\xC3\x96sterberg", "Zoe");  // sorts as "Osterberg"
  TPlayer* paul = Person("peters", "Paul");
  TEntry* entry = NewEntry(md, paul, zoe);
  EXPECT_EQ(entry->Player1(), zoe);
  TPlayer* ann = Person("Peters", "Ann");
  TEntry* same = NewEntry(md, paul, ann);
  EXPECT_EQ(same->Player1(), ann);
  TEntry* mixed = NewEntry(Doubles("XD", 3), paul, ann);
  EXPECT_EQ(mixed->Player1(), paul);
}

TEST_F(EntryTest, MoveRefusalsChangeNothing) {
  TEvent* from = Doubles("MD");
  TEvent* to = Doubles("MD 2");
  TStage* main = Stage(to, 1);
  Stage(from, 1);
  TPlayer* anna = Person("Berg", "Anna");
  TPlayer* bea = Person("Dahl", "Bea");
  TPlayer* cleo = Person("Eck", "Cleo");
  TEntry* entry = NewEntry(from, anna, bea);
  entry->SetToStageType(1);

  NewEntry(to, bea, cleo);  // the partner, player 2, is already in the target
  entry->MoveTo(to);
  EXPECT_EQ(Log.Messages, QStringList({bea->FormatName() +
                                       QStringLiteral(" has already entered event MD 2. This entry cannot "
                                                      "be moved.")}));
  EXPECT_EQ(entry->Event(), from);

  Log.Messages.clear();
  NewEntry(to, anna);  // player 1 is checked first
  entry->CopyTo(to);
  EXPECT_TRUE(Log.Messages.value(0).startsWith(anna->FormatName())) << Log.Messages.value(0).toStdString();
  EXPECT_EQ(to->Entries().Count(), 2);

  Log.Messages.clear();
  TDraw* draw = Draw(from);
  TMatch* position = Node(draw, 1001);
  position->SetEntry(entry);
  entry->MoveTo(to);
  EXPECT_EQ(Log.Messages, QStringList({anna->FormatName() +
                                       QStringLiteral(" still has matches in event MD 2. The entry cannot "
                                                      "be moved.")}));
  position->SetEntry(nullptr);

  TEvent* free = Doubles("MD 3");
  TStage* freeMain = Stage(free, 1);
  {
    TScopedProgramContext scope;
    Program().Edition = edRERUD;
    entry->AcceptType = 2;
    entry->MoveTo(free);
  }
  EXPECT_EQ(entry->Event(), free);
  EXPECT_EQ(entry->AcceptType, 4);
  ASSERT_EQ(entry->StageEntries().Count(), 1);
  EXPECT_EQ(entry->StageEntries()[0]->Stage(), freeMain);
  (void)main;
}

TEST_F(EntryTest, CopyKeepsPlayersAndPutsTheCopyOnTheMainStage) {
  TEvent* from = Doubles("MD");
  TEvent* to = Doubles("MD 2");
  TStage* main = Stage(to, 1);
  TPlayer* anna = Person("Berg", "Anna");
  TPlayer* bea = Person("Dahl", "Bea");
  TEntry* entry = NewEntry(from, anna, bea);
  entry->PartnerWanted = true;
  entry->CopyTo(to);
  ASSERT_EQ(to->Entries().Count(), 1);
  TEntry* copy = to->Entries()[0];
  EXPECT_EQ(copy->Player1(), anna);
  EXPECT_EQ(copy->Player2(), bea);
  EXPECT_TRUE(copy->PartnerWanted);
  EXPECT_EQ(copy->StageEntries().FindStage(main)->Entry(), copy);
  EXPECT_EQ(anna->Entries().Count(), 2);
  EXPECT_EQ(entry->Event(), from);
}

TEST_F(EntryTest, SetToStageTypeReplacesOnlyWhenItCreates) {
  TEvent* ms = Event();
  TStage* main = Stage(ms, 1);
  TStage* qual = Stage(ms, 2);
  TEntry* entry = NewEntry(ms, Person("Berg", "Anna"));
  EXPECT_EQ(entry->SetToStageType(4), nullptr);
  TStageEntry* onMain = entry->SetToStageType(1);
  EXPECT_TRUE(entry->IsOnMainList());
  TStageEntry* onQual = entry->SetToStageType(2);
  EXPECT_NE(onQual, onMain);
  EXPECT_TRUE(entry->IsOnQualList());
  EXPECT_FALSE(entry->IsOnMainList());
  EXPECT_TRUE(main->StageEntries().IsEmpty());
  EXPECT_EQ(entry->AddToStage(main)->Stage(), main);
  EXPECT_EQ(entry->SetToStageType(2), onQual);
  EXPECT_EQ(entry->StageEntries().Count(), 2);
  EXPECT_EQ(qual->StageEntries().Count(), 1);
}

TEST_F(EntryTest, DeleteRefusesInADrawAndLeavesNothingBehind) {
  TEvent* md = Doubles("MD");
  TStage* main = Stage(md, 1);
  TPlayer* anna = Person("Berg", "Anna");
  TPlayer* bea = Person("Dahl", "Bea");
  TEntry* entry = NewEntry(md, anna, bea);
  entry->SetToStageType(1);
  TMatch* position = Node(Draw(md), 1001);
  position->SetEntry(entry);
  EXPECT_FALSE(entry->CanDelete());
  EXPECT_THROW(entry->Delete(), Exception);
  EXPECT_EQ(position->Entry(), entry);
  EXPECT_TRUE(anna->Entries().Contains(entry));

  position->SetEntry(nullptr);
  entry->Delete();
  EXPECT_TRUE(anna->Entries().IsEmpty());
  EXPECT_TRUE(bea->Entries().IsEmpty());
  EXPECT_TRUE(md->Entries().IsEmpty());
  EXPECT_TRUE(main->StageEntries().IsEmpty());
  EXPECT_EQ(t.Entries().Count(), 0);
}

TEST_F(EntryTest, DeletingAPlayerRewritesPairsThroughTheEntries) {
  TEvent* md = Doubles("MD");
  TPlayer* anna = Person("Berg", "Anna");
  TPlayer* bea = Person("Dahl", "Bea");
  TEntry* pair = NewEntry(md, anna, bea);
  TEntry* single = NewEntry(Event(), anna);
  (void)single;
  anna->Delete();
  EXPECT_EQ(pair->Player1(), bea);
  EXPECT_EQ(pair->Player2(), nullptr);
  EXPECT_EQ(bea->Entries().Count(), 1);
  EXPECT_EQ(t.Entries().Count(), 1);
}

TEST_F(EntryTest, EntryLineEscapesEveryValue) {
  TCountry* irl = t.Countries().Add();
  irl->Code = QStringLiteral("I<L");
  irl->ImageIndex = 12;
  TClub* club = t.Clubs().Add();
  club->Name = QStringLiteral("A & B");
  TPlayer* obrien = Person("O'Brien & \"Sons\" <b>", "Pat");
  obrien->MemberID = QStringLiteral("M\"1");
  obrien->Country = irl;
  obrien->SetClub(club);
  TEvent* ms = Event();
  TStage* main = Stage(ms, 1);
  TEntry* entry = NewEntry(ms, obrien);
  entry->SetID(42);
  TStageEntry* place = entry->AddToStage(main);
  place->Seed1 = 3;
  Services.Ranking[obrien] = 17;
  QStringList lines;
  entry->DrawXML(lines);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(
      lines[0].toStdString(),
      "    <ENTRY ID=\"42\" SEED=\"3\" RANK=\"17\""
      " NAME1=\"O&apos;Brien &amp; &quot;Sons&quot; &lt;b&gt;, Pat\""
      " SHORTNAME1=\"O&apos;Brien &amp; &quot;Sons&quot; &lt;b&gt;, P\" MEMBERID1=\"M&quot;1\""
      " NAME2=\"\" SHORTNAME2=\"\" MEMBERID2=\"\" CLUB1=\"A &amp; B\" COUNTRY1=\"I&lt;L\" FLAG1=\"12\" />");
}

TEST_F(EntryTest, FinalPlaceAndStandingsInAStage) {
  TTournamentBuilder b(t);
  TEvent* event = b.Event("MS");
  TStage* main = b.Stage(event, 1);
  TDraw* draw = b.KnockOut(event, 4);
  draw->SetStage(main);
  TEntry* entry = draw->MatchByPlanning(3001)->Entry();
  EXPECT_EQ(entry->FindFinalPosition(main), nullptr);
  EXPECT_EQ(entry->StageRanking(main), 999) << "no round-robin line";
  TDrawFinalPosition* record = draw->DrawFinalPositionList.Add(entry, draw, 3, 4);
  EXPECT_EQ(entry->FindFinalPosition(main), record);
  EXPECT_EQ(entry->FindFinalPosition(nullptr), nullptr);
}

TEST_F(EntryTest, PartnersAreTheLoneFirstPlayersWithoutMatchesOrExclusion) {
  TEvent* md = Doubles("MD");
  TStage* exclude = Stage(md, 9999);
  TPlayer* anna = Person("Berg", "Anna");
  TPlayer* bea = Person("Dahl", "Bea");
  TPlayer* cora = Person("Ek", "Cora");
  TPlayer* dora = Person("Falk", "Dora");
  TPlayer* eva = Person("Gran", "Eva");
  TPlayer* fay = Person("Holm", "Fay");
  TEntry* pair = NewEntry(md, anna, bea);
  NewEntry(md, cora);                            // alone: a candidate
  Place(NewEntry(md, dora), exclude);            // excluded
  Node(Draw(md), 1001)->SetEntry(NewEntry(md, eva));  // in a draw
  NewEntry(md, fay, Person("Ivar", "Gus"));      // has a partner

  TPlayerList list;
  list.Add(fay);  // the list is emptied first
  pair->GetPartners(anna, list);
  EXPECT_EQ(list.Data(), (std::vector<TPlayer*>{cora, bea}));
  pair->GetPartners(bea, list);
  EXPECT_EQ(list.Data(), (std::vector<TPlayer*>{cora, anna}));

  TEntry* alone = NewEntry(md, Person("Juul", "Hal"));
  alone->GetPartners(alone->Player1(), list);
  EXPECT_EQ(list.Data(), (std::vector<TPlayer*>{cora})) << "his own entry is not offered";

  TEvent* ms = Event(QStringLiteral("MS"));
  TEntry* single = NewEntry(ms, anna);
  NewEntry(ms, cora);
  single->GetPartners(anna, list);
  EXPECT_TRUE(list.IsEmpty()) << "no partners outside doubles";
}
