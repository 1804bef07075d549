#include "controls/drawviewset.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/vocabulary/formatting.h"
#include "storage/dm.h"
#include "tests/controls/generateddraw.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

const QColor kRelated(240, 240, 240);
const QColor kSameEntry(241, 247, 254);

TMatch* Find(TTournament& t, const QString& event, int32_t planning) {
  for (TDraw* draw : t.Draws())
    if (draw->Event() && draw->Event()->Name == event)
      return draw->MatchByPlanning(planning);
  return nullptr;
}

TDraw* DrawOf(TTournament& t, const QString& event) {
  for (TDraw* draw : t.Draws())
    if (draw->Event() && draw->Event()->Name == event)
      return draw;
  return nullptr;
}

// The first cell of the view below the caption row that shows the match, and its item of
// that kind; none when there is none.
TKorvelTableCellItem* ItemOf(TKorvelDraw& view, const TMatch* match, int32_t kind,
                             TKorvelTableCell** cellOut = nullptr) {
  for (int32_t r = 1; r < view.Rows(); ++r)
    for (int32_t c = 0; c < view.KorvelTableRows().At(r)->Cols(); ++c) {
      TKorvelTableCell* cell = view.GetCell(c, r);
      if (cell->Data != match)
        continue;
      for (int32_t i = 0; i < cell->Items().Count(); ++i)
        if (cell->Items().At(i)->ItemType == kind) {
          if (cellOut)
            *cellOut = cell;
          return cell->Items().At(i);
        }
    }
  return nullptr;
}

// A tournament made and saved through the storage hooks, closed, and opened again into a
// fresh model whose draws the view set lays out as they are read.
class KorvelDrawCells : public ::testing::Test {
 protected:
  void SetUp() override {
    Context->Edition = edJX;
    ASSERT_TRUE(Dir.isValid());
    FileName = Dir.filePath(QStringLiteral("cells.jx"));
    TDM::CreateFile(FileName);
    {
      TDM dm(&Secrets);
      dm.Open(FileName);
      dm.Connection().exec("PRAGMA synchronous = OFF");
      TTournament t;
      dm.ConnectDB(t);
      dm.InstallTransactionHooks(t);
      Build(t);
      dm.Close();
    }
    DM = std::make_unique<TDM>(&Secrets);
    DM->Open(FileName);
    DM->ConnectDB(T);
    Views = std::make_unique<TDrawViewSet>(T, DM.get(), nullptr);
    ASSERT_GE(DM->LoadTournament(T), 0);
    T.ShowSeedsBold = true;  // the window's per-file setting
  }

  void TearDown() override {
    Views.reset();
    DM->Close();
  }

  static void SaveDraw(TGeneratedDraws& g, TEvent* event, const TDrawShape& shape, int32_t seeds) {
    TDraw* draw = g.Draw(event, shape);
    for (TEntry* entry : g.Fill(draw, seeds)) {
      entry->Player1()->Save();
      if (entry->Player2())
        entry->Player2()->Save();
      entry->Save();
      for (TStageEntry* stageEntry : entry->StageEntries())
        stageEntry->Save();
    }
    draw->Save();
    // Written with the draw's structure, as the draw makers write a new draw.
    for (TMatch* match : draw->Matches()) {
      match->StoreDrawInfo = true;
      match->Save();
    }
  }

  static void Win(TMatch* match, int32_t winner) {
    match->Scores.Set(1, winner, 6);
    match->Scores.Set(1, 3 - winner, 3);
    match->Scores.Set(2, winner, 6);
    match->Scores.Set(2, 3 - winner, 4);
    match->SetWinner(winner);
    match->ProcessWinner();
    match->Save();
  }

