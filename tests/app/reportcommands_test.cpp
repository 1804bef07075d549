#include "tests/app/appfixture.h"

#include "app/commands/reportcommands.h"
#include "app/menus/mainactions.h"
#include "foundation/exceptions.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/matches/official.h"
#include "model/messages/note.h"
#include "model/money/codeviolation.h"
#include "model/people/club.h"
#include "model/vocabulary/officiating.h"
#include "reports/engine/previewexports.h"

namespace {
// The Reports commands on an open tournament (two knock-outs of 8 and 4 with a player on every
// entry), with every print and the player selection present on a recording factory.
class ReportCommandsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Session->OpenFile(SmallFile(QStringLiteral("reports.jx")), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    for (const TReportCommand& command : ReportCommands())
      if (command.Print)
        Dialogs.Present.insert(*command.Print);
    for (TDialog d : {TDialog::SelectPlayers, TDialog::SelectPlayer, TDialog::PlayerMatches,
                      TDialog::FirstMatches, TDialog::FirstMatchLabels, TDialog::SelectDraw})
      Dialogs.Present.insert(d);
    Session->ShowMenus();
  }

  // Runs the command and gives what its print got; none when no print opened.
  std::optional<std::pair<TDialog, TPrintRequest>> Run(const char* action) {
    Dialogs.Prints.clear();
    EXPECT_TRUE(Commands->Exists(QString::fromLatin1(action))) << action;
    EXPECT_TRUE(Commands->Execute(QString::fromLatin1(action)))
        << action << UI.Messages.join(u'\n').toStdString();
    if (Dialogs.Prints.empty())
      return std::nullopt;
    EXPECT_EQ(Dialogs.Prints.size(), 1u);
    return Dialogs.Prints.front();
  }
  TPlayer* Player(int i) const { return Tournament.Players()[i]; }
  TClub* Club(const char* name) {
    TClub* club = Tournament.Clubs().Add();
    club->Name = QString::fromLatin1(name);
    return club;
  }
};

QStringList ClubNames(const std::vector<TClub*>& clubs) {
  QStringList names;
  for (const TClub* club : clubs)
    names << (club ? club->Name : QStringLiteral("<none>"));
  return names;
}
}  // namespace

// Every row of the table is on the menu with the Part's caption and hint.
TEST(ReportCommandTable, CaptionsAndHintsAreTheMenus) {
  for (const TReportCommand& command : ReportCommands()) {
    const TMainItem* item = FindMainItem(QString::fromLatin1(command.Action));
    ASSERT_NE(item, nullptr) << command.Action;
    EXPECT_STREQ(item->Caption, command.Caption) << command.Action;
    EXPECT_STREQ(item->Hint, command.Hint) << command.Action;
  }
  const struct {
    const char* Action;
    const char* Caption;
    const char* Hint;
  } parts[] = {
      {"ReportCheckin", "Sign In...", ""},
      {"ReportDurationStats", "Duration Statistics", ""},
      {"ReportDraws", "Print Draws...", ""},
      {"ReportWithdrawals", "Withdrawals && Retirements...", ""},
      {"ReportPaymentList", "List", "Payments List"},
      {"ReportPaymentGroupList", "Group List", "Payments per group list"},
      {"ReportFirstMatchLabels", "Labels", "First Match Labels"},
      {"ReportFirstMatchExport", "Excel File (mail merge)", ""},
      {"ReportOutstandingFees", "Oustanding Fees", ""},
      {"ReportBlankScoreSheet", "Blank Scoresheet", ""},
  };
  for (const auto& p : parts) {
    const TMainItem* item = FindMainItem(QString::fromLatin1(p.Action));
    EXPECT_STREQ(item->Caption, p.Caption);
    EXPECT_STREQ(item->Hint, p.Hint);
  }
}

