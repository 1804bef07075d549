#include "people/frminsertplayer.h"
#include "people/insertplayerform.h"
#include "storage/masterlistupdates.h"
#include "people/playerdatabaseview.h"
#include "tests/people/playerdbfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The federation's master-list updates as a test sees them: each call written down.
class TRecordingMasterList final : public IMasterListUpdates {
 public:
  QStringList Calls;
  void UpdatePlayerFromMasterList(TPlayer* p) override { Calls << QStringLiteral("update ") + p->MemberID; }
  void ImportPlayerZRPFromMasterList(TPlayer* p) override { Calls << QStringLiteral("zrp ") + p->MemberID; }
  void ImportPlayerRankingsFromMasterList(TPlayer* p) override {
    Calls << QStringLiteral("rankings ") + p->MemberID;
  }
};

class InsertPlayerTest : public PlayerDBTest {
 protected:
  // A singles (or doubles) event of that gender with a main draw and a qualifying stage.
  TEvent* NewEvent(const char* name, int32_t gender, bool doubles = false) {
    TEvent* event = B.Event(name);
    event->Gender = gender;
    event->EventType = doubles ? 2 : 1;
    Main = B.Stage(event, 1);
    Qual = B.Stage(event, 2);
    return event;
  }
  std::unique_ptr<TInsertPlayerForm> Form(TEvent* event, TStage* stage) {
    TInsertPlayerServices services;
    services.MasterList = &Master;
    services.ShowPlayerInEntryList = [this](TEntry* entry, TStageEntry*) { Shown << entry->Event()->Name; };
    auto form = std::make_unique<TInsertPlayerForm>(T, DB, UI, Clock, services);
    form->Init(event, 0, stage);
    form->Activated();
    return form;
  }
  TEntry* Enter(TPlayer* player, TEvent* event, TStage* stage) {
    TEntry* entry = T.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player);
    entry->AddToStage(stage);
    return entry;
  }
  static QStringList Names(const TInsertPlayerForm& form) {
    QStringList names;
    for (const TPlayer* player : form.PlayerList)
      names << player->LastName;
    return names;
  }
  QStringList MasterNames(TInsertPlayerForm& form) {
    QStringList names;
    for (int32_t row = 0; row < form.MasterCount(); ++row)
      names << form.MasterRow(row).SubItems.at(1);
    return names;
  }

  TRecordingMasterList Master;
  QStringList Shown;
  TStage* Main = nullptr;
  TStage* Qual = nullptr;
};

TEST_F(InsertPlayerTest, TheDialogFollowsTheEvent) {
  TEvent* singles = NewEvent("MS", 1);
  auto form = Form(singles, Main);
  EXPECT_EQ(form->Caption, QStringLiteral("Insert Player"));
  EXPECT_EQ(form->NumPlayers, 1);
  EXPECT_EQ(form->Page, ipMasterList);
  EXPECT_EQ(form->NextButton.Caption, QStringLiteral("Insert"));
  EXPECT_FALSE(form->BackButton.Visible);
  EXPECT_EQ(form->GenderFilter, 1);
  TEvent* doubles = NewEvent("XD", 3, true);
  auto team = Form(doubles, Main);
  EXPECT_EQ(team->Caption, QStringLiteral("Insert Team"));
  EXPECT_EQ(team->Page, ipPlayerList);
  EXPECT_EQ(team->NextButton.Caption, QStringLiteral("Next >"));
  EXPECT_TRUE(team->BackButton.Visible);
  EXPECT_EQ(team->GenderFilter, 2) << "a mixed team starts with the woman";
  EXPECT_EQ(form->MasterColumns(), (QStringList{"", "Member ID", "Name", "Nationality", "DOB"}));
  // The beach edition starts on the master list only for the federation's beach events.
  Context->Edition = edRURODE;
  EXPECT_EQ(Form(singles, Main)->Page, ipPlayerList);
  singles->SubGrading2 = 10001;
  EXPECT_EQ(Form(singles, Main)->Page, ipMasterList);
  EXPECT_EQ(Form(singles, Main)->MasterColumns().size(), 10);
}

