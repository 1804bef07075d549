#include "app/pages/editionlogo.h"
#include "app/pages/loglist.h"
#include "app/pages/notelist.h"
#include "app/pages/oldfilewarning.h"
#include "app/pages/statisticslists.h"
#include "app/pages/websites.h"
#include "app/players/playerlistcolumns.h"
#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/messages/note.h"
#include "model/messages/tournamentlog.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/tournamentday.h"
#include "storage/dm.h"
#include "storage/usagelog.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A tournament file whose log holds rows a minute apart, the first oldest.
class LogListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    const QString fileName = FDir.filePath(QStringLiteral("log.jx"));
    TDM::CreateFile(fileName);
    FDM.Open(fileName);
    FContext->Clock = &FClock;
  }
  void Log(int32_t category, const char* description) {
    FClock.Advance(1.0 / 1440);
    SaveTournamentLog(FDM, category, laOpenFile, QString::fromUtf8(description), 0);
  }
  QStringList Descriptions(int32_t category, const QString& filter) {
    QStringList result;
    for (const TLogRow& row : LoadLogList(FDM, category, filter))
      result << row.Description;
    return result;
  }

  QTemporaryDir FDir;
  TScopedProgramContext FContext;
  TFakeClock FClock{46000.5};
  TMemorySecretStore FSecrets;
  TDM FDM{&FSecrets};
};

TEST_F(LogListTest, CategoryAndTextFiltersNewestFirst) {
  Log(lcFile, "Open File A");
  Log(lcDraw, "Open draw MS");
  Log(lcFile, "Close File A");
  Log(lcFile, "Open File B");
  Log(lcFile, "O'Brien moved");
  Log(lcUpload, "100% sent");
  Log(lcUpload, "1000 sent_x");
  struct {
    const char* name;
    int32_t category;
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"file with Open", lcFile, "Open", {"Open File B", "Open File A"}},
      {"text only, every category", 0, "Open", {"Open File B", "Open draw MS", "Open File A"}},
      {"the filter is trimmed", lcFile, "  Open ", {"Open File B", "Open File A"}},
      {"an apostrophe is text", 0, "O'Brien", {"O'Brien moved"}},
      {"percent is no wildcard", 0, "%", {"100% sent"}},
      {"underscore is no wildcard", 0, "0_", {}},
      {"no filter", lcUpload, "", {"1000 sent_x", "100% sent"}},
      {"no match", lcRanking, "", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Descriptions(c.category, QString::fromUtf8(c.filter)), c.expected) << c.name;
}

TEST_F(LogListTest, RowsShowTextsOfCategoryAndAction) {
  Log(lcFile, "Open");
  const std::vector<TLogRow> rows = LoadLogList(FDM, 0, QString());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Caption, FormatDateTimeDisplay(FClock.Now()));
  EXPECT_EQ(rows[0].Category, QStringLiteral("File"));
  EXPECT_EQ(rows[0].Action, QStringLiteral("Open File"));
}

TEST(LogList, CategoryBoxAndDetailPane) {
  QStringList items;
  QList<int32_t> values;
  for (const TLogCategoryItem& item : LogCategoryItems())
    items << item.Text, values << item.Value;
  EXPECT_EQ(items, (QStringList{"All", "Ranking", "Internet", "Download Tournament", "Draw", "File", "Validate",
                                "Upload", "Event"}));
  EXPECT_EQ(values, (QList<int32_t>{0, 1, 2, 3, 4, 7, 5, 6, 9}));
  EXPECT_EQ(LogDetailHtml(QStringLiteral("Player:<b>Ann</b> & co\r\nLine 2")),
            QStringLiteral("<HTML>\nPlayer:&lt;b&gt;Ann&lt;/b&gt; &amp; co<br>\nLine 2<br>\n</HTML>"));
  EXPECT_EQ(LogExportFileName(QStringLiteral("Open 2026")), QStringLiteral("Log Open 2026"));
}

// Notes of a tournament that records what is deleted, in order.
class NoteListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FContext->Clock = &FClock;
    T.OnDeleteNote = [this](TNote* note) { Deleted << note->Note; };
  }
  TNote* Note(const char* text, bool checked, TDateTime stamp) {
    TNote* note = T.Notes().Add();
    note->Note = QString::fromUtf8(text);
    note->Checked = checked;
    note->TimeStamp = stamp;
    note->DueDate = stamp + 1;
    return note;
  }

  TScopedProgramContext FContext;
  TFakeClock FClock{46000.75};
  TTournament T;
  QStringList Deleted;
};