// Each command opens its own print; the ones that need players ask for them first.
TEST_F(ReportCommandsTest, EveryCommandOpensItsPrint) {
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{Player(3), Player(1)};
  Dialogs.ChosenDraws = {Tournament.Draws()[1]};
  int commands = 0;
  for (const TReportCommand& command : ReportCommands()) {
    if (!command.Print || QString::fromLatin1(command.Action) == u"ReportDrawStandings")
      continue;
    SCOPED_TRACE(command.Action);
    Dialogs.Shown.clear();
    const auto print = Run(command.Action);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->first, *command.Print);
    EXPECT_EQ(Dialogs.Shown.contains(QStringLiteral("SelectPlayers")), command.SelectPlayers);
    if (command.SelectPlayers) {
      EXPECT_EQ(print->second.Players.size(), 2u);
    }
    EXPECT_EQ(Dialogs.Shown.contains(QStringLiteral("SelectDraws 1")), command.SelectDraws);
    if (command.SelectDraws) {
      EXPECT_EQ(print->second.Draws, Dialogs.ChosenDraws);
    }
    ++commands;
  }
  EXPECT_EQ(commands, 57);
  Dialogs.Prints.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportMatchesPerEvent")));
  EXPECT_TRUE(Dialogs.Prints.empty()) << "Matches Per Event does nothing";
}

TEST_F(ReportCommandsTest, ChosenPlayersGoInNameOrderOrAsChosen) {
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{Player(3), Player(1), Player(2)};
  const std::vector<TPlayer*> byName{Player(1), Player(2), Player(3)};
  EXPECT_EQ(Run("ReportPaymentDetails")->second.Players, byName);
  EXPECT_EQ(Run("ReportPaymentList")->second.Players, byName);
  const auto cards = Run("ReportEntryCards");
  EXPECT_EQ(cards->second.Players, byName);
  EXPECT_TRUE(cards->second.OnePerPage);
  EXPECT_EQ(Run("ReportAddressLabels")->second.Players, *Dialogs.ChosenPlayers) << "a copy as chosen";
  EXPECT_EQ(Run("ReportPlayers")->second.Players, *Dialogs.ChosenPlayers);

  Dialogs.ChosenPlayers.reset();
  EXPECT_FALSE(Run("ReportPlayers")) << "Cancel ends the command";
}

TEST_F(ReportCommandsTest, PlayersPerClubAddsOneGroupForPlayersWithoutAClub) {
  TClub* zeta = Club("Zeta");
  TClub* alpha = Club("Alpha");
  Club("Empty");
  for (TPlayer* player : Tournament.Players())
    player->SetClub(zeta);
  Player(0)->SetClub(alpha);
  EXPECT_EQ(ClubNames(Run("ReportPlayersPerClub")->second.Clubs), QStringList({"Alpha", "Zeta"}));
  Player(4)->SetClub(nullptr);
  Player(5)->SetClub(nullptr);
  EXPECT_EQ(ClubNames(Run("ReportPlayersPerClub")->second.Clubs), QStringList({"Alpha", "Zeta", "<none>"}));
}

TEST_F(ReportCommandsTest, PartnerWantedListsDoublesEntriesWithoutPartnerOutsideExcludeStages) {
  TTournamentBuilder b(Tournament);
  TEvent* doubles = b.Event("MD");
  doubles->EventType = 2;
  auto entry = [&](TEvent* event, TPlayer* first, TPlayer* second) {
    TEntry* e = b.Entry(event);
    e->SetPlayer1(first);
    e->SetPlayer2(second);
    return e;
  };
  TEntry* wanted2 = entry(doubles, Player(5), nullptr);
  TEntry* pair = entry(doubles, Player(1), Player(2));
  TEntry* wanted1 = entry(doubles, Player(3), nullptr);
  TEntry* excluded = entry(doubles, Player(4), nullptr);
  TStageEntry* placed = Tournament.StageEntries().Add();
  placed->SetStage(b.Stage(doubles, 9999));
  placed->SetEntry(excluded);
  (void)pair;
  const std::vector<TEntry*> entries = Run("ReportPartnerWanted")->second.Entries;
  ASSERT_EQ(entries.size(), 2u) << "no singles, no pair, nothing in an exclude stage";
  EXPECT_EQ(std::set<TEntry*>(entries.begin(), entries.end()), (std::set<TEntry*>{wanted1, wanted2}));
  EXPECT_EQ(entries[0]->Player1()->ID() < entries[1]->Player1()->ID(), true) << "by player id";
}

