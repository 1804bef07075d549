#include "app/players/playerlistcommands.h"
#include "app/players/entrychecks.h"
#include "app/players/entrylistcommands.h"
#include "app/players/playerlistview.h"
#include "app/players/selectentry.h"
#include "tests/app/appfixture.h"
#include "tests/app/rosterfakes.h"

namespace {

// The players page as the commands see it.
class TFakePlayerListView final : public IPlayerListView {
 public:
  std::vector<TPlayer*> Selection;
  std::vector<std::pair<QString, TMatch*>> DrawViews;
  QStringList Calls;

  std::vector<TPlayer*> SelectedPlayers() const override { return Selection; }
  void SetPlayerCount(int32_t count) override { Calls << QStringLiteral("Count %1").arg(count); }
  void SelectFocusedRow() override { Calls << QStringLiteral("SelectFocusedRow"); }
  void FocusSearch() override { Calls << QStringLiteral("FocusSearch"); }
  std::vector<std::pair<QString, TMatch*>> PlayerDrawViews(TPlayer*) const override { return DrawViews; }
  void ShowMatchInDraw(TMatch* match) override {
    Calls << QStringLiteral("ShowMatchInDraw %1").arg(match->Planning());
  }
  void ShowPlayerInEntryList(TEntry* entry, TStageEntry* place) override {
    Calls << QStringLiteral("ShowPlayerInEntryList ") + entry->Player1()->LastName + u' ' +
                 place->Stage()->Name;
  }
};

class PlayerListCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Session->OpenFile(EmptyFile(QStringLiteral("players.jx")), false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    Ms = B.Event("MS");
    Main = B.Stage(Ms, 1);
    Main->Name = QStringLiteral("Main Draw");
    Players = std::make_unique<TPlayerListCommands>(*Session, Page);
    Entries = std::make_unique<TEntryListCommands>(*Session, Roster);
    Roster.Event = Ms;
    Roster.Stage = Main;
  }
  // Without flags: registered and sanctioned.
  TPlayer* Person(const char* name) {
    TPlayer* player = B.Person(name);
    player->MemberShipCompleted = true;
    player->Sanctioned = true;
    player->CopyToPlayersList();
    return player;
  }
  TEntry* Row(const char* name, TEvent* event = nullptr, TStage* stage = nullptr) {
    TEntry* entry = B.Entry(event ? event : Ms);
    entry->SetPlayer1(Person(name));
    entry->AddToStage(stage ? stage : Main);
    Roster.Rows.push_back(entry);
    return entry;
  }
  void InDraw(TEntry* entry) {
    TDraw* draw = Tournament.Draws().Add();
    draw->SetEvent(entry->Event());
    TMatch* match = Tournament.Matches().Add();
    match->SetDraw(draw);
    match->SetEntry(entry);
  }

  TTournamentBuilder B{Tournament};
  TEvent* Ms = nullptr;
  TStage* Main = nullptr;
  TFakePlayerListView Page;
  TFakeRosterView Roster;
  std::unique_ptr<TPlayerListCommands> Players;
  std::unique_ptr<TEntryListCommands> Entries;
};

TEST_F(PlayerListCommands, DeletingFivePlayersOfWhomTwoAreInDrawsKeepsTwo) {
  for (const char* name : {"A", "B", "C", "D", "E"})
    Page.Selection.push_back(Row(name)->Player1());
  InDraw(Page.Selection[1]->Entries().First());
  InDraw(Page.Selection[3]->Entries().First());
  UI.ExpectYesNo(QStringLiteral("Delete 5 players?"), true);
  Players->PlayerDeleteExecute();
  EXPECT_EQ(Tournament.Players().Count(), 2);
  EXPECT_EQ(UI.Messages.back(),
            QStringLiteral(
                "Information: 2 players could not be deleted. These players are still in 1 or more draws"));
  EXPECT_EQ(Page.Calls.count(QStringLiteral("Count 4")), 1) << "the count follows each deletion";

  Page.Selection = {Page.Selection[1]};
  UI.ExpectYesNo(QStringLiteral("Delete player ") + Page.Selection[0]->FormatName() + u'?', true);
  Players->PlayerDeleteExecute();
  EXPECT_EQ(
      UI.Messages.back(),
      QStringLiteral("Information: This player cannot be deleted. This player still is in 1 or more draws"));

  UI.ExpectYesNo(QStringLiteral("Delete player"), false);
  Players->PlayerDeleteExecute();
  EXPECT_EQ(Tournament.Players().Count(), 2);
}