TEST_F(InsertPlayerTest, AMixedTeamTakesAWomanThenAMan) {
  TEvent* mixed = NewEvent("XD", 3, true);
  Person("Anders", "Al", 1);
  Person("Berg", "Bea", 2);
  Person("Cole", "Cy", 1);
  Person("Dahl", "Di", 2);
  Row({{"memberid", "M1"}, {"name", "Moss"}, {"gender", 1}});
  Row({{"memberid", "W1"}, {"name", "Wood"}, {"gender", 2}});
  auto form = Form(mixed, Main);
  form->SetPage(ipPlayerList);
  EXPECT_EQ(Names(*form), (QStringList{"Berg", "Dahl"}));
  form->SetPage(ipMasterList);
  EXPECT_EQ(MasterNames(*form), QStringList{"WOOD, "});
  form->MasterSelected = 0;
  form->Insert();
  EXPECT_EQ(form->Result, TInsertResult::Open);
  EXPECT_EQ(form->CurrentPlayer, 2);
  EXPECT_EQ(form->Caption, QStringLiteral("Insert Team, Select partner for Wood"));
  EXPECT_EQ(form->NextButton.Caption, QStringLiteral("Insert"));
  EXPECT_EQ(MasterNames(*form), QStringList{"MOSS, "});
  form->SetPage(ipPlayerList);
  EXPECT_EQ(Names(*form), (QStringList{"Anders", "Cole"}));
  form->PlayerSelected = 1;
  form->Insert();
  ASSERT_EQ(form->Result, TInsertResult::Ok);
  ASSERT_NE(form->Entry, nullptr);
  EXPECT_EQ(form->Entry->Player1()->LastName, QStringLiteral("Wood"));
  EXPECT_EQ(form->Entry->Player2()->LastName, QStringLiteral("Cole"));
  EXPECT_EQ(form->Entry->StageEntries()[0]->Stage(), Main);

  // Back returns to the first player of a team.
  auto again = Form(mixed, Main);
  again->SetPage(ipPlayerList);
  again->PlayerSelected = 0;
  again->Insert();
  EXPECT_EQ(again->CurrentPlayer, 2);
  again->Back();
  EXPECT_EQ(again->CurrentPlayer, 1);
  EXPECT_EQ(again->Player1, nullptr);
  EXPECT_EQ(again->Caption, QStringLiteral("Insert Team"));
  EXPECT_EQ(Names(*again), (QStringList{"Berg", "Dahl", "Wood"}))
      << "the first player made from the database is one now";
}

TEST_F(InsertPlayerTest, TheSamePlayerTwiceIsRefused) {
  TEvent* doubles = NewEvent("MD", 1, true);
  Row({{"memberid", "M1"}, {"name", "Moss"}, {"gender", 1}});
  auto form = Form(doubles, Main);
  form->SetPage(ipMasterList);
  form->MasterSelected = 0;
  form->Insert();
  form->MasterSelected = 0;
  form->Insert();
  EXPECT_EQ(UI.Messages, QStringList{"Information: You must select 2 different players"});
  EXPECT_EQ(form->Result, TInsertResult::Open);
  TPlayer* one = Person("Tan", "Ty", 1);
  auto list = Form(doubles, Main);
  list->SetPage(ipPlayerList);
  list->PlayerSelected = 1;
  ASSERT_EQ(list->PlayerList[1], one);
  list->Insert();
  list->PlayerSelected = 1;
  list->Insert();
  EXPECT_EQ(UI.Messages.size(), 2);
  EXPECT_EQ(list->Result, TInsertResult::Open);
}

TEST_F(InsertPlayerTest, ASearchWithAQuoteFindsTheName) {
  TEvent* singles = NewEvent("MS", 1);
  Person("O'Brien", "Pat", 1);
  Person("Obi", "Olu", 1);
  Row({{"memberid", "X'9"}, {"name", "O'Neill"}, {"gender", 1}});
  Row({{"memberid", "N2"}, {"name", "Oneida"}, {"gender", 1}});
  auto form = Form(singles, Main);
  form->Search.Text = QStringLiteral("o'");
  form->SearchChanged();
  EXPECT_EQ(MasterNames(*form), QStringList{"O'NEILL, "});
  EXPECT_EQ(form->MasterSelected, 0);
  form->Search.Text = QStringLiteral("x'");
  form->SearchChanged();
  EXPECT_EQ(MasterNames(*form), QStringList{"O'NEILL, "}) << "or the member ID contains it";
  form->SetPage(ipPlayerList);
  form->Search.Text = QStringLiteral("O'");
  form->SearchChanged();
  EXPECT_EQ(Names(*form), QStringList{"O'Brien"});
}