TEST_F(ReportCommandsTest, DrawStandingsShowsNothingWithoutARoundRobin) {
  EXPECT_FALSE(Run("ReportDrawStandings"));
  EXPECT_TRUE(UI.Messages.isEmpty());
  TTournamentBuilder b(Tournament);
  TDraw* group = b.RoundRobin(Tournament.Events()[1], 3);
  EXPECT_EQ(Run("ReportDrawStandings")->second.Draws, std::vector<TDraw*>{group});
}

TEST_F(ReportCommandsTest, ListsOfDrawsMatchesEventsAndPlayers) {
  EXPECT_EQ(Run("ReportDrawList")->second.Draws.size(), 2u);
  EXPECT_EQ(Run("ReportEventStrength")->second.Events.size(), 2u);
  TMatch* noted = Tournament.Draws()[0]->MatchByPlanning(3001);
  noted->Note = QStringLiteral(" cramps ");
  Tournament.Draws()[0]->MatchByPlanning(3002)->Note = QStringLiteral("   ");
  EXPECT_EQ(Run("ReportMatchNotes")->second.Matches, std::vector<TMatch*>{noted});
  EXPECT_TRUE(Run("ReportPlayersEliminationStatus")->second.Players.size() ==
              size_t(Tournament.Players().Count()))
      << "every player has an entry with matches";
  EXPECT_EQ(Run("ReportBlankScoreSheet")->second.Matches, std::vector<TMatch*>{nullptr});
  const auto duration = Run("ReportDurationStats");
  EXPECT_EQ(duration->second.Kind, 1);
  EXPECT_TRUE(duration->second.Title.isEmpty());
  const auto shuttles = Run("ReportShuttleStats");
  EXPECT_EQ(shuttles->second.Kind, 2);
  EXPECT_EQ(shuttles->second.Title, QStringLiteral("Shuttle Statistics"));
  EXPECT_EQ(shuttles->second.ColumnCaption, QStringLiteral("Total Shuttles"));
}

TEST_F(ReportCommandsTest, PressAndNotesCollectTheDecidedMatchesAndTheNotesInOrder) {
  EXPECT_TRUE(Run("ReportPress")->second.Matches.empty());
  TMatch* decided = Tournament.Draws()[1]->MatchByPlanning(2001);
  decided->SetWinner(1);
  EXPECT_EQ(Run("ReportPress")->second.Matches, std::vector<TMatch*>{decided});
  TNote* done = Tournament.Notes().Add();
  done->Checked = true;
  TNote* open = Tournament.Notes().Add();
  EXPECT_EQ(Run("ReportNotes")->second.Notes, (std::vector<TNote*>{open, done})) << "open notes first";
}

TEST_F(ReportCommandsTest, ReceiptsAndPlayerMatchesAskForPlayers) {
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{Player(2), Player(0)};
  Dialogs.Shown.clear();
  const auto receipts = Run("ReportPaymentReceipt");
  ASSERT_TRUE(receipts);
  EXPECT_EQ(receipts->first, TDialog::Receipts);
  EXPECT_EQ(receipts->second.Players, *Dialogs.ChosenPlayers) << "a copy as chosen";
  EXPECT_EQ(Run("ReportAllPlayerMatches")->first, TDialog::PlayerMatchesAll);
  Dialogs.Present.erase(TDialog::Receipts);
  EXPECT_FALSE(Commands->Exists(QStringLiteral("ReportPaymentReceipt")));
}