TEST_F(PlayerListCommands, AnOnlinePlayerDeletedTwiceIsRememberedOnce) {
  for (int32_t round = 0; round < 2; ++round) {
    TPlayer* online = Row("Online")->Player1();
    online->EntryMethod = 1;
    online->MemberID = QStringLiteral("M5");
    Page.Selection = {online};
    UI.ExpectYesNo(QStringLiteral("Delete player"), true);
    Players->PlayerDeleteExecute();
  }
  EXPECT_EQ(Session->TournamentSettings().DeletedInternetPlayers, QStringList{QStringLiteral("M5")});
}

TEST_F(PlayerListCommands, TheProfessionalEditionKeepsPlayersOnTheFinesReport) {
  FContext->Edition = edRERUD;
  TPlayer* fined = Row("Fined")->Player1();
  fined->PaidInCash = Currency::FromInt(50);
  Page.Selection = {fined};
  UI.ExpectYesNo(QStringLiteral("Delete player"), true);
  Players->PlayerDeleteExecute();
  EXPECT_EQ(Tournament.Players().IndexOf(fined), 0);
  EXPECT_EQ(UI.Messages.back(),
            QStringLiteral("Error: ") + fined->FormatName() +
                QStringLiteral(" cannot be deleted. This player is listed on the fines report."));
}

TEST_F(PlayerListCommands, MergeNeedsTwoPlayersWithoutACommonEvent) {
  TPlayer* a = Row("A")->Player1();
  TPlayer* b = Row("B")->Player1();
  TPlayer* c = Person("C");
  Dialogs.Present = {TDialog::MergePlayer};
  for (const std::vector<TPlayer*>& selection : {std::vector<TPlayer*>{a}, std::vector<TPlayer*>{a, b, c}}) {
    Page.Selection = selection;
    Players->PlayerMergeExecute();
    EXPECT_EQ(UI.Messages.back(), QStringLiteral("Error: You must select 2 players for a merge."));
  }
  Page.Selection = {a, b};
  Players->PlayerMergeExecute();
  EXPECT_EQ(UI.Messages.back(),
            QStringLiteral("Error: These players cannot be merged, because they are entered in "
                           "the same event(") +
                Ms->FullName() + u')' + u'.');
  Page.Selection = {a, c};
  Players->PlayerMergeExecute();
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("MergePlayer A C")});
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("Refresh LoadPlayers")));
}

TEST_F(PlayerListCommands, ResetCheckInClearsPlayersAndPresenceFlags) {
  TPlayer* in = Person("In");
  in->CheckedIn = true;
  TDraw* draw = B.KnockOut(Ms, 2);
  TMatch* match = draw->MatchByPlanning(1001);
  match->Status = 0x1F;
  UI.ExpectYesNo(QStringLiteral("reset the check-in status for all players"), true);
  Players->PlayerResetCheckinExecute();
  EXPECT_FALSE(in->CheckedIn);
  EXPECT_EQ(match->Status, 0x10) << "only the four presence flags go";
  EXPECT_FALSE(UI.ProgressFormShown());
}

