#include "controls/drawviewset.h"
#include "foundation/programcontext.h"
#include "tests/controls/generateddraw.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

// A tournament whose user-interface hooks record what the views ask of them.
class KorvelDrawInteraction : public ::testing::Test {
 protected:
  KorvelDrawInteraction() {
    Context->Edition = edJX;
    T.InitSport(0, ttRacquet);
    T.TournamentDays().Add()->Date = EncodeDate(2025, 6, 2);
    auto record = [this](const char* hook) { return [this, hook](TMatch* m) { Hooks << Name(hook, m); }; };
    T.OnMatchProperties = record("properties");
    T.OnPlanEvent = record("plan");
    T.OnShowMatch = record("show");
    T.OnShowOOPMatch = record("oop");
    T.OnReplacePartner = record("partner");
    T.OnSelectEntry = [this](TMatch* m, auto&, auto&, auto&) { Hooks << Name("select", m); };
    T.OnSelectConsolationEntry = [this](TMatch* m, auto&, auto&, auto&) { Hooks << Name("consolation", m); };
    T.OnEntryProperties = [this](TEntry*) { Hooks << QStringLiteral("entry"); };
    T.OnSaveMatch = [this](TMatch* m) { Saved.push_back(m); };
    T.OnSaveTournamentLog = [this](int32_t group, int32_t action, const QString& log, int32_t data) {
      Logs << QStringLiteral("%1/%2/%3\n").arg(group).arg(action).arg(data) + log;
    };
  }
  ~KorvelDrawInteraction() override { EXPECT_TRUE(UI.AllUsed()); }

  static QString Name(const char* hook, const TMatch* m) {
    return QStringLiteral("%1 %2").arg(QLatin1String(hook)).arg(m ? m->Planning() : 0);
  }

  TKorvelDraw& View(TDraw* draw, size_t index = 0) {
    Views.LoadKorvelDraw(draw);
    return *Views.KorvelDraws(draw).at(index);
  }

  void Press(TKorvelDraw& view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    int k = key;
    view.KeyDown(k, modifiers);
  }

  TScopedProgramContext Context;
  TTournament T;
  TGeneratedDraws G{T};
  TScriptedUserInterface UI;
  TDrawViewSet Views{T, nullptr, &UI};
  QStringList Hooks, Logs;
  std::vector<TMatch*> Saved;
};

TEST_F(KorvelDrawInteraction, EnterActsByTheKindOfCell) {
  TDraw* withConsolation = G.Draw(G.Event("MS"), {1, 8, 0, consolationFirstRound});
  G.Fill(withConsolation);
  TDraw* withPlaces = G.Draw(G.Event("WS"), {1, 32, 8});
  G.Fill(withPlaces);
  struct TRow {
    const char* Name;
    TDraw* Draw;
    size_t View;
    int32_t Planning;  // 0: the first position the view shows
    QString Expected;  // the hook raised, empty for none
  };
  const TRow rows[] = {
      {"main position: entry selection", withConsolation, 0, 4001, QStringLiteral("select 4001")},
      {"match: its properties", withConsolation, 0, 3002, QStringLiteral("properties 3002")},
      {"loser node: the pairing's match", withConsolation, 1, 103001, QStringLiteral("properties 3001")},
      {"position of a place view: nothing", withPlaces, 1, 0, QString()},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TKorvelDraw& view = View(row.Draw, row.View);
    TMatch* target = row.Planning ? row.Draw->MatchByPlanning(row.Planning) : nullptr;
    for (int32_t r = 1; r < view.Rows() && !target; ++r)
      for (int32_t c = 0; c < view.KorvelTableRows().At(r)->Cols() && !target; ++c)
        target = static_cast<TMatch*>(view.GetCell(c, r)->Data);
    ASSERT_TRUE(target);
    if (!row.Planning) {  // the place's first position, fed from outside instead of by a loser
      target->SetSource1(nullptr);
      target->SetSource2(nullptr);
    }
    ASSERT_TRUE(view.SelectMatch(target));
    Hooks.clear();
    Press(view, Qt::Key_Return);
    EXPECT_EQ(Hooks, row.Expected.isEmpty() ? QStringList() : QStringList{row.Expected});
  }
}