TEST_F(NoteListTest, TickedNotesSortAfterUntickedUnderEveryColumn) {
  TNote* ticked = Note("a first", true, 46000);
  TNote* open = Note("z last", false, 46001);
  for (int32_t column = 0; column <= 4; ++column) {
    EXPECT_GT(CompareNotes(column, ticked, open, false), 0) << column;
    EXPECT_LT(CompareNotes(column, open, ticked, false), 0) << column;
    // Descending negates the whole order, the ticked mark included.
    EXPECT_LT(CompareNotes(column, ticked, open, true), 0) << column;
  }
  EXPECT_EQ(CompareNotes(5, ticked, open, false), 0);
}

TEST_F(NoteListTest, AddStampsNowAndToday) {
  int32_t saved = 0;
  T.OnSaveNote = [&saved](TNote*) { ++saved; };
  const TNote* note = AddNote(T);
  EXPECT_EQ(note->TimeStamp, 46000.75);
  EXPECT_EQ(note->DueDate, 46000.0);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(NoteCells(*note)[2], QString());
}

TEST_F(NoteListTest, DeleteAsksOnceAndGoesLastToFirst) {
  std::vector<TNote*> three{Note("one", false, 1), Note("two", false, 2), Note("three", false, 3)};
  EXPECT_EQ(NotesDeleteQuestion(1), QStringLiteral("Delete note?"));

  TScriptedUserInterface no;
  no.ExpectYesNo(QStringLiteral("Delete 3 notes?"), false);
  EXPECT_FALSE(DeleteNotes(no, three));
  EXPECT_TRUE(Deleted.isEmpty());

  TScriptedUserInterface yes;
  yes.ExpectYesNo(QStringLiteral("Delete 3 notes?"), true);
  EXPECT_TRUE(DeleteNotes(yes, three));
  EXPECT_EQ(Deleted, (QStringList{"three", "two", "one"}));
  EXPECT_EQ(T.Notes().Count(), 0);
  EXPECT_EQ(yes.Questions.size(), 1);

  TScriptedUserInterface none;
  EXPECT_FALSE(DeleteNotes(none, {}));
}

TEST_F(NoteListTest, ShowPlayerNeedsASelectedNote) {
  TTournamentBuilder b(T);
  TNote* note = Note("call", false, 1);
  note->Player = b.Person("Ann");
  TScriptedUserInterface ui;
  EXPECT_EQ(NotePlayerToShow(ui, nullptr, false), nullptr);
  EXPECT_TRUE(ui.Messages.isEmpty());
  EXPECT_EQ(NotePlayerToShow(ui, nullptr, true), nullptr);
  EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Information: Please select a note")});
  EXPECT_EQ(NotePlayerToShow(ui, note, true), note->Player);
}

TEST(OldTournamentFile, WarnsPastThirtyDaysInTwoEditions) {
  TScopedProgramContext context;
  TFakeClock clock;
  context->Clock = &clock;
  TTournament t;
  TTournamentDay* day = t.TournamentDays().Add();
  day->Date = 46000;
  struct {
    int edition;
    int32_t daysPast;
    bool warned;
  } cases[] = {{edJX, 30, false}, {edJX, 31, true}, {edMVJX, 31, true}, {edRUREDI, 31, false},
               {edRERUD, 400, false}};
  for (const auto& c : cases) {
    context->Edition = c.edition;
    clock.Set(46000 + c.daysPast + 0.5);
    TScriptedUserInterface ui;
    WarnOldTournamentFile(ui, t);
    EXPECT_EQ(ui.Messages.size(), c.warned ? 1 : 0) << c.edition << " " << c.daysPast;
    if (c.warned) {
      EXPECT_TRUE(ui.Messages[0].startsWith(QStringLiteral("Warning: It is more than 30 days")));
    }
  }
}

class StatisticsListsTest : public ::testing::Test {
 protected:
  TTournamentDay* Day(int day) {
    TTournamentDay* item = T.TournamentDays().Add();
    item->Date = EncodeDate(2026, 6, day);
    return item;
  }
  TTournament T;
  TTournamentBuilder B{T};
};