  void Build(TTournament& t) {
    TGeneratedDraws g(t);
    for (auto [name, doubles, shape, seeds] :
         {std::tuple{"MS", false, TDrawShape{1, 8, 0, consolationFirstRound}, 2},
          std::tuple{"MD", true, TDrawShape{1, 8}, 1}, std::tuple{"RR", false, TDrawShape{2, 4}, 0},
          std::tuple{"SW", false, TDrawShape{17, 4, 0, 0, 3}, 0}}) {
      TEvent* event = g.Event(name, doubles);
      event->Save();
      for (TStage* stage : event->Stages())
        stage->Save();
      SaveDraw(g, event, shape, seeds);
    }
    Win(Find(t, "MS", 3001), 1);
    TMatch* planned = Find(t, "MS", 3002);
    planned->SetPlayTime(EncodeDate(2025, 6, 3) + EncodeTime(10, 30, 0, 0));
    planned->Save();
    Win(Find(t, "RR", 1002), 1);
    Win(Find(t, "RR", 3004), 2);
    // The Swiss ladder's first round pairs rows 1 and 2.
    TMatch* pairing = Find(t, "SW", 1001);
    pairing->SetSource1(Find(t, "SW", 1000));
    pairing->SetSource2(Find(t, "SW", 2000));
    pairing->Save();
  }

  // Every cell filled as the screen paints it.
  static void PaintAll(TKorvelDraw& view) {
    view.SetBounds(4000, 4000);
    view.Paint();
  }

  TScopedProgramContext Context;
  QTemporaryDir Dir;
  QString FileName;
  TMemorySecretStore Secrets;
  std::unique_ptr<TDM> DM;
  TTournament T;
  std::unique_ptr<TDrawViewSet> Views;
};

TEST_F(KorvelDrawCells, ReloadedDrawsShowNamesSeedsScoresSourcesAndTimes) {
  TDraw* ms = DrawOf(T, "MS");
  ASSERT_TRUE(ms);
  ASSERT_EQ(Views->KorvelDraws(ms).size(), 2u);
  TKorvelDraw& main = *Views->KorvelDraws(ms)[0];
  TKorvelDraw& consolation = *Views->KorvelDraws(ms)[1];
  PaintAll(main);
  PaintAll(consolation);
  TMatch* seeded = ms->MatchByPlanning(4001);
  TMatch* unseeded = ms->MatchByPlanning(4003);
  const TPlayer* first = seeded->Entry()->Player1();
  struct TRow {
    const char* Name;
    TKorvelTableCellItem* Item;
    QString Text;
    bool Bold;
  };
  const TRow rows[] = {
      {"seeded name with its seed, bold", ItemOf(main, seeded, 1),
       first->FormatName() + QStringLiteral(" [1]"), true},
      {"unseeded name, plain", ItemOf(main, unseeded, 1), unseeded->Entry()->Player1()->FormatName(), false},
      {"the winner moved on", ItemOf(main, ms->MatchByPlanning(3001), 1),
       first->FormatName() + QStringLiteral(" [1]"), true},
      {"the result under the winner", ItemOf(main, ms->MatchByPlanning(3001), 3), QStringLiteral("6-3 6-4 "),
       false},
      {"the planned time under an open match", ItemOf(main, ms->MatchByPlanning(3002), 3),
       FormatDateDisplay(EncodeDate(2025, 6, 3)) + u' ' + FormatTimeDisplay(EncodeTime(10, 30, 0, 0)), false},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    ASSERT_TRUE(row.Item);
    EXPECT_EQ(row.Item->Text, row.Text);
    EXPECT_EQ(row.Item->FontBold, row.Bold);
  }
  // Where the consolation's first-round positions come from.
  TMatch* fed = nullptr;
  for (TMatch* m : ms->Matches())
    if (m->IsConsolation() && m->Source1() && !m->Source1()->IsConsolation())
      fed = m;
  ASSERT_TRUE(fed);
  TKorvelTableCellItem* source = ItemOf(consolation, fed, 7);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->Text, fed->SourceName(false));
  EXPECT_TRUE(source->Text.startsWith(QStringLiteral("Loser"))) << source->Text.toStdString();

  // Planned times only up to the view's date.
  main.PrintScheduledDate = EncodeDate(2025, 6, 2);
  PaintAll(main);
  EXPECT_EQ(ItemOf(main, ms->MatchByPlanning(3002), 3)->Text, QString());
}