TEST_F(PlayerListCommands, FindingAPlayerShowsOneHitWithoutAPicker) {
  TEntry* entry = Row("Solo");
  TPlayer* solo = entry->Player1();
  Page.Selection = {solo};
  Players->PlayerShowInEntryListExecute();
  EXPECT_EQ(Page.Calls, QStringList{QStringLiteral("ShowPlayerInEntryList Solo Main Draw")});
  EXPECT_TRUE(Dialogs.Shown.isEmpty());

  Page.Selection = {Person("Nobody")};
  Players->PlayerShowInEntryListExecute();
  EXPECT_EQ(UI.Messages.back(), QStringLiteral("Information: This player is not entered in any event"));
  Players->PlayerFindExecute();
  EXPECT_EQ(UI.Messages.back(), QStringLiteral("Information: This player is not found in any draw."));

  TDraw* draw = B.KnockOut(Ms, 2);
  Page.DrawViews = {{QStringLiteral("MS"), draw->MatchByPlanning(2001)}};
  Page.Calls.clear();
  Players->PlayerFindExecute();
  EXPECT_EQ(Page.Calls, QStringList{QStringLiteral("ShowMatchInDraw 2001")});
  Page.DrawViews.push_back({QStringLiteral("MS 2"), draw->MatchByPlanning(2002)});
  Dialogs.ChosenDrawMatch = draw->MatchByPlanning(2002);
  Players->PlayerFindExecute();
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("FindPlayerInDraw 2")});
  EXPECT_EQ(Page.Calls.back(), QStringLiteral("ShowMatchInDraw 2002"));
}

TEST(PlayerFlags, DialogsByEditionAndOrganization) {
  using K = TDialog;
  struct Case {
    int32_t edition, organization;
    std::vector<K> dialogs;
  };
  const Case cases[] = {
      {edJX, 0, {}},
      {edRERUD, 0, {K::PlayerQORFlags}},
      {edRUREDI, 0, {K::PlayerQORSeniorsFlags}},
      {edDEZURA, 0, {K::PlayerQORJuniorsFlags}},
      {edRURODE, 0, {K::PlayerQORJuniorsFlags}},
      {edRERUD, 83, {K::PlayerQORFlags, K::PlayerQORJuniorsFlags}},
      {edJX, 141, {K::PlayerQORJuniorsFlags}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerFlagsDialogs(c.edition, c.organization), c.dialogs) << c.edition << ' ' << c.organization;
}

TEST_F(PlayerListCommands, RenumberingTwoFiveNineGivesOneTwoThree) {
  struct Row_ {
    int32_t type, position, expected;
  };
  const Row_ rows[] = {{1, 5, 2}, {3, 4, 4}, {1, 9, 3}, {1, 0, 0}, {1, 2, 1}};
  std::vector<TEntry*> entries;
  for (const Row_& r : rows) {
    TEntry* entry = Row("P");
    entry->AcceptType = r.type;
    entry->AcceptPosition = r.position;
    entries.push_back(entry);
  }
  Roster.Selection = {entries[0]};
  Entries->entryRenumberExecute();
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(entries[i]->AcceptPosition, rows[i].expected) << i;
  EXPECT_EQ(Roster.Calls, QStringList{QStringLiteral("RepaintActiveList")});
}

TEST_F(PlayerListCommands, ReValidatingNeverLosesAValidation) {
  TEntry* entry = Row("Was");
  entry->SetPlayer2(Person("New"));
  TPlayer* was = entry->Player1();
  TPlayer* fresh = entry->Player2();
  was->Validated = true;
  Roster.Selection = {entry};
  QStringList validated;
  Entries->ValidatePlayers = [&](TPlayerList& players) {
    for (TPlayer* player : players) {
      validated << player->LastName + (player->Validated ? QStringLiteral("+") : QStringLiteral("-"));
      player->Validated = player == fresh;  // the old one fails this time
    }
  };
  Entries->EntryReValidateExecute();
  validated.sort();
  EXPECT_EQ(validated, (QStringList{QStringLiteral("New-"), QStringLiteral("Was-")})) << "cleared first";
  EXPECT_TRUE(was->Validated);
  EXPECT_TRUE(fresh->Validated);
}

TEST_F(PlayerListCommands, ASectionCannotBeSplit) {
  Dialogs.Present = {TDialog::SplitEvent};
  TEvent* section = B.Event("MS A");
  section->SetParentEvent(Ms);
  Roster.Event = section;
  Entries->EntrySplitEventExecute();
  EXPECT_EQ(UI.Messages.back(),
            QStringLiteral("Error: You cannot split this event.\r\nPlease use event MS."));
  Roster.Event = Ms;
  Entries->EntrySplitEventExecute();
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("SplitEvent MS")});
}

