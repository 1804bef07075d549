#include "app/drawspage/drawspage.h"
#include "controls/drawviewset.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "tests/controls/generateddraw.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

namespace {

// The sheets of the draws page, kept as a list of captions and views.
class TFakeDrawSheets final : public IDrawSheets {
 public:
  struct TSheet {
    QString Caption;
    TKorvelDraw* View = nullptr;
  };
  std::vector<TSheet> Sheets;
  int32_t Active = -1;
  bool Visible = false;
  QStringList Calls;

  void SetSheetsVisible(bool visible) override { Visible = visible; }
  void ClearSheets() override {
    Sheets.clear();
    Active = -1;
  }
  void AddViewSheet(TKorvelDraw* view, const QString& caption) override {
    Sheets.push_back({caption, view});
    if (Active < 0)
      Active = 0;
  }
  void AddLabelSheet(const QString& text) override { AddViewSheet(nullptr, QStringLiteral("label:") + text); }
  int32_t SheetCount() const override { return int32_t(Sheets.size()); }
  int32_t ActiveSheet() const override { return Active; }
  void SetActiveSheet(int32_t index) override { Active = index; }
  TKorvelDraw* SheetView(int32_t index) const override { return Sheets[size_t(index)].View; }
  void FocusView(TKorvelDraw*) override { Calls << QStringLiteral("Focus"); }
  void RepaintView(TKorvelDraw*) override { Calls << QStringLiteral("Repaint"); }
  void ReleaseView(TKorvelDraw*) override { Calls << QStringLiteral("Release"); }
  void RestoreView(TKorvelDraw*) override { Calls << QStringLiteral("Restore"); }
  QStringList Captions() const {
    QStringList captions;
    for (const TSheet& sheet : Sheets)
      captions << sheet.Caption;
    return captions;
  }
};

class DrawsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FContext->Edition = edJX;
    T.InitSport(0, ttRacquet);
    Page.SelectedEvent = [this] { return Selected; };
    Page.SelectEvent = [this](TEvent* event) {
      if (Selected != event) {
        Selected = event;
        Page.ShowDraws();
      }
      return true;
    };
    Page.ShowPage = [this] { Calls << QStringLiteral("ShowPage"); };
  }
  TDraw* Load(TDraw* draw) {
    Views.LoadKorvelDraw(draw);
    return draw;
  }

  TScopedProgramContext FContext;
  TTournament T;
  TGeneratedDraws G{T};
  TScriptedUserInterface UI;
  TDrawViewSet Views{T, nullptr, nullptr};
  TFakeDrawSheets Sheets;
  TDrawsPage Page{T, Views, Sheets, UI};
  TEvent* Selected = nullptr;
  QStringList Calls;
};

