#include "exchange/frmimportentries.h"
#include "exchange/importentriesform.h"
#include "exchange/importplayerindex.h"
#include "foundation/programcontext.h"
#include "foundation/workbookwriter.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/textworkbook.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTemporaryDir>

namespace {

TEST(ImportEntriesValues, DateOfBirthChain) {
  TScopedLocale locale(EnglishUS());
  const struct {
    const char* Name;
    TDateTime Cell;
    const char* Text;
    TDateTime Expected;
  } cases[] = {
      {"a date cell", EncodeDate(1985, 3, 2), "", EncodeDate(1985, 3, 2)},
      {"a year", 0, "1985", EncodeDate(1985, 1, 1)},
      {"six digits", 0, "020385", EncodeDate(1985, 3, 2)},
      {"eight digits", 0, "02031985", EncodeDate(1985, 3, 2)},
      {"a year too early", 0, "1850", 0},
      {"a year too late", 0, "2051", 0},
      {"a date text", 0, "3/2/1985", EncodeDate(1985, 3, 2)},
      {"an early date cell whose text is a date", EncodeDate(1905, 3, 2), "03/02/1905",
       EncodeDate(1905, 3, 2)},
      {"no date at all", 0, "soon", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EntryDateOfBirth(c.Cell, QString::fromUtf8(c.Text)), c.Expected) << c.Name;
}

TEST(ImportPlayerIndexTest, TheFirstPlayerOfTheCollectionWinsAlsoAfterChanges) {
  TTournament t;
  const auto add = [&t](const char* memberId, const char* last) {
    TPlayer* player = t.Players().Add();
    player->MemberID = QString::fromUtf8(memberId);
    player->LastName = QString::fromUtf8(last);
    return player;
  };
  TPlayer* a = add("X", "Smith");
  TPlayer* b = add("x", "SMITH");
  TImportPlayerIndex index(t.Players());
  EXPECT_EQ(index.ByMemberID(QStringLiteral("x")), a);
  EXPECT_EQ(index.ByName(QStringLiteral("smith"), {}, {}), a);
  EXPECT_EQ(index.ByMemberID(QStringLiteral(" ")), nullptr);
  EXPECT_EQ(index.ByName(QStringLiteral(" "), {}, {}), nullptr);
  index.Changing(a);
  a->MemberID = QStringLiteral("Y");
  a->LastName = QStringLiteral("Jones");
  index.Changed(a);
  EXPECT_EQ(index.ByMemberID(QStringLiteral("X")), b);
  EXPECT_EQ(index.ByName(QStringLiteral("Smith"), {}, {}), b);
  TPlayer* c = add("y", "Jones");
  index.Added(c);
  EXPECT_EQ(index.ByMemberID(QStringLiteral("Y")), a);
  // A change of the first player's keys back puts it before the later ones again.
  index.Changing(a);
  a->MemberID = QStringLiteral("x");
  index.Changed(a);
  EXPECT_EQ(index.ByMemberID(QStringLiteral("X")), a);
  EXPECT_EQ(index.ByMemberID(QStringLiteral("Y")), c);
}

class ImportEntries : public testing::Test {
 protected:
  ImportEntries() : Sink(T), B(T) {
    Context->Edition = edJX;
    Context->Clock = &Clock;
    T.ShowPartnersAlpha = false;
    InitDefaultCountries(T);
  }
  ~ImportEntries() override { OrganizationProfile() = SavedProfile; }

  TEvent* Event(const char* name, int32_t gender, bool doubles = false, bool qualifying = false) {
    TEvent* event = B.Event(name);
    event->Gender = gender;
    event->EventType = doubles ? 2 : 1;
    B.Stage(event, 1)->Name = QStringLiteral("Main");
    if (qualifying)
      B.Stage(event, 2)->Name = QStringLiteral("Qualifying");
    return event;
  }
  TPlayer* Stored(const char* last, const char* first, const char* memberId, int32_t gender = 0) {
    TPlayer* player = T.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    player->MemberID = QString::fromUtf8(memberId);
    player->Gender = gender;
    player->CopyToPlayersList();
    return player;
  }
  std::unique_ptr<TImportEntriesForm> Form() {
    return std::make_unique<TImportEntriesForm>(T, UI, Clock, [](const TXLSWorkbook&) -> TXLSWorksheet* {
      ADD_FAILURE() << "unexpected sheet question";
      return nullptr;
    });
  }
  // Reads the workbook up to the result page.
  std::unique_ptr<TImportEntriesForm> Read(const std::vector<QStringList>& rows) {
    const QString file = Dir.filePath(QStringLiteral("entries%1.xlsx").arg(++Files));
    WriteTextWorkbook(file, rows);
    auto form = Form();
    EXPECT_TRUE(form->OpenFile(file));
    form->Next();
    form->Next();
    form->Next();
    EXPECT_EQ(form->Page(), TImportEntriesForm::pgResult);
    return form;
  }
  // Ticks the events by name and runs the import with Yes.
  void Import(TImportEntriesForm& form, const QStringList& events = {}) {
    for (TImportEntriesForm::TEventItem& item : form.EventItems)
      item.Ticked = events.contains(item.Caption);
    if (form.Page() == TImportEntriesForm::pgResult)
      form.Next();
    if (form.Page() == TImportEntriesForm::pgEvents) {
      if (events.isEmpty())
        UI.ExpectYesNo(QStringLiteral("did not select any event"), true);
      UI.ExpectYesNo(QStringLiteral("import the players into your tournament"), true);
      form.Next();
    }
    EXPECT_EQ(form.Page(), TImportEntriesForm::pgImporting);
    EXPECT_TRUE(form.Next());
  }
  static TEntry* EntryIn(const TPlayer* player, const TEvent* event) {
    for (TEntry* entry : player->Entries())
      if (entry->Event() == event)
        return entry;
    return nullptr;
  }

  TScopedProgramContext Context;
  TOrganizationProfile SavedProfile = OrganizationProfile();
  TFakeClock Clock{45810.5};
  TTournament T;
  TRecordingSink Sink;
  TTournamentBuilder B;
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  int Files = 0;
};

TEST_F(ImportEntries, TheMastersEditionConfirmsAnImportedPlayerNumber) {
  for (const int edition : {int(edJX), int(edRUREDI)}) {
    Context->Edition = edition;
    T.Players().Clear();
    auto form = Read({{"Name", "Member ID"}, {"Smit", "N123"}});
    Import(*form);
    ASSERT_EQ(T.Players().Count(), 1);
    EXPECT_EQ(T.Players()[0]->QORFlagsHandled & 128, edition == edRUREDI ? 128 : 0) << edition;
  }
}

TEST_F(ImportEntries, TheRegionalEditionReadsOneWorksheetPerSinglesEvent) {
  Context->Edition = edMVJX;
  TEvent* boys = Event("BS U16", 1, false, true);
  boys->MaxAge = 16;
  boys->SetID(1);
  TEvent* doubles = Event("BD U16", 1, true);
  doubles->SetID(2);
  TPlayer* stored = Stored("Smit", "Jan", "");
  const QString file = Dir.filePath(QStringLiteral("regional.xlsx"));
  {
    TWorkbookWriter writer(file);
    const auto sheet = [&writer](const char* name, const std::vector<QStringList>& rows) {
      TWorkbookSheet& s = writer.AddSheet(QString::fromLatin1(name));
      for (size_t r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
          if (!rows[r][c].isEmpty())
            s.WriteText(int32_t(r), int32_t(c), rows[r][c]);
    };
    const std::vector<QStringList> rows{{"Nr", "Name", "First", "Country", "DOB", "Acc", "Type", "Seed"},
                                        {"1", "Smit", "Jan", "NEDx", "", "4", "M", "2"},
                                        {"2", "Bos", "Piet", "NED", "", "7", "M", "0"},
                                        {"3", "", "Skipped", "", "", "", "", ""},
                                        {"4", "Vos", "Kees", "BEL", "", "9", "Q", "0"}};
    sheet("bs u16", rows);
    sheet("BD U16", rows);  // a doubles event: not read
    sheet("Other", rows);   // no event of that name
    writer.Save();
  }
  auto form = Form();
  ASSERT_TRUE(form->OpenFile(file));
  EXPECT_EQ(form->ImportType, eitMALVORI);
  form->Next();
  ASSERT_EQ(form->Page(), TImportEntriesForm::pgResult);
  ASSERT_EQ(form->Records.Count(), 3);
  const TImportPlayer& first = *form->Records[0];
  EXPECT_EQ(first.Country, QStringLiteral("NED"));
  EXPECT_EQ(first.Gender, QStringLiteral("M"));
  EXPECT_EQ(first.EventID, boys->ID());
  EXPECT_EQ(form->Records[1]->AcceptPosition, 2);
  EXPECT_EQ(form->Records[2]->AcceptPosition, 1);
  // The question comes first; the entries go straight into the event.
  UI.ExpectYesNo(QStringLiteral("import the players into your tournament"), true);
  form->Next();
  EXPECT_EQ(form->Page(), TImportEntriesForm::pgImporting);
  const TEntry* entry = EntryIn(stored, boys);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->AcceptType, 1);
  EXPECT_TRUE(entry->Entered);
  EXPECT_EQ(stored->AcceptRankingJunior16, 4);
  EXPECT_EQ(stored->SeedRankingJunior16, 2);
  EXPECT_EQ(EntryIn(stored, doubles), nullptr);
  const TPlayer* vos = T.Players().ItemByName(QStringLiteral("Vos"), QStringLiteral("Kees"), QString());
  ASSERT_NE(vos, nullptr);
  EXPECT_EQ(EntryIn(vos, boys)->AcceptType, 2);
}

TEST_F(ImportEntries, RowsAreReadAsTheColumnsSay) {
  const struct {
    const char* Name;
    std::vector<QStringList> Rows;
    QString Last, First, Gender;
    int32_t Ranking;
  } cases[] = {
      {"comma name", {{"Name", "Gender"}, {"Doe, John", "man"}}, "Doe", "John", "M", 0},
      {"first name column wins",
       {{"Name", "Firstname", "Gender"}, {"Doe, John", "Jack", "Heer"}},
       "Doe",
       "Jack",
       "M",
       0},
      {"vrouw", {{"Name", "Gender"}, {"Smith", "vrouw"}}, "Smith", "", "F", 0},
      {"Female", {{"Name", "Gender"}, {"Smith", "Female"}}, "Smith", "", "F", 0},
      {"W", {{"Name", "Gender"}, {"Smith", "W"}}, "Smith", "", "F", 0},
      {"X", {{"Name", "Gender"}, {"Smith", "X"}}, "Smith", "", "", 0},
      {"rank in lower case", {{"Name", "rank"}, {"Smith", "7"}}, "Smith", "", "", 7},
  };
  for (const auto& c : cases) {
    UI.ProgressCaptions.clear();
    auto form = Read(c.Rows);
    // Read under the progress window, gone again at the last row.
    EXPECT_EQ(UI.ProgressCaptions.size(), 1) << c.Name;
    EXPECT_EQ(UI.ProgressPosition, 100) << c.Name;
    EXPECT_FALSE(UI.ProgressFormShown()) << c.Name;
    ASSERT_EQ(form->Records.Count(), 1) << c.Name;
    const TImportPlayer& p = *form->Records[0];
    EXPECT_EQ(p.Name, c.Last) << c.Name;
    EXPECT_EQ(p.FirstName, c.First) << c.Name;
    EXPECT_EQ(p.Gender, c.Gender) << c.Name;
    EXPECT_EQ(p.Ranking1, c.Ranking) << c.Name;
  }
  auto skipped = Read({{"Name", "City"}, {"", "Delft"}, {"Kept", ""}});
  EXPECT_EQ(skipped->Records.Count(), 1);
}

// What Next on the result page does: the regional edition's worksheets ask first; rows
// naming their events and judo's rows are imported at once; the others choose events.
TEST_F(ImportEntries, TheImportStartsAsTheSourceSays) {
  Event("MS", genderMen);
  const struct {
    const char* Name;
    int32_t Sport;
    std::vector<QStringList> Rows;
    TImportEntriesForm::TPage Page;
  } cases[] = {
      {"an Event column", sportTennis, {{"Name", "Event"}, {"Smit", "MS"}}, TImportEntriesForm::pgImporting},
      {"judo", sportJudo, {{"Name"}, {"Bos"}}, TImportEntriesForm::pgImporting},
      {"neither", sportTennis, {{"Name"}, {"Vos"}}, TImportEntriesForm::pgEvents},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    T.SetSport(c.Sport);
    const int32_t players = T.Players().Count();
    auto form = Read(c.Rows);
    form->Next();
    EXPECT_EQ(form->Page(), c.Page);
    EXPECT_TRUE(UI.Questions.isEmpty());
    EXPECT_EQ(T.Players().Count(), players + (c.Page == TImportEntriesForm::pgImporting ? 1 : 0));
  }
}

// The file page's list follows what the tournament uses; the automatic linking records each
// name it searched, the sport's word for level only when "Level1" is no header.
TEST_F(ImportEntries, DefaultColumnNamesFollowTheTournament) {
  const QStringList always{"Member ID", "Name", "Firstname", "Middlename", "Address", "Address2", "Address3",
                           "Postalcode", "City", "State", "Country"};
  const QStringList contact{"Phone Home", "Phone Work", "Mobile", "Email", "Gender", "DOB", "Level1"};
  const QStringList money{"Paid", "Discount", "Seed", "AcceptType", "Event", "Partner", "Back nr", "Weight"};
  const struct {
    const char* Name;
    int32_t Sport, Organization;
    bool Everything, Points;
    QStringList Expected;
  } cases[] = {
      {"a plain tournament", sportTennis, 0, false, false,
       always + contact + QStringList{"Club", "Memo", "Ranking1", "Rank", "Rating1", "Rating2"} + money},
      {"badminton using everything", sportBadminton, 0, true, true,
       always + QStringList{"AsianName"} + contact +
           QStringList{"Level2", "Level3", "Club", "Memo", "Ranking1", "Rank", "Ranking2", "Ranking3", "Rating1",
                       "Rating2", "Rating3", "Points1", "Points2", "Points3"} +
           money},
      {"organization 17", sportTennis, 17, false, false,
       always + contact + QStringList{"Club", "County", "Memo", "Ranking1", "Rank", "Rating1", "Rating2"} + money},
      {"organization 13", sportTennis, 13, false, true,
       always + contact + QStringList{"Club", "Memo", "Ranking1", "Rank", "Rating1", "Rating2", "Points1", "Points2"} +
           money + QStringList{"EventID"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    T.SetSport(c.Sport);
    T.SetOrganization(c.Organization);
    T.UseDoublesLevel = T.UseMixedLevel = T.UseDoublesRanking = T.UseMixedRanking = T.UseMixedRating =
        c.Everything;
    OrganizationProfile().UsePoints = c.Points;
    EXPECT_EQ(Form()->DefaultColumnNames(), c.Expected);
  }
  T.SetOrganization(0);
  const struct {
    const char* Name;
    QStringList Header;
    bool LevelTermSearched;
    int32_t LevelColumn;  // the item of the Level Singles box; -1 for none
  } links[] = {
      {"Level1 in the header", {"Name", "Level1", "Level"}, false, 2},
      {"only the sport's word", {"Name", "level"}, true, 2},
      {"neither", {"Name"}, true, -1},
  };
  for (const auto& c : links) {
    SCOPED_TRACE(c.Name);
    const QString file = Dir.filePath(QStringLiteral("links%1.xlsx").arg(++Files));
    WriteTextWorkbook(file, {c.Header});
    UI.Messages.clear();
    auto form = Form();
    ASSERT_TRUE(form->OpenFile(file));
    form->Next();
    EXPECT_EQ(form->Boxes[ebLevel1].ItemIndex, c.LevelColumn);
    form->ShowLinkedNames();
    ASSERT_EQ(UI.Messages.size(), 1);
    const QStringList lines = UI.Messages[0].mid(QStringLiteral("Information: ").size()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.first(), QStringLiteral("Member ID"));
    EXPECT_EQ(lines.contains(QStringLiteral("Level")), c.LevelTermSearched);
    EXPECT_EQ(lines.count(QStringLiteral("Level1")), 1);
    EXPECT_FALSE(lines.contains(QStringLiteral("Rank")));
  }
}

TEST_F(ImportEntries, RowsMatchPlayersByMemberIDThenByNames) {
  TPlayer* byName = Stored("Berg", "Anna", "", 2);
  TPlayer* other = Stored("Vos", "Piet", "456", 1);
  TPlayer* byId = Stored("Old", "Name", "A7", 1);
  byName->Email = QStringLiteral("anna@example.com");
  byName->Address = QStringLiteral("Street 1");
  auto form = Read({{"Member ID", "Name", "Firstname", "Email", "Gender"},
                    {"", "berg", "ANNA", "", "M"},
                    {"123", "Vos", "Piet", "", ""},
                    {"a7", "New", "Name", "new@example.com", ""}});
  Import(*form);
  EXPECT_EQ(form->Added, 1);
  EXPECT_EQ(form->Updated, 2);
  EXPECT_EQ(form->StatusText, QStringLiteral("Status: 1 players added, 2 players updated."));
  // A linked empty cell clears; a column the workbook lacks keeps its value.
  EXPECT_EQ(byName->Email, QString());
  EXPECT_EQ(byName->Address, QStringLiteral("Street 1"));
  EXPECT_EQ(byName->Gender, 2);  // a stored gender stays
  EXPECT_EQ(byId->LastName, QStringLiteral("New"));
  EXPECT_EQ(other->MemberID, QStringLiteral("456"));
  ASSERT_NE(T.Players().ItemByMemberID(QStringLiteral("123")), nullptr);
  EXPECT_NE(T.Players().ItemByMemberID(QStringLiteral("123")), other);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(ImportEntries, TickedEventsMakeEntriesAndLinkPartners) {
  TEvent* ws = Event("WS", genderWomen);
  TEvent* wd = Event("WD", genderWomen, true);
  auto form = Read({{"Name", "Seed"}, {"First", "3/4"}, {"Second", "x"}, {"Third", ""}});
  form->LinkPartners = true;
  form->EntryType = 2;
  Import(*form, {"WS Main", "WD Main"});
  TPlayer* first = T.Players().ItemByName(QStringLiteral("First"), {}, {});
  TPlayer* second = T.Players().ItemByName(QStringLiteral("Second"), {}, {});
  TPlayer* third = T.Players().ItemByName(QStringLiteral("Third"), {}, {});
  ASSERT_TRUE(first && second && third);
  // Only women's events ticked: the new players are women.
  EXPECT_EQ(first->Gender, playerGenderFemale);
  TEntry* single = EntryIn(first, ws);
  ASSERT_NE(single, nullptr);
  ASSERT_FALSE(single->StageEntries().IsEmpty());
  EXPECT_EQ(single->StageEntries()[0]->Seed1, 3);
  EXPECT_EQ(single->StageEntries()[0]->Seed2, 4);
  EXPECT_EQ(EntryIn(second, ws)->StageEntries()[0]->Seed1, 0);
  // Row 1 joins row 0's doubles entry as its first player; no second entry.
  TEntry* pair = EntryIn(first, wd);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->Player1(), second);
  EXPECT_EQ(pair->Player2(), first);
  EXPECT_EQ(pair->EntryType, 2);
  EXPECT_EQ(wd->Entries().Count(), 2);  // the pair and row 2's own entry
  EXPECT_NE(EntryIn(third, wd), nullptr);
}

TEST_F(ImportEntries, TheEventColumnEntersWithAcceptTypesAndPartners) {
  TEvent* ms = Event("MS", genderMen, false, true);
  TEvent* md = Event("MD", genderMen, true);
  TPlayer* partner = Stored("Partner", "P", "P1", 1);
  TEntry* own = B.Entry(md);
  own->SetPlayer1(partner);
  auto form = Read({{"Member ID", "Name", "Event", "AcceptType", "Partner"},
                    {"Q1", "Qualifier", "ms", "Q12", ""},
                    {"A1", "Alternate", "MS", "A", ""},
                    {"D1", "Doubles", "MD", "", "P1"}});
  form->Next();  // the Event column skips the event page and the question
  EXPECT_TRUE(UI.Questions.isEmpty());
  EXPECT_TRUE(form->Next());
  TEntry* qualifier = EntryIn(T.Players().ItemByMemberID(QStringLiteral("Q1")), ms);
  ASSERT_NE(qualifier, nullptr);
  EXPECT_EQ(qualifier->AcceptType, 2);
  EXPECT_EQ(qualifier->AcceptPosition, 12);
  EXPECT_TRUE(qualifier->IsOnQualList());
  EXPECT_TRUE(qualifier->Entered);
  TEntry* alternate = EntryIn(T.Players().ItemByMemberID(QStringLiteral("A1")), ms);
  EXPECT_EQ(alternate->AcceptType, 3);
  EXPECT_EQ(alternate->AcceptPosition, 0);
  TEntry* pair = EntryIn(T.Players().ItemByMemberID(QStringLiteral("D1")), md);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->Player2(), partner);
  EXPECT_EQ(md->Entries().Count(), 1);  // the partner's own entry is gone
}

TEST_F(ImportEntries, PaymentsWithoutATwinAndTheWrongGenderQuestion) {
  TEvent* ms = Event("MS", genderMen);
  const std::vector<QStringList> rows{{"Member ID", "Name", "Gender", "Paid"}, {"W1", "Woman", "F", "25"}};
  auto first = Read(rows);
  for (TImportEntriesForm::TEventItem& item : first->EventItems)
    item.Ticked = true;
  first->Next();
  UI.ExpectYesNo(QStringLiteral("import the players"), true);
  UI.ExpectYesNo(QStringLiteral("has the wrong gender for event MS"), false);
  first->Next();
  TPlayer* woman = T.Players().ItemByMemberID(QStringLiteral("W1"));
  ASSERT_NE(woman, nullptr);
  EXPECT_EQ(EntryIn(woman, ms), nullptr);
  EXPECT_EQ(woman->Payments().Count(), 1);
  // The same workbook again: the payment has its twin.
  auto second = Read(rows);
  for (TImportEntriesForm::TEventItem& item : second->EventItems)
    item.Ticked = true;
  second->Next();
  UI.ExpectYesNo(QStringLiteral("import the players"), true);
  UI.ExpectYesNo(QStringLiteral("has the wrong gender"), true);
  second->Next();
  EXPECT_EQ(woman->Payments().Count(), 1);
  EXPECT_NE(EntryIn(woman, ms), nullptr);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(ImportEntries, NoAtAQuestionChangesNothing) {
  Event("MS", genderMen);
  auto form = Read({{"Name"}, {"Nobody"}});
  form->Next();
  UI.ExpectYesNo(QStringLiteral("did not select any event"), false);
  form->Next();
  EXPECT_EQ(form->Page(), TImportEntriesForm::pgEvents);
  UI.ExpectYesNo(QStringLiteral("did not select any event"), true);
  UI.ExpectYesNo(QStringLiteral("import the players"), false);
  form->Next();
  EXPECT_EQ(T.Players().Count(), 0);
  EXPECT_TRUE(Sink.Lines.isEmpty());
}

TEST_F(ImportEntries, AFailedWriteIsToldAndMarked) {
  auto form = Read({{"Name"}, {"Refused"}});
  Sink.CommitThrows = true;
  Import(*form);
  EXPECT_TRUE(form->WriteFailed);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("nothing was imported")));
}

TEST_F(ImportEntries, AccreditationLists) {
  const auto write = [this](const QByteArray& bytes) {
    const QString file = Dir.filePath(QStringLiteral("list%1.csv").arg(++Files));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return file;
  };
  const struct {
    const char* Name;
    QByteArray Bytes;
    const char* Message;
    int32_t Records;
  } cases[] = {
      {"no AD_NO", "FAMILY_NAME|GIVEN_NAME\r\nDoe|John\r\n", "Column AD_NO not found", 0},
      {"no FAMILY_NAME", "AD_NO|GIVEN_NAME\r\n1|John\r\n", "Column FAMILY_NAME not found", 0},
      {"a list",
       "AD_NO|FAMILY_NAME|GIVEN_NAME|GENDER|DOB|NOC_CD|IF NO\r\n7| Doe |John|W|1990-04-05T00:00|NED|M9\r\n"
       "8| | |M||| \r\n",
       "", 1},
  };
  for (const auto& c : cases) {
    UI.Messages.clear();
    auto form = Form();
    ASSERT_TRUE(form->OpenFile(write(c.Bytes))) << c.Name;
    form->Next();
    EXPECT_EQ(form->Records.Count(), c.Records) << c.Name;
    if (*c.Message) {
      EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: ") + QString::fromUtf8(c.Message)}) << c.Name;
      EXPECT_EQ(form->Page(), TImportEntriesForm::pgFile) << c.Name;
    }
  }
  auto form = Form();
  ASSERT_TRUE(form->OpenFile(write(cases[2].Bytes)));
  form->Next();
  const TImportPlayer& p = *form->Records[0];
  EXPECT_EQ(p.Name, QStringLiteral("Doe"));
  EXPECT_EQ(p.ForeignID, QStringLiteral("7"));
  EXPECT_EQ(p.MemberID, QStringLiteral("M9"));
  EXPECT_EQ(p.Gender, QStringLiteral("F"));
  EXPECT_EQ(p.DOB, EncodeDate(1990, 4, 5));
  Import(*form);
  TPlayer* doe = T.Players().ItemByMemberID(QStringLiteral("M9"));
  ASSERT_NE(doe, nullptr);
  EXPECT_EQ(doe->ForeignID, QStringLiteral("7"));
  ASSERT_NE(doe->Country, nullptr);
  EXPECT_EQ(doe->Country->Code, QStringLiteral("NED"));
}

TEST_F(ImportEntries, TheWizardWindowTicksRowsAndEvents) {
  TEvent* md = Event("MD", genderMen, true);
  const QString file = Dir.filePath(QStringLiteral("window.xlsx"));
  WriteTextWorkbook(file, {{"Name", "Gender"}, {"One", "M"}, {"Two", "M"}, {"Skipped", "M"}});
  auto form = Form();
  TfrmImportEntries dialog(*form, nullptr);
  dialog.show();
  const auto button = [&dialog](const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  };
  auto* names = dialog.findChild<QListWidget*>(QStringLiteral("lbDefaultColumnNames"));
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->count(), form->DefaultColumnNames().size());
  EXPECT_EQ(names->item(0)->text(), QStringLiteral("Member ID"));
  const QString folder = QDir::temp().filePath(QStringLiteral("palvento-import-dialog"));
  QDir().mkpath(folder);
  dialog.grab().save(folder + QStringLiteral("/entries-file.png"));
  UI.ExpectOpenFile(file);
  button("btnBrowse")->click();
  button("btnNext")->click();
  // Ctrl+Shift+F tells the names the linking searched.
  int keys = 0;
  for (QShortcut* key : dialog.findChildren<QShortcut*>())
    if (key->key() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)) {
      ++keys;
      emit key->activated();
    }
  EXPECT_EQ(keys, 1);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Information: Member ID\r\nName\r\n")));
  for (int i = 0; i < 2; ++i)
    button("btnNext")->click();
  auto* list = dialog.findChild<QTableView*>(QStringLiteral("lvImportPlayer"));
  ASSERT_EQ(list->model()->rowCount(), 3);
  list->model()->setData(list->model()->index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
  dialog.grab().save(folder + QStringLiteral("/entries-result.png"));
  button("btnNext")->click();
  dialog.lvEvents->item(0)->setCheckState(Qt::Checked);
  dialog.cbLinkPartners->setChecked(true);
  dialog.grab().save(folder + QStringLiteral("/entries-events.png"));
  UI.ExpectYesNo(QStringLiteral("import the players into your tournament"), true);
  button("btnNext")->click();
  button("btnNext")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(T.Players().Count(), 2);
  ASSERT_EQ(md->Entries().Count(), 1);
  EXPECT_NE(md->Entries()[0]->Player2(), nullptr);
}

}  // namespace