TEST_F(KorvelDrawInteraction, KeysRaiseTheirHooks) {
  TEvent* event = G.Event("MD", true);
  TDraw* draw = G.Draw(event, {1, 8});
  G.Fill(draw);
  TKorvelDraw& view = View(draw);
  struct TRow {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int32_t Planning;
    QString Expected;
  };
  const TRow rows[] = {
      {Qt::Key_F6, Qt::NoModifier, 3001, QStringLiteral("show 3001")},
      {Qt::Key_F6, Qt::ShiftModifier, 3001, QStringLiteral("oop 3001")},
      {Qt::Key_F7, Qt::NoModifier, 3002, QStringLiteral("plan 3002")},
      {Qt::Key_F12, Qt::NoModifier, 4003, QStringLiteral("partner 4003")},
      {Qt::Key_F12, Qt::NoModifier, 3001, QString()},  // a match has no partner to replace
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Expected.toStdString());
    ASSERT_TRUE(view.SelectMatch(draw->MatchByPlanning(row.Planning)));
    Hooks.clear();
    Press(view, row.Key, row.Modifiers);
    EXPECT_EQ(Hooks, row.Expected.isEmpty() ? QStringList() : QStringList{row.Expected});
  }
}

TEST_F(KorvelDrawInteraction, ACellWithoutAMatchSaysNoMatchExceptOnEnter) {
  TDraw* draw = G.Draw(G.Event("MS"), {1, 8});
  G.Fill(draw);
  TKorvelDraw& view = View(draw);
  // Row 1 of the second round holds nothing.
  view.SetRow(1);
  view.SetCol(15 + 1);
  ASSERT_EQ(view.SelectedMatch(), nullptr);
  Press(view, Qt::Key_Return);
  EXPECT_TRUE(UI.Messages.isEmpty());
  for (int key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F12, Qt::Key_Delete})
    Press(view, key);
  EXPECT_EQ(UI.Messages, QStringList(4, QStringLiteral("Information: no match")));
  EXPECT_TRUE(Hooks.isEmpty());
}

TEST_F(KorvelDrawInteraction, DeleteRemovesAnEntryAfterYesAndLogsIt) {
  TEvent* event = G.Event("MS");
  TDraw* draw = G.Draw(event, {1, 8});
  const std::vector<TEntry*> entries = G.Fill(draw, 2);
  TKorvelDraw& view = View(draw);
  TMatch* position = draw->MatchByPlanning(4001);
  const QString caption = entries[0]->Caption(false);

  struct TRow {
    bool Yes;
    int Logs;
    TEntry* After;
  };
  for (const TRow& row : {TRow{false, 0, entries[0]}, TRow{true, 1, nullptr}}) {
    SCOPED_TRACE(row.Yes ? "yes" : "no");
    ASSERT_TRUE(view.SelectMatch(position));
    UI.ExpectYesNo(QStringLiteral("Are you sure you want to remove %1 from the draw?").arg(caption), row.Yes);
    Press(view, Qt::Key_Delete);
    EXPECT_EQ(Logs.size(), row.Logs);
    EXPECT_EQ(position->Entry(), row.After);
  }
  ASSERT_EQ(Logs.size(), 1);
  const QStringList lines = Logs[0].split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.value(0).section(u'\n', 0, 0), QStringLiteral("4/10/%1").arg(position->ID()));
  EXPECT_TRUE(lines.value(0).section(u'\n', 1).startsWith(QStringLiteral("COMPUTER: ")));
  EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("USER: ")));
  EXPECT_EQ(lines.mid(2),
            (QStringList{QStringLiteral("Delete player/link from draw"), QStringLiteral("Draw:MS - Main"),
                         QStringLiteral("Line:1"),
                         QStringLiteral("Entry:") + caption + QStringLiteral("[Seed: 1] [Status: ]")}));
}

TEST_F(KorvelDrawInteraction, DeleteHidesAByeWithoutAQuestion) {
  TDraw* draw = G.Draw(G.Event("MS"), {1, 8});
  TKorvelDraw& view = View(draw);
  TMatch* bye = draw->MatchByPlanning(4002);
  bye->ShowBye = true;
  ASSERT_TRUE(view.SelectMatch(bye));
  Saved.clear();
  Press(view, Qt::Key_Delete);
  EXPECT_FALSE(bye->ShowBye);
  EXPECT_EQ(Saved, std::vector<TMatch*>{bye});
  EXPECT_TRUE(UI.Questions.isEmpty());
  EXPECT_TRUE(Logs.isEmpty());
}