TEST_F(StatisticsListsTest, NoEventsGiveTheScheduleColumnsOnly) {
  Day(10);
  Day(11);
  const QString sep = LocaleDateSeparator();
  EXPECT_EQ(ScheduleColumns(T), (std::vector<TPageColumn>{{"Event", 105, false},
                                                          {"10" + sep + "06", 40, true},
                                                          {"11" + sep + "06", 40, true},
                                                          {"Not Scheduled", 50, true},
                                                          {"Total", 50, true}}));
  // Only the total line of the event information remains.
  const std::vector<TPageRow> schedule = ShowSchedule(T);
  ASSERT_EQ(schedule.size(), 1u);
  EXPECT_EQ(schedule[0].ImageIndex, -1);
  EXPECT_EQ(schedule[0].Cells, (QStringList{"", "", "", ""}));
  ASSERT_EQ(ShowOverview(T).size(), 1u);
}

TEST_F(StatisticsListsTest, RowsPerEventWithEmptyDays) {
  Day(10);
  Day(11);
  TEvent* event = B.Event("MS");
  TDraw* draw = B.KnockOut(event, 4);
  draw->SetStage(B.Stage(event, 1));
  draw->MatchByPlanning(2002)->SetPlayTime(EncodeDate(2026, 6, 11) + EncodeTime(10, 0, 0, 0));

  const std::vector<TPageRow> schedule = ShowSchedule(T);
  ASSERT_EQ(schedule.size(), 2u);
  EXPECT_EQ(schedule[0].Caption, QStringLiteral("MS"));
  EXPECT_EQ(schedule[0].Cells, (QStringList{"", "1", "2", "3"}));
  EXPECT_GE(schedule[0].ImageIndex, 0);

  const std::vector<TPageRow> overview = ShowOverview(T);
  ASSERT_EQ(overview.size(), 2u);
  EXPECT_EQ(overview[0].Cells.size(), 11);
  EXPECT_EQ(overview[0].Cells[0], QStringLiteral("4"));   // entries
  EXPECT_EQ(overview[0].Cells[3], QStringLiteral("3"));   // matches
  EXPECT_EQ(overview[0].Cells[10], QStringLiteral("0.00"));  // average minutes, two decimals
}

// Two players with matches and one entered without any; amounts set on the players
// directly as prize money has no exchange rate without the tournament's information.
class PrizeMoneyListTest : public StatisticsListsTest {
 protected:
  void SetUp() override {
    TEvent* event = B.Event("MS");
    TDraw* draw = B.KnockOut(event, 2);
    TMatch* final = draw->MatchByPlanning(1001);
    final->Source1()->Entry()->SetPlayer1(B.Person("Zed", 2));
    final->Source2()->Entry()->SetPlayer1(B.Person("Abe", 1));
    TPlayer* idle = B.Person("Idle");
    B.Entry(event)->SetPlayer1(idle);
    idle->OtherItemsCollected = Currency::FromDouble(5);
    Player("Zed")->QOREntryFee = Currency::FromDouble(10);
    Player("Zed")->OtherItemsCollected = Currency::FromDouble(110);
    Player("Abe")->OtherItemsCollected = Currency::FromDouble(20);
    Player("Abe")->TotalPrizeMoneyPaid = Currency::FromDouble(7);
  }
  TPlayer* Player(const char* name) {
    for (TPlayer* player : T.Players())
      if (player->LastName == QString::fromUtf8(name))
        return player;
    return nullptr;
  }
};

TEST_F(PrizeMoneyListTest, ProfessionalLayout) {
  const std::vector<TPageRow> rows = ShowPrizeMoney(T, 28, {});
  ASSERT_EQ(rows.size(), 3u);  // Idle has no match
  EXPECT_EQ(rows[0].Player, Player("Abe"));
  EXPECT_EQ(rows[0].ImageIndex, 172);
  EXPECT_EQ(rows[1].ImageIndex, 173);
  // country, singles, doubles, tax, fee, deduction, other paid, other collected, grand total, paid, comment
  EXPECT_EQ(rows[0].Cells, (QStringList{"", "", "", "", "", "", "", "20.00", "20.00", "7.00", ""}));
  EXPECT_EQ(rows[1].Cells, (QStringList{"", "", "", "", "-10.00", "", "", "110.00", "100.00", "100.00", ""}));
  const TPageRow& total = rows[2];
  EXPECT_EQ(total.Player, nullptr);
  EXPECT_EQ(total.ImageIndex, -1);
  EXPECT_EQ(total.Caption, QStringLiteral("Total"));
  // Idle counts: 5 collected, grand total 5 and, unpaid, 5 paid.
  EXPECT_EQ(total.Cells, (QStringList{"", "", "", "", "-10.00", "", "", "135.00", "125.00", "112.00", ""}));
}