TEST_F(DrawsPageTest, ActionsFollowTheKindOfCell) {
  TEvent* singles = G.Event("MS");
  TDraw* knockOut = G.Draw(singles, {1, 4});
  G.Fill(knockOut);
  TEvent* doubles = G.Event("MD", true);
  TDraw* doublesDraw = G.Draw(doubles, {1, 4});
  G.Fill(doublesDraw);
  doublesDraw->MatchByPlanning(3004)->SetEntry(nullptr);
  TDraw* group = G.Draw(G.Event("RR"), {2, 4});
  G.Fill(group);
  // A Swiss ladder laid out as a group whose cells have a round.
  TDraw* ladder = G.Draw(G.Event("SW"), {2, 4});
  G.Fill(ladder);
  ladder->DrawType = drawTypeSwissLadder;
  TMatch* ladderMatch = nullptr;
  for (TMatch* match : ladder->Matches())
    if (match->Source1())
      ladderMatch = match;
  ASSERT_NE(ladderMatch, nullptr);
  ladderMatch->RoundNr = 2;
  const QString ladderRoundRobin = ladder->IsRoundRobin() ? QStringLiteral("1") : QStringLiteral("0");
  TMatch* groupMatch = nullptr;
  for (TMatch* match : group->Matches())
    if (match->Source1())
      groupMatch = match;

  const QStringList names{"DrawMatchProperties",    "DrawEntryProperties", "DrawChangePartner",
                          "DrawSelectEntry",        "DrawDeleteEntry",     "DrawClearMatch",
                          "DrawScheduleRoundRobin", "DrawStandingsThis",   "DrawGenerateSwissLadder"};
  struct TCase {
    const char* Name;
    const TMatch* Cell;
    QString Enabled;  // one letter a name: 1 enabled, 0 disabled
  };
  const TCase cases[] = {
      {"no cell", nullptr, "000000000"},
      {"singles position with an entry", knockOut->MatchByPlanning(3001), "010110000"},
      {"doubles position with an entry", doublesDraw->MatchByPlanning(3001), "011110000"},
      {"empty position", doublesDraw->MatchByPlanning(3004), "000100000"},
      {"knock-out match", knockOut->MatchByPlanning(2001), "100001000"},
      {"round-robin cell", groupMatch, "100001110"},
      {"Swiss ladder match", ladderMatch, QStringLiteral("100001") + ladderRoundRobin + QStringLiteral("01")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QHash<QString, TDrawActionState> state = DrawActionRules(c.Cell);
    QString enabled;
    for (const QString& name : names)
      enabled += state.value(name).Enabled ? u'1' : u'0';
    EXPECT_EQ(enabled, c.Enabled);
    EXPECT_EQ(state.value(QStringLiteral("DrawGenerateSwissLadder")).Visible, c.Cell == ladderMatch);
  }
}

TEST_F(DrawsPageTest, SheetsPerViewInSortOrderAndTheLastChosenComesBack) {
  TEvent* event = G.Event("MS");
  TDraw* first = Load(G.Draw(event, {1, 8, 0, 1}, "Q & A"));
  G.Fill(first);
  TEvent* empty = G.Event("WS");
  Selected = event;
  Page.ShowDraws();
  EXPECT_TRUE(Sheets.Visible);
  ASSERT_EQ(Sheets.SheetCount(), int32_t(Views.KorvelDraws(first).size()));
  ASSERT_GE(Sheets.SheetCount(), 2);
  EXPECT_TRUE(Sheets.Captions()[0].contains(QStringLiteral("Q && A")));

  Sheets.SetActiveSheet(1);
  Page.SheetChanged();
  EXPECT_EQ(event->LastVisibleDraw, 1);
  Selected = empty;
  Page.ShowDraws();
  EXPECT_EQ(Sheets.Captions(), QStringList{"label:No draws"});
  Selected = event;
  Page.ShowDraws();
  EXPECT_EQ(Sheets.ActiveSheet(), 1);
  event->LastVisibleDraw = 99;
  Page.ShowDraws();
  EXPECT_EQ(Sheets.ActiveSheet(), 0);

  Selected = nullptr;
  Page.ShowDraws();
  EXPECT_FALSE(Sheets.Visible);
  EXPECT_EQ(Sheets.SheetCount(), 0);
}

TEST_F(DrawsPageTest, AMatchIsFoundAfterItsEventsSheetsAreBuilt) {
  TEvent* event = G.Event("MS");
  TDraw* draw = Load(G.Draw(event, {1, 8}));
  G.Fill(draw);
  TEvent* other = G.Event("WS");
  Load(G.Draw(other, {1, 4}));
  Selected = other;
  Page.ShowDraws();
  TMatch* match = draw->MatchByPlanning(2001);
  Page.ShowMatchInDraw(match);
  EXPECT_EQ(Selected, event);
  EXPECT_EQ(Page.GetActiveKorvelDraw(), Views.KorvelDraws(draw)[0]);
  EXPECT_EQ(Page.GetActiveKorvelDraw()->SelectedMatch(), match);
  EXPECT_EQ(Calls, QStringList{"ShowPage"});
  EXPECT_TRUE(Sheets.Calls.contains(QStringLiteral("Focus")));
}

TEST_F(DrawsPageTest, AMirrorCellsHighlightGoesToThePairingsMatch) {
  TEvent* event = G.Event("RR");
  TDraw* group = Load(G.Draw(event, {2, 3}));
  G.Fill(group);
  TMatch* mirror = nullptr;
  for (TMatch* cell : group->Matches())
    if (cell->Source1() && !cell->IsMatch() && cell->ReverseMatch())
      mirror = cell;
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(HighlightTarget(mirror), mirror->ReverseMatch());
  EXPECT_EQ(HighlightTarget(mirror->ReverseMatch()), mirror->ReverseMatch());
}

TEST_F(DrawsPageTest, TheRoundRobinDialogGivesTheViewBackAlsoAfterAFailure) {
  TEvent* event = G.Event("RR");
  Load(G.Draw(event, {2, 3}));
  Selected = event;
  Page.ShowDraws();
  Page.RoundRobinResults = [](TKorvelDraw*) { throw ERangeError(QStringLiteral("broken")); };
  EXPECT_THROW(Page.RoundRobinResultsExecute(), ERangeError);
  EXPECT_EQ(Sheets.Calls, (QStringList{"Release", "Restore", "Repaint"}));
}

TEST(DrawsPageNotice, TheFinishedNoticeComesWhenNoEventIsLeftToPlay) {
  struct TCase {
    const char* Name;
    int32_t Organization, TournamentType;
    bool Active, Submission;
    std::vector<int32_t> Statuses;
    QString Start;  // empty: no notice
  };
  const TCase cases[] = {
      {"KNLTB open tournament finished",
       1,
       1,
       true,
       false,
       {esFinished, esNoRoster, esNoDraws},
       "Uw toernooi"},
      {"an event still scheduled", 104, 1, true, false, {esFinished, esScheduled}, {}},
      {"nothing finished", 1, 1, true, false, {esNoRoster}, {}},
      {"other organization with result submission",
       7,
       0,
       true,
       true,
       {esFinished},
       "Your tournament is finished."},
      {"other organization without it", 7, 1, true, false, {esFinished}, {}},
      {"no active tournament", 1, 1, false, false, {esFinished}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString notice =
        FinishedTournamentNotice(c.Organization, c.TournamentType, c.Active, c.Submission, c.Statuses);
    if (c.Start.isEmpty()) {
      EXPECT_TRUE(notice.isEmpty());
    }
    else
      EXPECT_TRUE(notice.startsWith(c.Start)) << notice.toStdString();
  }
}

}  // namespace