TEST_F(PlayerListCommands, ChipNumbersFollowTheSeedOrderAndSkipIneligibleSeeds) {
  FContext->Edition = edRERUD;
  Ms->MainDrawSize = 16;
  for (int32_t i = 0; i < 10; ++i) {
    TEntry* entry = Row("P");
    entry->Player1()->Validated = true;
    entry->Player1()->Ranking1 = i == 3 ? 0 : 10 + i;  // the fourth row is unranked
    entry->StageEntries().First()->Status = entryStatusDirectAcceptance;
    entry->StageEntries().First()->Seed1 = 99;
  }
  int32_t sortColumn = 4;  // by name
  Entries->ActiveSortColumnID = [&] { return sortColumn; };
  Entries->EntryChipNumbersExecute();
  EXPECT_EQ(
      UI.Messages.back(),
      QStringLiteral("Information: To create a Chip List, the roster must be sorted in seed order. Please "
                     "change the sort method and check for seed tie-breaks."));
  sortColumn = 11;
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to assign chip numbers"), true);
  Entries->EntryChipNumbersExecute();
  QStringList seeds;
  for (const TEntry* entry : Roster.Rows)
    seeds << QStringLiteral("%1/%2")
                 .arg(entry->StageEntries().First()->Chip)
                 .arg(entry->StageEntries().First()->Seed1);
  EXPECT_EQ(seeds.join(u' '), QStringLiteral("1/1 2/2 3/3 4/0 5/5 6/6 7/7 8/8 9/0 10/0"));
  EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("ChipList")});
  EXPECT_TRUE(UI.AllUsed()) << "no print question without the print dialog";
}

TEST_F(PlayerListCommands, TheChipListPrintIsOfferedAlsoAfterTheChecksWereCancelled) {
  FContext->Edition = edRURODE;
  Ms->MainDrawSize = 2;
  for (const char* name : {"A", "B"}) {
    TEntry* entry = Row(name);
    entry->Player1()->Validated = true;
    entry->StageEntries().First()->Status = entryStatusDirectAcceptance;
  }
  Entries->ActiveSortColumnID = [] { return 25; };
  Dialogs.Present = {TDialog::PrintQORList};
  Dialogs.ChipListAnswer = false;
  UI.ExpectYesNo(QStringLiteral("Do you want to print the chip list?"), true);
  Entries->EntryChipNumbersExecute();
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].first, TDialog::PrintQORList);
  EXPECT_EQ(Dialogs.Prints[0].second.Kind, 2) << "a main-draw list";
  EXPECT_EQ(Dialogs.Prints[0].second.Event, Ms);
  EXPECT_EQ(Roster.Rows[0]->StageEntries().First()->Chip, 0) << "nothing numbered";
}