TEST_F(KorvelDrawCells, SeedsAreBoldOnBothLinesOfAPairAndOnlyWhenSwitchedOn) {
  TDraw* md = DrawOf(T, "MD");
  TKorvelDraw& view = *Views->KorvelDraws(md)[0];
  TMatch* seeded = md->MatchByPlanning(4001);
  TMatch* unseeded = md->MatchByPlanning(4002);
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    T.ShowSeedsBold = on;
    PaintAll(view);
    for (int32_t kind : {1, 2}) {
      EXPECT_EQ(ItemOf(view, seeded, kind)->FontBold, on) << kind;
      EXPECT_FALSE(ItemOf(view, unseeded, kind)->FontBold) << kind;
    }
    EXPECT_EQ(ItemOf(view, seeded, 2)->Text, seeded->Entry()->Player2()->FormatName());
  }
}

TEST_F(KorvelDrawCells, RoundRobinResultsAndStandings) {
  TDraw* rr = DrawOf(T, "RR");
  TKorvelDraw& view = *Views->KorvelDraws(rr)[0];
  PaintAll(view);
  EXPECT_EQ(ItemOf(view, rr->MatchByPlanning(1002), 3)->Text, QStringLiteral("6-3 6-4 "));
  ASSERT_EQ(rr->RankingList().Count(), 4);
  // Standings rows start below the grid (rows 1-4) and the caption row (5).
  const TKorvelTableCell* names = view.GetCell(1, 6);
  ASSERT_EQ(names->Items().At(0)->ItemType, 6);
  EXPECT_EQ(names->Items().At(0)->Text, rr->RankingList()[0]->Entry()->Player1()->FormatName());
  EXPECT_EQ(view.GetCell(0, 6)->Items().At(0)->Text, rr->RankingList()[0]->StandingValue(0) + u' ');
  const TKorvelTableCell* caption = view.GetCell(1, 5);
  EXPECT_TRUE(caption->Items().At(0)->Text.startsWith(QStringLiteral("Standings")));
}

// Tints of the cells that belong with the current one, by draw family; printing shows none.
TEST_F(KorvelDrawCells, RelatedCellsAreTintedOnScreenOnly) {
  struct TRow {
    const char* Name;
    const char* Event;
    int32_t Selected;
    int32_t Tinted;  // planning of a cell that gets the tint
    int32_t Kind;    // the kind of item of that cell
    QColor Tint;
    int32_t Plain;  // planning of a name cell that does not
  };
  const TRow rows[] = {
      {"knock-out: other positions of the entry", "MS", 4001, 3001, 1, kSameEntry, 4003},
      {"round robin: the names of the row and the column", "RR", 1002, 2000, 1, kRelated, 3000},
      {"Swiss ladder: the names of both players", "SW", 1001, 1000, 1, kRelated, 4000},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TDraw* draw = DrawOf(T, row.Event);
    TKorvelDraw& view = *Views->KorvelDraws(draw)[0];
    ASSERT_TRUE(view.SelectMatch(draw->MatchByPlanning(row.Selected)));
    PaintAll(view);
    TKorvelTableCell* tinted = nullptr;
    TKorvelTableCell* plain = nullptr;
    ASSERT_TRUE(ItemOf(view, draw->MatchByPlanning(row.Tinted), row.Kind, &tinted));
    ASSERT_TRUE(ItemOf(view, draw->MatchByPlanning(row.Plain), 1, &plain));
    EXPECT_EQ(tinted->Color, row.Tint);
    EXPECT_EQ(plain->Color, clWindow);
    view.PaintToMetaFile();
    EXPECT_EQ(tinted->Color, clWindow) << "printing";
  }
}

