#include "draws/makedrawqualifiersform.h"
#include "model/events/link.h"
#include "tests/draws/drawmakerfixture.h"
#include "tests/support/scripteduserinterface.h"

namespace {

// An event with a qualifying draw of 8 to 4 whose four qualifiers are known, a main draw of 8
// with `open` positions fed by links, and a lucky-loser stage.
struct MakeDrawQualifiers : TDrawMakerFixture {
  TScriptedUserInterface UI;
  TStage* Qualifying = nullptr;
  TStage* LuckyLosers = nullptr;
  TDraw* Main = nullptr;
  TDraw* Qual = nullptr;
  std::vector<TEntry*> Qualifiers;

  void Build(int32_t open) {
    Main = Draw(1, 8);
    Qualifying = B.Stage(Event, 2);
    Qual = B.Generated(Event, 6, 8, Qualifying, 4);
    Qual->Name = QStringLiteral("Qual");
    LuckyLosers = B.Stage(Event, 3);
    int32_t n = 0;
    for (TMatch* match : Qual->Matches())
      if (!match->WinnerTo() && match->Planning() < 100000) {
        TEntry* entry = Entry(QStringLiteral("Q%1").arg(++n), {}, 0, {}, Event);
        entry->AddToStage(Qualifying);
        match->SetEntry(entry);
        Qualifiers.push_back(entry);
      }
    for (int32_t line = 1; line <= open; ++line) {
      TLink* link = T.Links().Add();
      link->SetSourceDraw(Qual);
      link->SourceRanking = line;
      Main->EntryMatchByLineNr(line)->SetLink(link);
    }
    // The other main-draw lines hold direct entries.
    for (int32_t line = open + 1; line <= 8; ++line)
      Main->EntryMatchByLineNr(line)->SetEntry(Entry(QStringLiteral("M%1").arg(line)));
  }
  TEntry* LuckyLoser(const QString& name) {
    TEntry* entry = Entry(name, {}, 0, {}, Event);
    entry->AddToStage(LuckyLosers);
    return entry;
  }
  static QStringList Teams(const TMakeDrawQualifiersForm& form) {
    QStringList teams;
    for (const auto& row : form.LotteryRows)
      teams << row.Line + QLatin1Char(':') + row.Team;
    return teams;
  }
};

TEST_F(MakeDrawQualifiers, OpenPositionsAndCandidatesOfTheSelectedEvent) {
  Build(3);
  TEntry* both = Qualifiers[0];
  both->AddToStage(LuckyLosers);
  LuckyLoser(QStringLiteral("L1"));
  // A qualifier already drawn into the main draw is not offered again.
  Main->EntryMatchByLineNr(8)->SetEntry(Qualifiers[3]);
  B.Event("WS");  // no qualifying draw: not listed
  TMakeDrawQualifiersForm form(T, Random, UI);
  ASSERT_EQ(form.Events, std::vector<TEvent*>{Event});
  form.SetDraw(Main);
  EXPECT_EQ(form.Stage, Stage);
  EXPECT_EQ(form.MatchPlaceHolders.Count(), 3);
  EXPECT_EQ(form.MatchesText, QStringLiteral("3 matches available for Q/LL"));
  ASSERT_EQ(form.Qualifiers.Rows.size(), 3u);
  ASSERT_EQ(form.LuckyLosers.Rows.size(), 1u);  // the qualifier who also lost is a qualifier only
  EXPECT_EQ(form.LuckyLosers.Rows[0].Entry->Player1()->LastName, QStringLiteral("L1"));
  EXPECT_EQ(form.LuckyLosers.Rows[0].ImageIndex, 161);
  EXPECT_EQ(form.EntryInformation,
            QStringLiteral("You have currently selected 4 of 4 entries. Your draws provide space for 3 entries. "
                           "Click a column name to sort the entries."));
  EXPECT_TRUE(form.PageInfo().NextEnabled);
}

TEST_F(MakeDrawQualifiers, TooManyTickedAsksAndTheLastInOrderStayOut) {
  Build(3);
  LuckyLoser(QStringLiteral("L1"));
  TMakeDrawQualifiersForm form(T, Random, UI);
  form.SetDraw(Main);
  form.Next();
  ASSERT_EQ(form.Page, 1);
  UI.ExpectYesNo(QStringLiteral("You have currently selected 5 entries. Your draws only provide space for 3"),
                 false);
  form.Next();
  EXPECT_EQ(form.Page, 1);
  UI.ExpectYesNo(QStringLiteral("only provide space"), true);
  form.Next();
  ASSERT_EQ(form.Page, 2);
  QStringList placed;
  for (const auto& row : form.LotteryRows)
    placed << row.Team;
  placed.sort();
  EXPECT_EQ(placed, (QStringList{QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3")}));
}

TEST_F(MakeDrawQualifiers, FewerEntriesLeaveByesThatAreNotWritten) {
  Build(3);
  TMakeDrawQualifiersForm form(T, Random, UI);
  form.SetDraw(Main);
  form.CheckAll(form.Qualifiers, false);
  form.SetChecked(form.Qualifiers, 1, true);
  EXPECT_EQ(form.NumSelectedEntries, 1);
  form.Next();
  form.Next();
  ASSERT_EQ(form.LotteryRows.size(), 3u);
  EXPECT_EQ(Teams(form).filter(QStringLiteral("Bye")).size(), 2);
  UI.ExpectYesNo(QStringLiteral("You will now save the draw."), true);
  EXPECT_TRUE(form.Next());
  int32_t filled = 0;
  for (int32_t line = 1; line <= 3; ++line) {
    const TMatch* position = Main->EntryMatchByLineNr(line);
    EXPECT_FALSE(position->ShowBye);
    if (position->Entry()) {
      ++filled;
      EXPECT_EQ(position->Entry(), form.Qualifiers.Rows[1].Entry);
    }
  }
  EXPECT_EQ(filled, 1);
}

TEST_F(MakeDrawQualifiers, GoingBackFromTheEntriesAfterALotteryClearsIt) {
  Build(2);
  TMakeDrawQualifiersForm form(T, Random, UI);
  form.SetDraw(Main);
  form.Next();
  UI.ExpectYesNo(QStringLiteral("only provide space"), true);
  form.Next();
  ASSERT_FALSE(form.LotteryRows.empty());
  form.Back();
  EXPECT_EQ(form.Page, 1);
  UI.ExpectYesNo(QStringLiteral("If you go back your draw will be cleared."), false);
  form.Back();
  EXPECT_EQ(form.Page, 1);
  EXPECT_FALSE(form.LotteryRows.empty());
  UI.ExpectYesNo(QStringLiteral("If you go back your draw will be cleared."), true);
  form.Back();
  EXPECT_EQ(form.Page, 0);
  EXPECT_TRUE(form.LotteryRows.empty());
}

TEST_F(MakeDrawQualifiers, WithoutADrawNoEventIsSelectedAndSortingTurns) {
  Build(3);
  TMakeDrawQualifiersForm form(T, Random, UI);
  form.SetDraw(nullptr);
  EXPECT_EQ(form.Event, nullptr);
  EXPECT_EQ(form.Stage, nullptr);
  EXPECT_FALSE(form.PageInfo().NextEnabled);
  form.SelectEvent(Event);
  EXPECT_EQ(form.SeedText(Qualifiers[0]), QString());  // no stage for the seed column
  form.SortBy(form.Qualifiers, 3);
  EXPECT_EQ(form.Qualifiers.Rows.front().Entry->Player1()->LastName, QStringLiteral("Q1"));
  form.SortBy(form.Qualifiers, 3);
  EXPECT_EQ(form.Qualifiers.Rows.front().Entry->Player1()->LastName, QStringLiteral("Q4"));
}

}  // namespace