TEST_F(PlayerListCommands, ChipListRefusesAnOverfullListAndAsksAboutAHalfEmptyOne) {
  FContext->Edition = edRERUD;
  Entries->ActiveSortColumnID = [] { return 11; };
  TStage* qual = B.Stage(Ms, 2);
  Roster.Stage = qual;
  Ms->QualDrawSize = 32;
  for (int32_t i = 0; i < 16; ++i) {
    TEntry* entry = Row("Q", Ms, qual);
    entry->Player1()->Validated = true;
    entry->StageEntries().First()->Status = entryStatusDirectAcceptance;
  }
  UI.ExpectYesNo(QStringLiteral("The number of entries(16) is only half or less than the drawsize(32)."),
                 false);
  Entries->EntryChipNumbersExecute();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  Ms->QualMaxEntries = 8;
  Entries->EntryChipNumbersExecute();
  EXPECT_EQ(UI.Messages.back(),
            QStringLiteral("Information: The number of entries(16) is larger than the drawsize(8)."));
  // A status that sends the entry elsewhere.
  Ms->QualMaxEntries = 0;
  Roster.Rows[0]->StageEntries().First()->Status = entryStatusToQualifyingList;
  Entries->EntryChipNumbersExecute();
  EXPECT_TRUE(UI.Messages.back().contains(QStringLiteral("do not have a status set")));
}

TEST(ChipSeeds, CountPerEditionMatchTypeAndDrawSize) {
  TTournament t;
  TTournamentBuilder b(t);
  TEvent* event = b.Event("X");
  TStage* main = b.Stage(event, 1);
  TStage* qual = b.Stage(event, 2);
  struct Case {
    const char* name;
    int32_t edition, eventType, gender, mainSize, qualSize, qualEnd;
    bool qualifying;
    int32_t seeds;
  };
  const Case cases[] = {
      {"singles main 32", edRERUD, 1, 1, 32, 0, 0, false, 8},
      {"singles main 64", edRERUD, 1, 1, 64, 0, 0, false, 16},
      {"singles qual 32", edRERUD, 1, 1, 0, 32, 0, true, 16},
      {"singles qual 16, 8 qualifiers", edRERUD, 1, 1, 0, 16, 8, true, 16},
      {"singles qual 16", edRERUD, 1, 1, 0, 16, 4, true, 12},
      {"doubles main, professional", edRERUD, 2, 1, 32, 0, 0, false, 4},
      {"doubles qual, professional", edRERUD, 2, 1, 0, 16, 4, true, 0},
      {"beach doubles 32", edRURODE, 2, 1, 32, 0, 0, false, 8},
      {"beach doubles 48", edRURODE, 2, 1, 48, 0, 0, false, 4},
      {"beach doubles 64", edRURODE, 2, 1, 64, 0, 0, false, 4},
      {"beach doubles 46", edRURODE, 2, 1, 46, 0, 0, false, 16},
      {"beach doubles qual", edRURODE, 2, 1, 0, 16, 3, true, 6},
      {"women's doubles main", edRERUD, 2, 2, 32, 0, 0, false, 4},
      {"women's doubles qual", edRERUD, 2, 2, 0, 16, 4, true, 2},
  };
  for (const Case& c : cases) {
    event->EventType = c.eventType;
    event->Gender = c.gender;
    event->MainDrawSize = c.mainSize;
    event->QualDrawSize = c.qualSize;
    event->QualEndSize = c.qualEnd;
    EXPECT_EQ(ChipSeedCount(c.edition, event, c.qualifying ? qual : main), c.seeds) << c.name;
  }
}