TEST_F(PrizeMoneyListTest, TagLayoutOfOrganization31) {
  const std::vector<TPlayerListColumn> columns = InitPrizeMoneyColumns();
  const std::vector<TPageRow> rows = ShowPrizeMoney(T, 31, columns);
  ASSERT_EQ(rows.size(), 3u);
  // Name, Singles, Doubles, Mixed, Total, Paid after the image column.
  EXPECT_EQ(rows[0].Cells, (QStringList{Player("Abe")->LFName(), "", "", "", "", "7.00"}));
  EXPECT_EQ(rows[2].Cells, (QStringList{"Total", "", "", "", "", "7.00"}));
}
}  // namespace

namespace {
TEST(WebSites, OnlyWellFormedWebAddressesOpen) {
  struct {
    const char* name;
    int edition;
    const char* officiating;
    const char* website;
    const char* opened;  // nullptr: nothing opens
  } cases[] = {
      {"general edition: the tournament's site", edJX, "https://officiating.example", "club.example/open",
       "http://club.example/open"},
      {"MVJX counts as general", edMVJX, "https://officiating.example", "club.example", "http://club.example"},
      {"federation: the officiating site", edDEZURA, "https://officiating.example/x", "club.example",
       "https://officiating.example/x"},
      {"federation without a configured site", edRERUD, "", "club.example", nullptr},
      {"no web address", edJX, "", "", nullptr},
      {"another scheme", edRUREDI, "file:///etc/passwd", "", nullptr},
      {"malformed", edJX, "", "bad host name/x", nullptr},
  };
  for (const auto& c : cases) {
    TScriptedUserInterface ui;
    const bool opened =
        OpenWebAddress(ui, HelpWebSiteAddress(c.edition, QString::fromUtf8(c.officiating), QString::fromUtf8(c.website)));
    EXPECT_EQ(opened, c.opened != nullptr) << c.name;
    EXPECT_EQ(ui.OpenedUrls, c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList()) << c.name;
  }
  EXPECT_EQ(HelpWebsiteLogoAddress(QStringLiteral(" club.example ")), QStringLiteral("http://club.example"));
}
}  // namespace

// Publishing in MVJX waits for the players with matches to be validated; a player without a
// match does not hold it up.
TEST_F(PrizeMoneyListTest, PublishingWaitsForValidationInOneEdition) {
  TScopedProgramContext context;
  for (TPlayer* player : T.Players())
    player->Validated = true;
  Player("Idle")->Validated = false;
  struct {
    int edition;
    bool zedValidated;
    const char* answer;  // the validation question's answer; none: not asked
    bool publishes, validates;
  } cases[] = {
      {edMVJX, true, nullptr, true, false}, {edMVJX, false, "yes", false, true},
      {edMVJX, false, "no", false, false},  {edJX, false, nullptr, true, false},
  };
  for (const auto& c : cases) {
    context->Edition = c.edition;
    Player("Zed")->Validated = c.zedValidated;
    TScriptedUserInterface ui;
    if (c.answer)
      ui.ExpectYesNo(QStringLiteral("not validated"), QString::fromLatin1(c.answer) == u"yes");
    bool validated = false;
    EXPECT_EQ(CheckBeforePublishing(ui, T, [&validated] { validated = true; }), c.publishes) << c.edition;
    EXPECT_EQ(validated, c.validates) << c.edition;
    EXPECT_TRUE(ui.AllUsed());
  }
}

TEST(MalvoriLogo, MarkedWhileAnEventIsOfGradingFour) {
  TScopedProgramContext context;
  TTournament t;
  TTournamentBuilder b(t);
  TEvent* event = b.Event("MS");
  struct {
    int edition;
    int32_t grading;
    const char* member;
  } cases[] = {{edMVJX, 0, "logo\\mvjx.png"}, {edMVJX, 4, "logo\\mvjx_grading4.png"}, {edJX, 4, ""},
               {edRERUD, 4, ""}};
  for (const auto& c : cases) {
    context->Edition = c.edition;
    event->Grading = c.grading;
    EXPECT_EQ(MalvoriLogoMember(t), QString::fromLatin1(c.member)) << c.edition << " " << c.grading;
  }
  // Another edition keeps its own logo.
  t.LogoPicture = QByteArrayLiteral("own");
  UpdateMalvoriLogo(t);
  EXPECT_EQ(t.LogoPicture, QByteArrayLiteral("own"));
}