TEST_F(ReportCommandsTest, OfficialsOpenTheOfficialsPageFirstWhenItExists) {
  TOfficial* b = Tournament.Officials().Add();
  b->Name = QStringLiteral("Brown");
  TOfficial* a = Tournament.Officials().Add();
  a->Name = QStringLiteral("Avery");
  Dialogs.Shown.clear();
  Run("ReportOfficials");
  EXPECT_FALSE(Dialogs.Shown.contains(QStringLiteral("TournamentProperties 4")));
  Dialogs.Present.insert(TDialog::TournamentProperties);
  Dialogs.Shown.clear();
  Run("ReportOfficials");
  EXPECT_EQ(Dialogs.Shown.first(), QStringLiteral("TournamentProperties 4"));
  EXPECT_EQ(Run("ReportOfficialStats")->second.Officials, (std::vector<TOfficial*>{a, b}));
}

TEST_F(ReportCommandsTest, CodeViolationsListSortsByCodeForOrganization72AndIsNeverEmpty) {
  EXPECT_EQ(Run("ReportCodeviolationsList")->second.CodeViolations, std::vector<TCodeViolation*>{nullptr});
  auto violation = [&](TPlayer* player, int32_t code) {
    TCodeViolation* v = Tournament.CodeViolations().Add();
    v->SetPlayer(player);
    v->Code = code;
    return v;
  };
  Player(0)->LastName = QStringLiteral("Zimmer");
  Player(1)->LastName = QStringLiteral("Abbot");
  TCodeViolation* z = violation(Player(0), 1);
  TCodeViolation* y = violation(Player(1), 2);
  TCodeViolation* orphan = Tournament.CodeViolations().Add();  // no player: after the sorted ones
  orphan->Code = 1;
  EXPECT_EQ(Run("ReportCodeviolationsList")->second.CodeViolations, (std::vector<TCodeViolation*>{y, z}));
  EXPECT_EQ(Run("ReportCodeViolations")->second.CodeViolations, (std::vector<TCodeViolation*>{y, z, orphan}));
  Tournament.SetOrganization(72);
  const bool firstCodeFirst = CodeViolationToShortText(1) <= CodeViolationToShortText(2);
  EXPECT_EQ(Run("ReportCodeviolationsList")->second.CodeViolations,
            firstCodeFirst ? (std::vector<TCodeViolation*>{z, y}) : (std::vector<TCodeViolation*>{y, z}));
}