TEST_F(InsertPlayerTest, WhoMayBeEnteredPerEdition) {
  TEvent* singles = NewEvent("MS", 1);
  TStage* singlesMain = Main;
  TEvent* doubles = NewEvent("MD", 1, true);
  TStage* doublesMain = Main;
  TStage* exclude = B.Stage(doubles, 9999);
  TEvent* other = NewEvent("MD2", 1, true);
  TPlayer* free = Person("Free", "Fay", 1);
  TPlayer* entered = Person("Entered", "Ed", 1);
  Enter(entered, singles, singlesMain);
  TPlayer* excluded = Person("Excluded", "Ex", 1);
  Enter(excluded, doubles, exclude);
  TPlayer* otherDoubles = Person("Other", "Oz", 1);
  Enter(otherDoubles, other, Main);

  auto form = Form(singles, singlesMain);
  EXPECT_FALSE(form->CanEnterPlayer(nullptr));
  EXPECT_TRUE(form->CanEnterPlayer(free));
  EXPECT_TRUE(form->CanEnterPlayer(otherDoubles)) << "only the regional edition refuses other doubles";
  EXPECT_FALSE(form->CanEnterPlayer(entered));
  EXPECT_EQ(UI.Messages, QStringList{"Information: Ed Entered is already listed in event MS"});
  EXPECT_EQ(Shown, QStringList{"MS"});
  EXPECT_EQ(form->Result, TInsertResult::Cancel) << "the dialog closes";

  UI.Messages.clear();
  auto reuse = Form(doubles, doublesMain);
  UI.ExpectYesNo(QStringLiteral("Ex Excluded is on the exclude list of MD"), true);
  EXPECT_TRUE(reuse->CanEnterPlayer(excluded));
  UI.ExpectYesNo(QStringLiteral("on the exclude list"), false);
  EXPECT_FALSE(reuse->CanEnterPlayer(excluded));
  EXPECT_EQ(reuse->Result, TInsertResult::Cancel);

  // Yes makes the new team and takes him out of the exclude entry.
  auto team = Form(doubles, doublesMain);
  team->SetPage(ipPlayerList);
  const auto select = [&](TPlayer* player) {
    for (size_t i = 0; i < team->PlayerList.size(); ++i)
      if (team->PlayerList[i] == player)
        team->PlayerSelected = int32_t(i);
  };
  UI.ExpectYesNo(QStringLiteral("on the exclude list"), true);
  select(excluded);
  team->Insert();
  select(free);
  team->Insert();
  ASSERT_EQ(team->Result, TInsertResult::Ok);
  EXPECT_EQ(excluded->Entries().Count(), 1);
  EXPECT_EQ(excluded->Entries()[0], team->Entry);
  EXPECT_TRUE(exclude->StageEntries().IsEmpty()) << "the exclude entry was deleted";

  Context->Edition = edMVJX;
  UI.Messages.clear();
  auto regional = Form(singles, singlesMain);
  EXPECT_FALSE(regional->CanEnterPlayer(otherDoubles));
  EXPECT_EQ(UI.Messages, QStringList{"Information: Oz Other is already listed in doubles-event MD2"});
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(InsertPlayerTest, TheSeniorsEditionChecksAgeAndOtherEvents) {
  Organization(0, edRUREDI);
  TEvent* fifties = NewEvent("MS50", 1);
  fifties->MinAge = 50;
  TStage* fiftiesMain = Main;
  TEvent* fortyFive = NewEvent("MS45", 1);
  fortyFive->MinAge = 45;
  TStage* fortyFiveMain = Main;
  TEvent* doubles = NewEvent("MD45", 1, true);
  TPlayer* young = Person("Young", "Yo", 1);
  young->DateOfBirth = EncodeDate(1978, 3, 1);
  TPlayer* busy = Person("Busy", "Bo", 1);
  busy->DateOfBirth = EncodeDate(1960, 3, 1);
  Enter(busy, fortyFive, fortyFiveMain);
  for (const char* name : {"D1", "D2", "D3"}) {
    TEvent* event = NewEvent(name, 1, true);
    Enter(busy, event, Main);
  }

  auto form = Form(fifties, fiftiesMain);
  EXPECT_FALSE(form->CanEnterPlayer(young));
  EXPECT_EQ(UI.Messages.last(),
            QStringLiteral("Information: Yo Young has agegroup 45 and is too young to play in MS50."));
  UI.ExpectYesNo(QStringLiteral("Bo Busy is already playing in [MS45 D1 D2 D3]"), false);
  EXPECT_FALSE(form->CanEnterPlayer(busy));
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to enter MS50 as well?"), true);
  EXPECT_TRUE(form->CanEnterPlayer(busy));
  auto team = Form(doubles, Main);
  EXPECT_FALSE(team->CanEnterPlayer(busy));
  EXPECT_EQ(UI.Messages.last(),
            QStringLiteral(
                "Information: Bo Busy is already playing in [MS45 D1 D2 D3] and cannot enter MD45 as well."));
  EXPECT_TRUE(UI.AllUsed());
  // The player list marks an age group below the event's.
  form->SetPage(ipPlayerList);
  EXPECT_EQ(form->PlayerColumns().last(), QStringLiteral("Age Group"));
  for (int32_t row = 0; row < int32_t(form->PlayerList.size()); ++row)
    if (form->PlayerList[size_t(row)] == young) {
      EXPECT_EQ(form->PlayerRow(row).SubItems.last(), QStringLiteral("45"));
      EXPECT_EQ(form->PlayerRow(row).RedCells, std::vector<int32_t>{5});
    }
}

TEST_F(InsertPlayerTest, AcceptanceTypeAndPositionOfTheNewEntry) {
  struct TCase {
    const char* What;
    int Edition;
    bool Doubles;
    int32_t StageType;
    int32_t QualDrawSize;
    int32_t EntryCategory;
    std::optional<bool> SignIn;  // the answer; none: no question
    int32_t AcceptType, AcceptPosition, SignedIn;
  };
  const TCase cases[] = {
      {"general: nothing", edJX, false, 2, 0, 0, {}, 0, 0, 0},
      {"signed in", edRERUD, false, 2, 0, 0, true, 4, 1, 1},
      {"not signed in", edDEZURA, false, 2, 0, 0, false, 11, 0, 0},
      {"main draw with a qualifying draw", edMVJX, false, 1, 16, 0, {}, 11, 0, 0},
      {"main draw without one", edMVJX, false, 1, 0, 0, true, 4, 1, 1},
      {"doubles", edRERUD, true, 1, 16, 0, false, 10, 1, 0},
      {"seniors, doubles of category 2", edRUREDI, true, 1, 0, 2, {}, 10, 1, 0},
      {"seniors, singles of category 4", edRUREDI, false, 2, 0, 4, {}, 11, 0, 0},
      {"seniors, singles of category 3", edRUREDI, false, 2, 0, 3, true, 4, 1, 1},
      {"wheelchair", edZIVOVA, false, 2, 0, 0, {}, 0, 0, 0},
      {"beach, doubles signed in", edRURODE, true, 1, 0, 0, true, 4, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Context->Edition = c.Edition;
    T.EntryCategory = c.EntryCategory;
    TEvent* event = NewEvent(c.What, 1, c.Doubles);
    event->QualDrawSize = c.QualDrawSize;
    TStage* stage = c.StageType == 1 ? Main : Qual;
    TPlayer* first = Person("First", "F", 1);
    TPlayer* second = Person("Second", "S", 1);
    if (c.SignIn)
      UI.ExpectYesNo(QStringLiteral("Do you also want to sign-in "), *c.SignIn);
    auto form = Form(event, stage);
    form->SetPage(ipPlayerList);
    for (TPlayer* player : {first, second}) {
      if (!c.Doubles && player == second)
        break;
      for (size_t i = 0; i < form->PlayerList.size(); ++i)
        if (form->PlayerList[i] == player)
          form->PlayerSelected = int32_t(i);
      form->Insert();
    }
    ASSERT_EQ(form->Result, TInsertResult::Ok);
    ASSERT_NE(form->Entry, nullptr);
    EXPECT_EQ(form->Entry->AcceptType, c.AcceptType);
    EXPECT_EQ(form->Entry->AcceptPosition, c.AcceptPosition);
    EXPECT_EQ(form->Entry->SignedIn, c.SignIn.value_or(false) ? c.SignedIn : 0);
    EXPECT_EQ(form->Entry->StageEntries()[0]->Stage(), stage);
    EXPECT_TRUE(UI.AllUsed());
  }
  // The next signed-in singles entry of an event takes the next position.
  Context->Edition = edRERUD;
  TEvent* event = NewEvent("Next", 1);
  for (int32_t expected : {1, 2}) {
    UI.ExpectYesNo(QStringLiteral("sign-in"), true);
    TPlayer* player = Person("P", "", 1);
    auto form = Form(event, Qual);
    form->SetPage(ipPlayerList);
    for (size_t i = 0; i < form->PlayerList.size(); ++i)
      if (form->PlayerList[i] == player)
        form->PlayerSelected = int32_t(i);
    form->Insert();
    ASSERT_NE(form->Entry, nullptr);
    EXPECT_EQ(form->Entry->AcceptPosition, expected);
  }
}

TEST_F(InsertPlayerTest, APlayerMadeFromTheDatabase) {
  Organization(0, edRERUD);
  TPlayer* known = Person("Known", "", 1);
  known->SetMemberID(QStringLiteral("K1"));
  known->Concurrency = QStringLiteral("own");
  TEvent* singles = NewEvent("MS", 1);
  singles->QualDrawSize = 0;  // the sign-in question is asked
  Row({{"memberid", "k1"},
       {"name", "Knowles"},
       {"firstname", "Kay"},
       {"gender", 1},
       {"country", "NLD"},
       {"ranking1", 0},
       {"ranking2", 40},
       {"proranking1", 300},
       {"rankingcountry", "DEU"},
       {"nationalranking", 7},
       {"membershipcompleted", 1},
       {"concurrency", "db"},
       {"suspended", 1},
       {"playerid", "F-1"}});
  Row({{"memberid", "N1"}, {"name", "New"}, {"gender", 1}, {"historicfines", 125000}, {"wcsinglesmain", 2}});
  auto form = Form(singles, Main);
  UI.ExpectYesNo(QStringLiteral("sign-in"), false);
  form->MasterSelected = 0;
  ASSERT_EQ(MasterNames(*form).at(0), QStringLiteral("KNOWLES, Kay"));
  form->Insert();
  ASSERT_EQ(form->Result, TInsertResult::Ok);
  EXPECT_EQ(form->Player1, known) << "the player of that member ID is updated";
  EXPECT_EQ(known->LastName, QStringLiteral("Knowles"));
  EXPECT_EQ(known->ForeignID, QStringLiteral("F-1"));
  ASSERT_NE(known->Country, nullptr);
  EXPECT_EQ(known->Country->Code, QStringLiteral("NED"));
  EXPECT_EQ(known->RankingDo7Day, 40);
  EXPECT_EQ(known->ProRanking1, 300);
  ASSERT_NE(known->RankingCountry, nullptr) << "no singles ranking: the national one";
  EXPECT_EQ(known->NationalRanking, 7);
  EXPECT_EQ(known->Concurrency, QStringLiteral("own")) << "only a new player takes the fees and concurrency";
  EXPECT_TRUE(known->Suspended);
  EXPECT_TRUE(known->Validated);

  auto second = Form(singles, Main);
  UI.ExpectYesNo(QStringLiteral("sign-in"), false);
  second->MasterSelected = 1;
  second->Insert();
  TPlayer* made = second->Player1;
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, known);
  EXPECT_EQ(made->HistoricFines.Raw(), 125000);
  EXPECT_EQ(made->WCSinglesMain, 2);
  EXPECT_EQ(made->entryDate, Noon);
  EXPECT_TRUE(T.PlayersList().IndexOf(made) >= 0);
  EXPECT_TRUE(Master.Calls.isEmpty()) << "the professional edition asks the federation data nothing";

  // The juniors ask the ZRP points, the seniors the master list and the points.
  Context->Edition = edRUREDI;
  Row({{"memberid", "S1"}, {"name", "Senior"}, {"gender", 1}});
  auto senior = Form(singles, Main);
  senior->Search.Text = QStringLiteral("Senior");
  senior->SearchChanged();
  UI.ExpectYesNo(QStringLiteral("sign-in"), false);
  senior->Insert();
  EXPECT_EQ(Master.Calls, (QStringList{"update S1", "zrp S1"}));
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(InsertPlayerTest, ARowGoneFromTheDatabaseKeepsTheDialogOpen) {
  TEvent* singles = NewEvent("MS", 1);
  const int64_t id = Row({{"memberid", "G1"}, {"name", "Gone"}, {"gender", 1}});
  auto form = Form(singles, Main);
  form->MasterSelected = 0;
  ASSERT_EQ(form->MasterRow(0).SubItems.at(0), QStringLiteral("G1")) << "the list showed it";
  DB.DeletePlayer(id);
  form->Insert();
  EXPECT_EQ(form->Result, TInsertResult::Open);
  EXPECT_EQ(UI.Messages, QStringList{"Information: G1 is no longer in the player database."});
  EXPECT_EQ(T.Players().Count(), 0);
  EXPECT_EQ(T.Entries().Count(), 0);
}

TEST_F(InsertPlayerTest, StatusLevelsAndNotesOfTheMasterList) {
  Organization(0, edMVJX);
  TEvent* singles = NewEvent("MS", 1);
  singles->MinAge = 0;
  auto form = Form(singles, Main);
  struct TCase {
    const char* What;
    std::vector<std::pair<const char*, QVariant>> Columns;
    int32_t Level;
    QString Notes;
  };
  const TCase cases[] = {
      {"clear", {{"membershipcompleted", 1}, {"hasqvaccount", 1}}, 0, ""},
      {"fines",
       {{"membershipcompleted", 1}, {"hasqvaccount", 1}, {"historicfines", 25000}},
       1,
       "Historic Fines: 2.50\r"},
      {"no account", {{"membershipcompleted", 1}}, 2, "No Malvori Account\r"},
      {"not registered, wild cards",
       {{"hasqvaccount", 1}, {"wcsinglesmain", 1}, {"wcusageallowancedoubles", 3}},
       3,
       "KXAD not registered\rSi: Max Main Draw WC reached (1)\rDo: Max total WC reached (3)\r"},
      {"suspended and full",
       {{"membershipcompleted", 1}, {"hasqvaccount", 1}, {"suspended", 1}, {"maxtournaments", 1}},
       3,
       "Suspended\rMax tournaments reached\r"},
  };
  for (const TCase& c : cases) {
    TPlayerDBRow row;
    for (const auto& [column, value] : c.Columns)
      row.Set(QString::fromLatin1(column), value);
    int32_t level = -1;
    QString notes;
    form->StatusLevel(row, level, notes);
    EXPECT_EQ(level, c.Level) << c.What;
    EXPECT_EQ(notes, c.Notes) << c.What;
  }
  // Concurrency with another tournament of the player's gender.
  T.MensInformation = T.TournamentInformations().Add();
  T.MensInformation->TournamentID = QStringLiteral("M-2025");
  TPlayerDBRow row;
  row.Set(QStringLiteral("membershipcompleted"), 1);
  row.Set(QStringLiteral("hasqvaccount"), 1);
  row.Set(QStringLiteral("gender"), 1);
  row.Set(QStringLiteral("concurrency"), QStringLiteral("m-2025"));
  int32_t level = -1;
  QString notes;
  form->StatusLevel(row, level, notes);
  EXPECT_EQ(level, 0) << "the same tournament, case aside";
  row.Set(QStringLiteral("concurrency"), QStringLiteral("X-1"));
  form->StatusLevel(row, level, notes);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(notes, QStringLiteral("Concurrency: X-1\r"));

  // The row: member ID only once registered, the notes as its tip, light-red cells.
  Row({{"memberid", "R1"}, {"name", "smith"}, {"firstname", "Al"}, {"middlename", "B"}, {"gender", 1}});
  form->SearchChanged();
  const TPlayerDBListRow item = form->MasterRow(0);
  EXPECT_EQ(item.SubItems.at(0), QString());
  EXPECT_EQ(item.SubItems.at(1), QStringLiteral("SMITH, Al B"));
  EXPECT_EQ(item.Picture, 183);
  EXPECT_TRUE(item.Tip.startsWith(QStringLiteral("KXAD not registered")));
  EXPECT_EQ(item.RedCells, std::vector<int32_t>{1});
}

TEST_F(InsertPlayerTest, TheDialogInsertsFromItsList) {
  TEvent* singles = NewEvent("MS", 1);
  Row({{"memberid", "D1"}, {"name", "Dialog"}, {"gender", 1}});
  TfrmInsertPlayer dialog(T, DB, UI, Clock, {});
  dialog.Init(singles, 0, Main);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Player"));
  EXPECT_EQ(dialog.Pages->currentIndex(), ipMasterList);
  EXPECT_EQ(dialog.lvMasterlist->model()->rowCount(), 1);
  EXPECT_EQ(dialog.lvMasterlist->SelectedRows(), std::vector<int32_t>{0});
  dialog.btnNext->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_NE(dialog.Entry(), nullptr);
  EXPECT_EQ(dialog.Entry()->Player1()->LastName, QStringLiteral("Dialog"));
}

}  // namespace