TEST_F(PlayerListCommands, MakeDrawChecksPerEdition) {
  struct Case {
    const char* name;
    int32_t edition;
    bool doubles;
    int32_t entries, drawSize;
    const char* question;  // asked and answered No; none: the wizard opens
    const char* message;   // the stop shown instead
  };
  const Case cases[] = {
      {"professional, 9 of 32", edRERUD, false, 9, 32, "only half or less than the drawsize(32)", nullptr},
      {"professional, 17 of 32", edRERUD, false, 17, 32, nullptr, nullptr},
      {"professional, 33 of 32", edRERUD, false, 33, 32, nullptr, "larger than the drawsize(32)"},
      {"juniors doubles, 12 of 16", edDEZURA, true, 12, 16, "is smaller than the drawsize(16)", nullptr},
      {"juniors singles, 12 of 16", edDEZURA, false, 12, 16, nullptr, nullptr},
      {"general, 2 of 32", edJX, false, 2, 32, nullptr, nullptr},
      {"malvori doubles, 8 of 16", edMVJX, true, 8, 16, "only half or less", nullptr},
  };
  for (const Case& c : cases) {
    FContext->Edition = c.edition;
    Roster.Rows.clear();
    Ms->EventType = c.doubles ? 2 : 1;
    Ms->MainDrawSize = c.drawSize;
    for (int32_t i = 0; i < c.entries; ++i) {
      TEntry* entry = Row("P");
      if (c.doubles)
        entry->SetPlayer2(Person("Q"));
      for (TPlayer* player : {entry->Player1(), entry->Player2()})
        if (player)
          player->Validated = true;
      entry->StageEntries().First()->Status = entryStatusDirectAcceptance;
    }
    Dialogs.Shown.clear();
    UI.Messages.clear();
    if (c.question)
      UI.ExpectYesNo(QString::fromLatin1(c.question), false);
    Entries->EntryMakeDrawExecute();
    const bool opened = Dialogs.Shown.contains(QStringLiteral("FederationDrawWizard"));
    EXPECT_EQ(opened, !c.question && !c.message) << c.name;
    QString expected;
    if (c.message)
      expected = QString::fromLatin1(c.message);
    else if (opened && c.edition == edRERUD)
      expected = QStringLiteral("QOR Sarvona Tour Regulations");
    if (!expected.isEmpty()) {
      EXPECT_TRUE(!UI.Messages.isEmpty() && UI.Messages.back().contains(expected)) << c.name;
    }
    if (opened && c.edition == edJX) {
      EXPECT_TRUE(UI.Messages.isEmpty()) << c.name;
    }
  }
}

TEST_F(PlayerListCommands, MakeDrawInTheSeniorsEditionStopsForTooYoungPlayersFirst) {
  FContext->Edition = edRUREDI;
  Ms->MinAge = 200;  // every player is too young
  Ms->MainDrawSize = 2;
  Row("A");
  Row("B");
  Entries->EntryMakeDrawExecute();
  EXPECT_EQ(UI.Messages.back(),
            QStringLiteral("Information: 2 players are too young for this age category. Please "
                           "remove them and then proceed to make the draw."));
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(PlayerListCommands, AListEntryBoundForAnotherListBlocksAMainDrawButNotAConsolation) {
  FContext->Edition = edRERUD;
  TStage* consolation = B.Stage(Ms, 5);
  Ms->MainDrawSize = 2;
  Ms->ConsolationSize = 2;
  for (TStage* stage : {Main, consolation}) {
    Roster.Rows.clear();
    Roster.Stage = stage;
    TEntry* entry = Row("A", Ms, stage);
    entry->Player1()->Validated = true;
    entry->StageEntries().First()->Status = entryStatusToQualifyingList;
    UI.Messages.clear();
    Dialogs.Shown.clear();
    Entries->EntryMakeDrawExecute();
    ASSERT_FALSE(UI.Messages.isEmpty());
    EXPECT_EQ(UI.Messages.back().contains(QStringLiteral("do not have a status set")), stage == Main);
  }
  EXPECT_EQ(UI.Messages.back(),
            QStringLiteral("Information: Please re-set your consolation size in the event properties."));
}

}  // namespace