// Where the loser of the current pairing goes: the play-off for third place in the main view.
TEST(KorvelDrawTint, TheLosersDestinationOfTheCurrentPairing) {
  TScopedProgramContext context;
  TTournament t;
  TGeneratedDraws g(t);
  TDraw* draw = g.Draw(g.Event("MS"), {1, 8, 4});
  g.Fill(draw);
  TDrawViewSet views(t, nullptr, nullptr);
  views.LoadKorvelDraw(draw);
  TKorvelDraw& view = *views.KorvelDraws(draw)[0];
  // The first semifinal: the loser of its pairing plays for third place.
  TMatch* semifinal = draw->MatchByPlanning(2001);
  ASSERT_TRUE(semifinal->Source1() && semifinal->Source1()->LoserTo());
  TMatch* thirdPlace = semifinal->Source1()->LoserTo();
  EXPECT_EQ(thirdPlace->Planning(), 2003);
  ASSERT_TRUE(view.IsMatchVisible(thirdPlace));
  ASSERT_TRUE(view.SelectMatch(semifinal));
  view.SetBounds(4000, 4000);
  view.Paint();
  TKorvelTableCell* cell = nullptr;
  ASSERT_TRUE(ItemOf(view, thirdPlace, 2, &cell) || ItemOf(view, thirdPlace, 1, &cell));
  EXPECT_EQ(cell->Color, kRelated);
}

// The optional columns of a slot, edition by edition.
class KorvelDrawColumns : public ::testing::Test {
 protected:
  KorvelDrawColumns() { T.InitSport(0, ttRacquet); }
  TScopedProgramContext Context;
  TTournament T;
  TGeneratedDraws G{T};
};

TEST_F(KorvelDrawColumns, FourteenColumnsOfASlot) {
  TEvent* event = G.Event("MS");
  TEvent* other = G.Event("MD", true);
  TDraw* draw = G.Draw(event, {1, 8});
  G.Fill(draw);
  TMatch* slot = draw->MatchByPlanning(4001);
  TPlayer* p = slot->Entry()->Player1();
  p->MemberID = QStringLiteral("M-17");
  p->DateOfBirth = EncodeDate(2001, 4, 5);
  p->City = QStringLiteral("Lakeside");
  p->State = QStringLiteral("North");
  p->PlaysPreviousWeek = true;
  TCountry* country = T.Countries().Add();
  country->Code = QStringLiteral("NED");
  country->ImageIndex = 42;
  p->Country = country;
  TClub* club = T.Clubs().Add();
  club->Name = QStringLiteral("Lawn Club");
  club->Abbreviation = QStringLiteral("LC");
  TDistrict* district = T.Districts().Add();
  district->Code = QStringLiteral("D7");
  club->SetDistrict(district);
  p->SetClub(club);
  // Still playing in another event.
  TEntry* doubles = T.Entries().Add();
  doubles->SetEvent(other);
  doubles->SetPlayer1(p);
  G.Draw(other, {1, 4})->MatchByPlanning(3001)->SetEntry(doubles);

  TDrawViewSet views(T, nullptr, nullptr);
  views.LoadKorvelDraw(draw);
  const TKorvelDraw& view = *views.KorvelDraws(draw)[0];
  struct TRow {
    int32_t Code;
    QString Text;
    int32_t Image = -1;
  };
  const TRow rows[] = {
      {101, QStringLiteral("M-17")},  {121, FormatDisplayDate(p->DateOfBirth)},
      {151, QStringLiteral("D7")},    {161, QStringLiteral("LC")},
      {171, QStringLiteral("North")}, {181, QStringLiteral("NED")},
      {191, QString(), 42},           {221, QStringLiteral("Lakeside")},
      {231, QStringLiteral("*  MD")}, {102, QString()},  // a single has no second player
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Code);
    QString text = QStringLiteral("stale");
    int32_t image = 0, state = 0;
    view.UpdateExtraColumnInformation(slot, row.Code, text, image, state);
    EXPECT_EQ(text, row.Text);
    EXPECT_EQ(image, row.Image);
    EXPECT_EQ(state, -1);
  }
  // The acceptance status of the entry in the draw's stage, on the first player's line only.
  TStageEntry* stageEntry = slot->Entry()->StageEntries().FindStage(draw->Stage());
  ASSERT_TRUE(stageEntry);
  stageEntry->Status = 1;
  for (auto [code, expected] : {std::pair{131, stageEntry->StatusName()}, std::pair{132, QString()}}) {
    QString text;
    int32_t image = 0, state = 0;
    view.UpdateExtraColumnInformation(slot, code, text, image, state);
    EXPECT_EQ(text, expected) << code;
  }
  EXPECT_FALSE(stageEntry->StatusName().isEmpty());
  // The county replaces the state for the organization that uses counties.
  T.SetOrganization(17);
  p->County = country;
  QString text;
  int32_t image = 0, state = 0;
  view.UpdateExtraColumnInformation(slot, 171, text, image, state);
  EXPECT_EQ(text, QStringLiteral("NED"));
}

