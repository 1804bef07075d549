#include "app/drawspage/drawtoolcommands.h"

#include "app/drawspage/drawpropertiescommand.h"
#include "app/commands/pagecommands.h"

#include "controls/drawviewset.h"
#include "foundation/exceptions.h"
#include "model/events/link.h"
#include "model/venue/court.h"
#include "storage/dm.h"
#include "tests/app/appfixture.h"

namespace {

// The roster and the draws page as the commands see them: the selection set by the test,
// each call written down.
class TFakeDrawToolViews final : public IDrawToolViews {
 public:
  TEvent* Event = nullptr;
  TStage* Stage = nullptr;
  std::vector<TDraw*> Selected;
  QStringList Calls;

  TEvent* RosterEvent() const override { return Event; }
  TStage* GetSelectedStage() const override { return Stage; }
  void ShowRosterDraws() override { Calls << QStringLiteral("ShowRosterDraws"); }
  std::vector<TDraw*> SelectedRosterDraws() const override { return Selected; }
  void RemoveRosterDraw(TDraw* draw) override {
    Calls << QStringLiteral("RemoveRosterDraw ") + draw->Event()->Name;
  }
  void SelectFocusedRosterDraw() override { Calls << QStringLiteral("SelectFocusedRosterDraw"); }
  bool FailSheets = false;
  void CloseDrawSheets(TDraw* draw) override {
    if (FailSheets)
      throw Exception(QStringLiteral("sheet gone"));
    Calls << QStringLiteral("CloseDrawSheets ") + draw->Event()->Name;
  }
  void RepaintCourtOverview() override { Calls << QStringLiteral("RepaintCourtOverview"); }
  void SelectRosterDraw(TDraw* draw) override {
    Calls << QStringLiteral("SelectRosterDraw ") + draw->Event()->Name;
  }
};

class DrawToolCommandsTest : public AppTest {
 protected:
  // A file with a knock-out draw of 8 (MS), one of 4 (WS) and a round robin of 4 (XD).
  void Open() {
    FFileName = BuiltFile(QStringLiteral("tools%1.jx").arg(++FFiles), [](TTournamentBuilder& b) {
      b.KnockOut(b.Event("MS"), 8);
      b.KnockOut(b.Event("WS"), 4);
      b.RoundRobin(b.Event("XD"), 4);
    });
    Reopen();
  }
  void Reopen() {
    if (Session->IsOpen())
      Session->CloseTournament();
    Session->OpenFile(FFileName, false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    Commands = std::make_unique<TMainCommands>(*Session);
    RegisterDrawToolCommands(*Commands, *Session, Tools, [this] { return Active; });
    RegisterPageCommands(*Commands, *Session, Tools);
    View.Calls.clear();
  }
  TDraw* DrawOf(const char* eventName) {
    for (TDraw* draw : Tournament.Draws())
      if (draw->Event() && draw->Event()->Name == QLatin1String(eventName))
        return draw;
    return nullptr;
  }
  TMatch* MatchInRound(TDraw* draw, int32_t round) {
    for (TMatch* match : draw->Matches())
      if (match->RoundNr == round && match->IsMatch())
        return match;
    return nullptr;
  }
  TKorvelDraw* ViewOf(TDraw* draw) { return Views.KorvelDraws(draw).front(); }
  // The refreshes the command asked for; the match lists repaint on every match saved.
  QStringList Refreshes() const {
    QStringList calls = View.CallsStartingWith(QStringLiteral("Refresh"));
    calls.removeAll(QStringLiteral("Refresh RepaintMatchLists"));
    return calls;
  }

  TDrawViewSet Views{Tournament, &DM, nullptr};
  TFakeDrawToolViews Tools;
  TKorvelDraw* Active = nullptr;
  QString FFileName;
  int FFiles = 0;
};

TEST_F(DrawToolCommandsTest, DeleteTakesTheDrawsTheirSheetsLinksAndCourts) {
  Open();
  TDraw* ms = DrawOf("MS");
  TLink* link = Tournament.Links().Add();
  link->SetSourceDraw(ms);
  link->SourceRanking = 1;
  link->Save();
  TCourt* court = Tournament.Courts().Add();
  court->Name = QStringLiteral("Centre");
  court->Save();
  court->SetMatch(MatchInRound(ms, 2));
  court->Save();
  Tools.Selected = {ms, DrawOf("WS"), DrawOf("XD")};

  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete 3 draws?"), false);
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawDelete")));
  EXPECT_EQ(Tournament.Draws().Count(), 3);
  EXPECT_EQ(Tools.Calls, QStringList{"ShowRosterDraws"});
  EXPECT_EQ(Refreshes(), QStringList{"Refresh UpdateStatusCount"});

  Tools.Calls.clear();
  View.Calls.clear();
  UI.ExpectYesNo(QStringLiteral("delete 3 draws"), true);
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawDelete")));
  EXPECT_EQ(Tournament.Draws().Count(), 0);
  EXPECT_EQ(Tournament.Links().Count(), 0);
  EXPECT_EQ(court->Match(), nullptr);
  EXPECT_EQ(Tools.Calls,
            QStringList({"ShowRosterDraws", "CloseDrawSheets XD", "RemoveRosterDraw XD", "CloseDrawSheets WS",
                         "RemoveRosterDraw WS", "CloseDrawSheets MS", "RepaintCourtOverview",
                         "RemoveRosterDraw MS", "SelectFocusedRosterDraw"}));
  EXPECT_EQ(Refreshes(), QStringList{"Refresh UpdateStatusCount"});
  EXPECT_EQ(UI.BusyDepth(), 0);
  EXPECT_TRUE(UI.AllUsed());

  Reopen();
  EXPECT_EQ(Tournament.Draws().Count(), 0);
  EXPECT_EQ(Tournament.Links().Count(), 0);
  ASSERT_EQ(Tournament.Courts().Count(), 1);
  EXPECT_EQ(Tournament.Courts()[0]->Match(), nullptr);
}

TEST_F(DrawToolCommandsTest, AFaultWhileDeletingPutsTheCursorBack) {
  Open();
  Tools.Selected = {DrawOf("MS")};
  Tools.FailSheets = true;
  UI.ExpectYesNo(QStringLiteral("delete 1 draws"), true);
  EXPECT_FALSE(Commands->Execute(QStringLiteral("DrawDelete")));
  EXPECT_EQ(UI.BusyDepth(), 0);
  EXPECT_EQ(UI.Messages, QStringList{"Error: sheet gone"});
  EXPECT_EQ(Tournament.Draws().Count(), 3);
}

TEST_F(DrawToolCommandsTest, AddDrawRefusesTheDutchRatingEventWithoutParent) {
  Dialogs.Present = {TDialog::DrawWizard};
  Open();
  Tournament.SetOrganization(104);
  TEvent* rating = DrawOf("MS")->Event();
  rating->SubGrading = 105;
  Tools.Event = rating;
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawAdd")));
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_EQ(UI.Messages[0],
            QStringLiteral("Information: Dit is een rating (inschrijf)onderdeel.\r\nGebruik menu "
                           "optie [schema - rating secties] om dit onderdeel te splitsen."));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  rating->SetParentEvent(DrawOf("WS")->Event());
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawAdd")));
  EXPECT_EQ(Dialogs.Shown, QStringList{"DrawWizard MS"});
  EXPECT_EQ(Refreshes(), QStringList({"Refresh ShowEntries", "Refresh ShowRoster"}));
  EXPECT_EQ(Tools.Calls, QStringList({"ShowRosterDraws", "ShowRosterDraws"}));
}

TEST_F(DrawToolCommandsTest, SwissRoundsWaitForThePreviousRoundAndRefuseAPlayedOne) {
  Dialogs.Present = {TDialog::MakeSwissLadder};
  Open();
  TDraw* ms = DrawOf("MS");
  Active = ViewOf(ms);
  const struct {
    const char* Name;
    int32_t Round;
    bool Played;
    QStringList Shown;
    QStringList Messages;
  } cases[] = {
      {"round 1 checks no earlier round", 1, false, {"MakeSwissLadder MS 1"}, {}},
      {"round 3 with round 2 open",
       3,
       false,
       {},
       {"Error: In the previous round one or more matches have no results. You cannot generate this round."}},
      {"round 1 with a result",
       1,
       true,
       {},
       {"Error: This round has 1 or more matches with a result. You cannot generate this round."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TMatch* match = MatchInRound(ms, c.Round);
    ASSERT_NE(match, nullptr);
    if (c.Played)
      match->SetWinner(1);
    ASSERT_TRUE(Active->SelectMatch(match));
    Dialogs.Shown.clear();
    UI.Messages.clear();
    EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawGenerateSwissLadder")));
    EXPECT_EQ(Dialogs.Shown, c.Shown);
    EXPECT_EQ(UI.Messages, c.Messages);
  }
}

TEST_F(DrawToolCommandsTest, HighlightOnAMirrorCellTogglesThePairingsMatch) {
  Open();
  TDraw* xd = DrawOf("XD");
  TMatch* mirror = nullptr;
  for (TMatch* match : xd->Matches())
    if (!match->IsMatch() && match->ReverseMatch()) {
      mirror = match;
      break;
    }
  ASSERT_NE(mirror, nullptr);
  TMatch* pairing = mirror->ReverseMatch();
  Active = ViewOf(xd);
  ASSERT_TRUE(Active->SelectMatch(mirror));
  const int32_t id = pairing->ID();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawHighLightMatch")));
  EXPECT_EQ(pairing->Highlight, 1);
  EXPECT_EQ(mirror->Highlight, 0);
  EXPECT_EQ(Refreshes(), QStringList{"Refresh RepaintDraws"});
  Active = nullptr;
  Reopen();
  EXPECT_EQ(Tournament.Matches().ItemByID(id)->Highlight, 1);
  Active = ViewOf(DrawOf("XD"));
  ASSERT_TRUE(Active->SelectMatch(Tournament.Matches().ItemByID(id)));
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawHighLightMatch")));
  EXPECT_EQ(Tournament.Matches().ItemByID(id)->Highlight, 0);
}

TEST_F(DrawToolCommandsTest, MakeDrawsNeedsDrawsOutsideJudo) {
  Dialogs.Present = {TDialog::AutoLoot, TDialog::MakeDrawQualifiers, TDialog::JudoMakeEvents};
  Open();
  TEvent* empty = Tournament.Events().Add();
  empty->Name = QStringLiteral("BS");
  Tools.Event = empty;
  for (const char* command : {"DrawMakeDraw", "DrawMakeDrawQualifiers"}) {
    SCOPED_TRACE(command);
    UI.Messages.clear();
    EXPECT_TRUE(Commands->Execute(QLatin1String(command)));
    EXPECT_EQ(UI.Messages, QStringList{"Information: This event has no draws."});
  }
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Tools.Event = DrawOf("WS")->Event();
  Active = ViewOf(DrawOf("WS"));
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawMakeDrawQualifiers")));
  EXPECT_EQ(Dialogs.Shown, QStringList{"MakeDrawQualifiers WS"});
  Tournament.SetSport(13);
  Tools.Event = nullptr;
  Dialogs.Shown.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawMakeDraw")));
  EXPECT_EQ(Dialogs.Shown, QStringList{"JudoMakeEvents"});
}

TEST_F(DrawToolCommandsTest, EachToolReachesItsWindowAndRefreshesAsTabled) {
  Dialogs.Present = {TDialog::Fixtures,    TDialog::DrawLayout,   TDialog::DrawLocation,
                     TDialog::Calculation, TDialog::MatchNumbers, TDialog::MakeAllDraws,
                     TDialog::AutoLoot,    TDialog::DrawWizard};
  Open();
  Active = ViewOf(DrawOf("MS"));
  Tools.Event = DrawOf("MS")->Event();
  const struct {
    const char* Command;
    QString Shown;
    QStringList Refreshes;
  } cases[] = {
      {"DrawFixtures", "Fixtures", {"Refresh RepaintDraws"}},
      {"DrawLayout", "DrawLayout", {"Refresh RepaintDraws"}},
      {"DrawLocation", "DrawLocation", {}},
      {"DrawCalculate", "Calculation", {"Refresh ShowRoster"}},
      {"DrawMatchNrs", "MatchNumbers", {}},
      {"actDrawMakeAllDraws", "MakeAllDraws", {"Refresh ShowRoster", "Refresh ShowDraws"}},
      {"DrawMakeDraw", "AutoLoot none", {"Refresh RepaintDraws"}},  // the view's draw invalidated
      {"DrawAdd", "DrawWizard MS", {"Refresh ShowEntries", "Refresh ShowRoster"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Command);
    Dialogs.Shown.clear();
    View.Calls.clear();
    EXPECT_TRUE(Commands->Exists(QLatin1String(c.Command)));
    EXPECT_TRUE(Commands->Execute(QLatin1String(c.Command)));
    EXPECT_EQ(Dialogs.Shown, QStringList{c.Shown});
    EXPECT_EQ(Refreshes(), c.Refreshes);
  }
  Dialogs.Present.clear();
  Reopen();
  for (const char* command : {"DrawFixtures", "DrawCalculate", "actDrawMakeAllDraws", "DrawMakeDraw",
                              "DrawAdd", "DrawGenerateSwissLadder"})
    EXPECT_FALSE(Commands->Exists(QLatin1String(command))) << command;
}

// The scoring format opens the stage of the first selected draw; the roster refreshes after OK.
TEST_F(DrawToolCommandsTest, ScoringFormatOfTheSelectedDrawsStage) {
  Open();
  EXPECT_FALSE(Commands->Exists(QStringLiteral("actDrawScoringFormat")));
  Dialogs.Present.insert(TDialog::StageProperties);
  TTournamentBuilder builder(Tournament);
  DrawOf("WS")->SetStage(builder.Stage(DrawOf("WS")->Event(), 1));
  struct {
    bool selected, ok;
    QStringList shown, refreshes;
  } cases[] = {
      {false, true, {}, {}},
      {true, false, {"StageProperties 1"}, {}},
      {true, true, {"StageProperties 1"}, {"Refresh ShowRoster"}},
  };
  for (const auto& c : cases) {
    Tools.Selected = c.selected ? std::vector<TDraw*>{DrawOf("WS"), DrawOf("MS")} : std::vector<TDraw*>{};
    Dialogs.StagePropertiesResult = c.ok;
    Dialogs.Shown.clear();
    View.Calls.clear();
    EXPECT_TRUE(Commands->Execute(QStringLiteral("actDrawScoringFormat")));
    EXPECT_EQ(Dialogs.Shown, c.shown);
    EXPECT_EQ(Refreshes(), c.refreshes);
  }
}

// The definition download is the tournament import, and exists only with it.
TEST_F(DrawToolCommandsTest, DefinitionDownloadRunsTheImport) {
  Open();
  EXPECT_FALSE(Commands->Exists(QStringLiteral("KNLTBDownloadDefinitie")));
  Dialogs.Present.insert(TDialog::TournamentWizard);
  EXPECT_TRUE(Commands->Execute(QStringLiteral("KNLTBDownloadDefinitie")));
  EXPECT_EQ(Dialogs.Shown.value(0).left(16), QStringLiteral("TournamentWizard"));
}
}  // namespace

namespace {

TEST_F(DrawToolCommandsTest, DrawPropertiesReloadsTheDrawAndReselectsIt) {
  Dialogs.Present = {TDialog::DrawProperties};
  Open();
  // Nothing selected: nothing opens.
  EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawProperties")));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  TDraw* ms = DrawOf("MS");
  Tools.Selected = {ms};
  struct TCase {
    const char* Name;
    TDrawPropertiesResult Result;
    bool Reloaded;
  };
  const TCase cases[] = {
      {"cancelled: sorted and reselected only", {false, false, false}, false},
      {"applied, then cancelled: read again", {false, true, false}, true},
      {"OK: read again", {true, true, false}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Dialogs.Shown.clear();
    Tools.Calls.clear();
    View.Calls.clear();
    Dialogs.DrawPropertiesResult = c.Result;
    // A mark left unsaved in the model is gone once the draw is read again from the file.
    ms->Matches()[0]->Highlight = 1;
    EXPECT_TRUE(Commands->Execute(QStringLiteral("DrawProperties")));
    EXPECT_EQ(Dialogs.Shown, QStringList{"DrawProperties MS"});
    EXPECT_EQ(ms->Matches()[0]->Highlight, c.Reloaded ? 0 : 1);
    EXPECT_EQ(Refreshes(), QStringList{"Refresh ShowRoster"});
    EXPECT_EQ(Tools.Calls, QStringList{"SelectRosterDraw MS"});
  }
  Dialogs.Present.clear();
  Reopen();
  EXPECT_FALSE(Commands->Exists(QStringLiteral("DrawProperties")));
}

}  // namespace

namespace {

TEST_F(DrawToolCommandsTest, ANewConsolationTakesTheLosersOfPlayedMatches) {
  Open();
  TDraw* ms = DrawOf("MS");
  // The first match of the first round of eight.
  TMatch* played = ms->MatchByPlanning(3001);
  ASSERT_NE(played, nullptr);
  const int32_t planning = played->Planning();
  played->SetWinner(1);
  played->Save();
  // What the properties wrote: a first-round consolation of half the draw.
  ms->Consolation = 1;
  ms->ConsolationSize = 4;
  ms->Save();
  DM.AddConsolation(ms);
  ReloadChangedDraw(*Session, ms, true);
  const TMatch* match = ms->MatchByPlanning(planning);
  ASSERT_NE(match, nullptr);
  // The positions of the first round send their losers on: the played match's loser is there.
  ASSERT_NE(match->Source1(), nullptr);
  const TMatch* consolation = match->Source1()->LoserTo();
  ASSERT_NE(consolation, nullptr);
  EXPECT_TRUE(consolation->IsConsolation());
  EXPECT_NE(consolation->Entry(), nullptr);
}

}  // namespace