// Fees per event: one warning per command when an event has no fee, never with fees per player.
TEST_F(ReportCommandsTest, TheFeeWarningComesOnceAndTheCommandGoesOn) {
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{Player(0)};
  const QString warning = QStringLiteral("Warning: One or more events have no entry-fee.");
  const struct {
    const char* Name;
    int32_t FeeType;
    bool FirstHasFee;
    bool SecondHasFee;
    int Warnings;
  } cases[] = {{"both events without fee", 0, false, false, 1},
               {"one without", 2, true, false, 1},
               {"all with a fee", 0, true, true, 0},
               {"fees per player", 1, false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Tournament.FeeType = c.FeeType;
    Tournament.Events()[0]->Fee = c.FirstHasFee ? Currency::FromRaw(100000) : Currency();
    Tournament.Events()[1]->Fee = c.SecondHasFee ? Currency::FromRaw(100000) : Currency();
    for (const char* action : {"ReportEntryCards", "ReportPaymentLabels", "ReportPaymentGroupList"}) {
      UI.Messages.clear();
      EXPECT_TRUE(Run(action)) << action;
      EXPECT_EQ(UI.Messages.count(warning), c.Warnings) << action;
    }
  }
  TTournament none;
  EXPECT_TRUE(WarnEventsWithoutFee(none, UI)) << "no events, no warning";
}

// The form-like prints hide the preview's exports while they run and give them back, also
// when the print fails.
TEST_F(ReportCommandsTest, ExportsComeBackAfterAThrow) {
  bool hiddenDuringPrint = false;
  Dialogs.OnPrint = [&](TDialog, const TPrintRequest&) {
    hiddenDuringPrint = !PreviewExportXLS && !PreviewExportCSV;
    throw Exception(QStringLiteral("the printer jammed"));
  };
  EXPECT_FALSE(Commands->Execute(QStringLiteral("ReportCheckin")));
  EXPECT_TRUE(hiddenDuringPrint);
  EXPECT_TRUE(PreviewExportXLS && PreviewExportWord && PreviewExportHTML && PreviewExportTXT &&
              PreviewExportCSV);
  EXPECT_EQ(UI.Messages.size(), 1) << "the guard shows the failure";
  Dialogs.OnPrint = [&](TDialog, const TPrintRequest&) { hiddenDuringPrint = !PreviewExportXLS; };
  Run("ReportMatches");
  EXPECT_FALSE(hiddenDuringPrint) << "a plain list keeps its exports";
}

TEST_F(ReportCommandsTest, AnAbsentPrintOrSelectionDisablesItsCommand) {
  Dialogs.Present.erase(TDialog::PrintPlayers);
  EXPECT_FALSE(Commands->Exists(QStringLiteral("ReportPlayers")));
  EXPECT_TRUE(Commands->AbsentCommands().contains(QStringLiteral("ReportPlayers")));
  Dialogs.Present.erase(TDialog::SelectPlayers);
  EXPECT_FALSE(Commands->Exists(QStringLiteral("ReportAddressLabels")));
  EXPECT_FALSE(Commands->Exists(QStringLiteral("ReportFirstMatchExport")));
  EXPECT_TRUE(Commands->Exists(QStringLiteral("ReportPlayersPerClub")));
  EXPECT_TRUE(Commands->Exists(QStringLiteral("ReportMatchesPerEvent")));
}

TEST_F(ReportCommandsTest, ShowMatchesPicksAPlayerFirst) {
  Dialogs.Shown.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("PlayerMatches")));
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("SelectPlayer")}) << "Cancel: nothing more";
  Dialogs.ChosenPlayer = Player(2);
  Dialogs.Shown.clear();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("PlayerMatches")));
  EXPECT_EQ(Dialogs.Shown, QStringList({QStringLiteral("SelectPlayer"),
                                        QStringLiteral("PlayerMatches ") + Player(2)->LastName}));
  Dialogs.Present.erase(TDialog::SelectPlayer);
  EXPECT_FALSE(Commands->Exists(QStringLiteral("PlayerMatches")));
}

// The round-robin forms and the overview ask for round robins first; none ticked (Cancel, or
// OK on a selected row) ends the command.
TEST_F(ReportCommandsTest, RoundRobinPrintsAskForDrawsFirst) {
  for (const char* action : {"ReportRoundRobinForm", "ReportRoundRobinOverview"}) {
    SCOPED_TRACE(action);
    Dialogs.ChosenDraws.clear();
    Dialogs.Shown.clear();
    EXPECT_FALSE(Run(action));
    EXPECT_TRUE(Dialogs.Shown.contains(QStringLiteral("SelectDraws 1")));
  }
  Dialogs.Present.erase(TDialog::SelectDraw);
  EXPECT_FALSE(Commands->Exists(QStringLiteral("ReportRoundRobinForm"))) << "no picker, no command";
  EXPECT_TRUE(Commands->Exists(QStringLiteral("actReportDrawGroups")));
}

// The roster's "Print..." prints the entries of the event selected in the roster.
TEST_F(ReportCommandsTest, TheRosterPrintOpensTheEntriesOfItsEvent) {
  const auto print = Run("EntryPrintThis");
  ASSERT_TRUE(print);
  EXPECT_EQ(print->first, TDialog::PrintEntries);
  EXPECT_EQ(print->second.Event, nullptr) << "no roster event selected in the recording view";
}