TEST_F(KorvelDrawColumns, RankingColumnByEdition) {
  struct TRow {
    const char* Name;
    int Edition;
    bool Doubles;
    int32_t Pro, Federation;
    int32_t Code;
    std::function<QString(const TEntry&, const TPlayer*, const TEvent*)> Expected;
  };
  auto column = [](int32_t n) {
    return [n](const TEntry& e, const TPlayer* p, const TEvent*) { return e.GetStringValue(n, p, nullptr); };
  };
  auto eventRanking = [](const TEntry&, const TPlayer* p, const TEvent* event) {
    return p->EventRankingAsString(event);
  };
  auto fixed = [](const char* text) {
    return [text](const TEntry&, const TPlayer*, const TEvent*) { return QString::fromLatin1(text); };
  };
  const TRow rows[] = {
      {"edition 1 singles: the professional ranking", edRERUD, false, 12, 40, 141, fixed("12")},
      {"edition 1 singles: the federation ranking starred", edRERUD, false, 0, 40, 141, fixed("*40")},
      {"edition 1 doubles: the combined seed ranking", edRERUD, true, 0, 0, 141, column(43)},
      {"edition 1 doubles: no second ranking", edRERUD, true, 0, 0, 142, fixed("")},
      {"edition 2 doubles: the junior seed ranking", edDEZURA, true, 0, 0, 142, column(62)},
      {"edition 5 singles: the event ranking", edMVJX, false, 0, 0, 141, eventRanking},
      {"edition 7 singles: the wheelchair seed rank", edZIVOVA, false, 0, 0, 141, column(87)},
      {"edition 7 doubles: the combined wheelchair rank", edZIVOVA, true, 0, 0, 141, column(105)},
      {"edition 8 doubles: the event ranking column", edRURODE, true, 0, 0, 142, column(11)},
      {"general edition", edJX, true, 0, 0, 142, eventRanking},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Context->Edition = row.Edition;
    TEvent* event = G.Event("E", row.Doubles);
    TDraw* draw = G.Draw(event, {1, 4});
    G.Fill(draw);
    TMatch* slot = draw->MatchByPlanning(3001);
    TPlayer* player = row.Code % 10 == 1 ? slot->Entry()->Player1() : slot->Entry()->Player2();
    player->ProRanking1 = row.Pro;
    player->Ranking1 = row.Federation;
    TDrawViewSet views(T, nullptr, nullptr);
    views.LoadKorvelDraw(draw);
    QString text;
    int32_t image = 0, state = 0;
    views.KorvelDraws(draw)[0]->UpdateExtraColumnInformation(slot, row.Code, text, image, state);
    EXPECT_EQ(text, row.Expected(*slot->Entry(), player, event));
  }
}

}  // namespace