TEST_F(KorvelDrawInteraction, DeleteOnAResultAsksToClearTheMatch) {
  TDraw* draw = G.Draw(G.Event("MS"), {1, 8});
  G.Fill(draw);
  TKorvelDraw& view = View(draw);
  TMatch* match = draw->MatchByPlanning(3001);
  match->SetWinner(1);
  match->ProcessWinner();
  ASSERT_TRUE(match->Entry());
  ASSERT_TRUE(view.SelectMatch(match));
  UI.ExpectYesNo(QStringLiteral("Clear Match?"), true);
  Press(view, Qt::Key_Delete);
  EXPECT_EQ(match->Winner(), 0);
  EXPECT_EQ(match->Entry(), nullptr);
  EXPECT_TRUE(Logs.isEmpty());
}

// The cursor's moves, each row a start, a key and where the cursor ends.
TEST_F(KorvelDrawInteraction, ArrowsFollowTheDrawFamily) {
  struct TRow {
    const char* Name;
    TDrawShape Shape;
    int32_t From;  // planning of the start cell
    int Key;
    int32_t To;  // tag of the cell the cursor ends on
  };
  const TRow rows[] = {
      {"knock-out right: to the match fed", {1, 8}, 4003, Qt::Key_Right, 3002},
      {"knock-out left: to the first source", {1, 8}, 3002, Qt::Key_Left, 4003},
      {"knock-out down: the next position", {1, 8}, 4001, Qt::Key_Down, 4002},
      {"knock-out up: the position above", {1, 8}, 4002, Qt::Key_Up, 4001},
      {"knock-out left from a first-round position: nowhere", {1, 8}, 4002, Qt::Key_Left, 4002},
      {"round robin right: the next result cell", {2, 4}, 1002, Qt::Key_Right, 1003},
      {"round robin left: the previous result cell", {2, 4}, 1003, Qt::Key_Left, 1002},
      {"round robin down: the next row", {2, 4}, 1002, Qt::Key_Down, 2002},
      {"round robin down from the last row skips the standings", {2, 4}, 4002, Qt::Key_Down, 4002},
      {"Swiss ladder right: the next round", {17, 4, 0, 0, 3}, 2001, Qt::Key_Right, 2002},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TDraw* draw = G.Draw(G.Event("X"), row.Shape);
    G.Fill(draw);
    TKorvelDraw& view = View(draw);
    ASSERT_TRUE(view.SelectMatch(draw->MatchByPlanning(row.From)));
    Press(view, row.Key);
    ASSERT_TRUE(view.GetCell(view.Col(), view.Row()));
    EXPECT_EQ(view.GetCell(view.Col(), view.Row())->Tag, row.To);
  }
}

TEST_F(KorvelDrawInteraction, SelectMatchOfAnotherDrawKeepsTheCursor) {
  TDraw* first = G.Draw(G.Event("A"), {1, 8});
  TDraw* second = G.Draw(G.Event("B"), {1, 8});
  TKorvelDraw& view = View(first);
  ASSERT_TRUE(view.SelectMatch(first->MatchByPlanning(3002)));
  const QPoint before(view.Col(), view.Row());
  EXPECT_FALSE(view.SelectMatch(second->MatchByPlanning(3002)));
  EXPECT_EQ(QPoint(view.Col(), view.Row()), before);
}