namespace {

// "Select Entry" answered by the test; every saved log record written down.
class TSelectEntryDialogs final : public TAbsentDialogs {
 public:
  std::optional<TSelectEntryChoice> Choice;
  int32_t Shown = 0;
  bool AllEntriesGiven = false;
  bool Has(TDialog dialog) const override { return dialog == TDialog::SelectEntry; }
  std::optional<TSelectEntryChoice> ShowSelectEntry(TMatch*, const std::vector<TStageEntry*>&,
                                                    const std::vector<TStageEntry*>* all,
                                                    const std::vector<TLink*>&) override {
    ++Shown;
    AllEntriesGiven = all != nullptr;
    return Choice;
  }
};

class SelectEntryHook : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Session->OpenFile(EmptyFile(QStringLiteral("select.jx")), false);
    ASSERT_TRUE(Session->IsOpen());
    Session2 = std::make_unique<TMainSession>(Tournament, DM, Config, UI, Picker, View, Upload, Links);
    Tournament.OnSaveTournamentLog = [this](int32_t category, int32_t action, const QString& text,
                                            int32_t id) {
      Logs << QStringLiteral("%1/%2/%3 ").arg(category).arg(action).arg(id) + text;
    };
    Draw = B.KnockOut(B.Event("MS"), 4);
    Position = Draw->MatchByPlanning(3001);
    Old = Position->Entry();
    Old->SetPlayer1(B.Person("Oldham"));
    Newcomer = B.Entry(Draw->Event());
    Newcomer->SetPlayer1(B.Person("Newman"));
  }
  void Fire() {
    TItemList<TStageEntry> here, all;
    TItemList<TLink> links;
    DoSelectEntry(*Session2, Position, here, all, links);
  }
  TTournamentBuilder B{Tournament};
  TSelectEntryDialogs Picker;
  std::unique_ptr<TMainSession> Session2;
  QStringList Logs;
  TDraw* Draw = nullptr;
  TMatch* Position = nullptr;
  TEntry* Old = nullptr;
  TEntry* Newcomer = nullptr;
};

TEST_F(SelectEntryHook, NoToTheReplaceQuestionWritesNothing) {
  Picker.Choice = TSelectEntryChoice{Newcomer};
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to replace ") + Old->Caption(false) +
                     QStringLiteral(" by ") + Newcomer->Caption(false) + u'?',
                 false);
  Fire();
  EXPECT_EQ(Position->Entry(), Old);
  EXPECT_TRUE(Logs.isEmpty());
  EXPECT_TRUE(Picker.AllEntriesGiven);
}

TEST_F(SelectEntryHook, AChosenEntryIsPlacedAndLoggedAsADrawAction) {
  Picker.Choice = TSelectEntryChoice{Newcomer};
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to replace"), true);
  Fire();
  EXPECT_EQ(Position->Entry(), Newcomer);
  ASSERT_EQ(Logs.size(), 1);
  EXPECT_TRUE(Logs[0].startsWith(QStringLiteral("4/9/"))) << Logs[0].toStdString();
  EXPECT_TRUE(Logs[0].contains(QStringLiteral("Select player in draw")));
  EXPECT_TRUE(Logs[0].contains(QStringLiteral("Line:1")));
  EXPECT_TRUE(
      Logs[0].contains(QStringLiteral("Entry:") + Newcomer->Caption(false) + QStringLiteral(" [Seed: ")));

  // A bye is put without a question and logged as "Link:BYE".
  Picker.Choice = TSelectEntryChoice{nullptr, nullptr, true};
  Fire();
  EXPECT_EQ(Position->Entry(), nullptr);
  EXPECT_TRUE(Position->ShowBye);
  EXPECT_TRUE(Logs.back().contains(QStringLiteral("Select BYE in draw")));
  EXPECT_TRUE(Logs.back().contains(QStringLiteral("Link:BYE")));

  // Replacing the bye names it.
  Picker.Choice = TSelectEntryChoice{Old};
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to replace Bye by ") + Old->Caption(false) + u'?',
                 false);
  Fire();
  EXPECT_TRUE(Position->ShowBye);
  // Cancel changes nothing.
  Picker.Choice.reset();
  Fire();
  EXPECT_TRUE(Position->ShowBye);
  EXPECT_EQ(Logs.size(), 2);
}

}  // namespace