TEST_F(KorvelDrawInteraction, TabNamesByEdition) {
  struct TRow {
    const char* Name;
    int Edition;
    TDrawShape Shape;
    size_t View;
    QString DrawName;
    QString Expected;
  };
  const TRow rows[] = {
      {"consolation", edJX, {1, 8, 0, consolationFirstRound}, 1, "Main", "Main - Consolation"},
      {"bonus draw in edition 6", edRUREDI, {1, 8, 0, consolationFirstRound}, 1, "Main", "Main - Bonus Draw"},
      {"bonus draw in edition 5",
       edMVJX,
       {1, 8, 0, consolationFirstRound, 0, false, 4},
       1,
       "Main",
       "Main - Bonus Draw"},
      {"edition 5 drops Main Draw", edMVJX, {1, 16, 16}, 1, "Main Draw", "Position 9-16"},
      {"the general edition keeps it", edJX, {1, 16, 16}, 1, "Main Draw", "Main Draw - Position 9-16"},
      {"places 5-8", edJX, {1, 32, 8}, 1, "Main", "Main - Position 5-8"},
      {"compass 32 south", edJX, {5, 32}, 3, "Compass", "Compass - Consolation Draw (Pos 21-32)"},
      {"compass 32 north", edJX, {5, 32}, 2, "Compass", "Compass - Main Draw (Pos 5-16)"},
      {"compass 64 north-east", edJX, {5, 64}, 3, "Compass", "Compass - North-East"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Context->Edition = row.Edition;
    TDraw* draw = G.Draw(G.Event("MS"), row.Shape, qPrintable(row.DrawName));
    EXPECT_EQ(View(draw, row.View).TabName(), row.Expected);
  }
}

TEST_F(KorvelDrawInteraction, AsXMLEscapesNames) {
  TDraw* draw = G.Draw(G.Event("Mixed & Open"), {1, 8}, "A&B");
  draw->SetID(12);
  QStringList xml;
  View(draw).AsXML(xml);
  EXPECT_EQ(xml, QStringList{
                     QStringLiteral("  <KORVELDRAW ID=\"120001\" SHEETID=\"1\" DRAWNAME=\"Mixed &amp; Open\" "
                                    "TABNAME=\"A&amp;B\" DRAWSUBTYPE=\"0\" DRAWID=\"12\"></KORVELDRAW>")});
}

TEST_F(KorvelDrawInteraction, CtrlEnterFeedsAFirstMatchConsolation) {
  TDraw* draw = G.Draw(G.Event("MS"), {1, 8, 0, consolationFirstMatch});
  G.Fill(draw);
  TKorvelDraw& consolation = View(draw, 1);
  TMatch* loser = nullptr;
  for (TMatch* m : draw->Matches())
    if (m->IsConsolation() && m->IsLoser() && consolation.IsMatchVisible(m))
      loser = m;
  ASSERT_TRUE(loser);
  ASSERT_TRUE(consolation.SelectMatch(loser));
  Press(consolation, Qt::Key_Return, Qt::ControlModifier);
  // The model fires the select-entry hook for the consolation slot.
  EXPECT_EQ(Hooks, QStringList{Name("select", loser)});
}

}  // namespace

namespace {

// A draw or a consolation without lines yet opens as an empty sheet, without a message, beside
// the draw's other views.
TEST_F(KorvelDrawInteraction, AnEmptyPartShowsAnEmptySheetSilently) {
  struct TRow {
    const char* Name;
    int Edition;
    TDrawShape Shape;
    size_t EmptyView;
  } rows[] = {
      {"federation consolation, size not set", edDEZURA, {1, 8, 0, consolationFirstRound}, 1},
      {"federation first-match consolation, size not set", edRERUD, {1, 8, 0, consolationFirstMatch}, 1},
      {"federation full feed-in consolation, size not set", edMVJX, {1, 16, 0, consolationFullFeedIn}, 1},
      {"consolation of a draw of one line", edJX, {1, 1, 0, consolationFirstRound}, 1},
      {"repechage of a draw of one line", edJX, {1, 1, 0, consolationRepechageSemi}, 1},
      {"knock-out draw of no lines", edJX, {1, 0}, 0},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    Context->Edition = row.Edition;
    TDraw* draw = G.Draw(G.Event("MS"), row.Shape);
    Views.LoadKorvelDraw(draw);
    const std::vector<TKorvelDraw*>& views = Views.KorvelDraws(draw);
    ASSERT_GT(views.size(), row.EmptyView);
    const TKorvelDraw& empty = *views[row.EmptyView];
    EXPECT_EQ(empty.Rows(), 1);  // the caption row alone
    for (int32_t r = 0; r < empty.Rows(); ++r)
      for (int32_t c = 0; c < empty.KorvelTableRows().At(r)->Cols(); ++c)
        EXPECT_EQ(empty.GetCell(c, r)->Data, nullptr);
    if (row.EmptyView > 0) {
      EXPECT_GT(views[0]->Rows(), 1);  // the main bracket is laid out as ever
    }
    EXPECT_EQ(UI.Messages, QStringList());
    UI.Messages.clear();
  }
}

// A part that cannot be laid out is reported; the draw's other views and the tournament load.
TEST_F(KorvelDrawInteraction, ALayoutThatFailsIsReportedAndTheDrawStillLoads) {
  T.OnReadDrawTemplate = [](TDraw*, QStringList& lines) {
    lines = {QStringLiteral("template"), QStringLiteral("Entry;4001")};
  };
  TDraw* draw = G.Draw(G.Event("MS"), {15, 8});
  Views.LoadKorvelDraw(draw);
  ASSERT_EQ(Views.KorvelDraws(draw).size(), 1u);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: Main: "))) << UI.Messages[0].toStdString();
}

}  // namespace
