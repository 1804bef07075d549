#include "exchange/badmintondenmark.h"
#include "foundation/formprogress.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/tournamentday.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace {

const QByteArray DanishFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<TournamentResults>\n"
    " <tournament tournamentname=\"Aarhus Open\" tournamentnumber=\"77\" tournamentdaysFrom=\"20-06-2025\" "
    "tournamentdaysTo=\"22-06-2025\">\n"
    "  <tournamentClub tournamentOrganizer=\"Ole\" tournamentOrganizerPhone=\"123\" "
    "tournamentOrganizerMail=\"ole@example.dk\"/>\n"
    "  <tournamentVenue name=\"Hal 1\" Address=\"Vej 2\" postcode=\"8000\" city=\"Aarhus\" "
    "country=\"DEN\"/>\n"
    "  <tournamentclasses>\n"
    "   <class minage=\"0\" maxage=\"0\" class=\"A\">\n"
    "    <event Gender=\"Mixed\" Type=\"Double\" EventName=\"XD A\"><players>\n"
    "     <p MemberID=\"D1\" Lastname=\"Hansen\" Firstname=\"Hans\" Gender=\"M\" DOB=\"02-03-1990\" "
    "clubid=\"C1\" "
    "level=\"A\" Partner=\"3\"/>\n"
    "     <p MemberID=\"D2\" Lastname=\"Jensen\" Firstname=\"Jette\" Gender=\"F\" DOB=\"31-02-1990\" "
    "clubid=\"X\" "
    "Partner=\"3\"/>\n"
    "     <p MemberID=\"D3\" Lastname=\"Alone\" Gender=\"f\" Partner=\"0\"/>\n"
    "    </players></event>\n"
    "    <event Gender=\"Boys\" Type=\"Single\" EventName=\"BS A\"><players>\n"
    "     <p MemberID=\"d1\"/>\n"
    "    </players></event>\n"
    "   </class>\n"
    "  </tournamentclasses>\n"
    " </tournament>\n"
    " <clubs><c clubid=\"C1\" clubname=\"Aarhus BK\"/></clubs>\n"
    "</TournamentResults>\n";

class BadmintonDenmark : public testing::Test {
 protected:
  BadmintonDenmark() : Sink(T) { T.PlayerLevels().Add()->Name = QStringLiteral("A"); }
  QString File(const QByteArray& bytes) {
    const QString file = Dir.filePath(QStringLiteral("dk%1.xml").arg(++Files));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return file;
  }
  bool Import(const QByteArray& bytes, bool yes = true) {
    const QString file = File(bytes);
    UI.ExpectYesNo(QStringLiteral("will now be imported"), yes);
    return ImportBadmintonDenmark(file, T, UI,
                                  [this](const QString& n, const QString& v) { Settings[n] = v; });
  }
  TScopedProgramContext Context;
  TTournament T;
  TRecordingSink Sink;
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  QMap<QString, QString> Settings;
  int Files = 0;
};

TEST_F(BadmintonDenmark, TheFileBecomesSettingsDaysClubsEventsPlayersAndEntries) {
  ASSERT_TRUE(Import(DanishFile));
  EXPECT_EQ(Settings.value(QStringLiteral("Tournament")), QStringLiteral("Aarhus Open"));
  EXPECT_EQ(Settings.value(QStringLiteral("DirectorEmail")), QStringLiteral("ole@example.dk"));
  EXPECT_EQ(Settings.value(QStringLiteral("LocationCity")), QStringLiteral("Aarhus"));
  EXPECT_EQ(T.TournamentDays().Count(), 3);
  ASSERT_EQ(T.Clubs().Count(), 1);
  ASSERT_EQ(T.Events().Count(), 2);
  TEvent* mixed = T.Events()[0];
  EXPECT_EQ(mixed->Gender, 3);
  EXPECT_TRUE(mixed->IsDoubles());
  EXPECT_EQ(T.Events()[1]->Gender, 1);  // "Boys" is a men's event
  TPlayer* hans = T.Players().ItemByMemberID(QStringLiteral("D1"));
  TPlayer* jette = T.Players().ItemByMemberID(QStringLiteral("D2"));
  ASSERT_TRUE(hans && jette);
  EXPECT_EQ(hans->Club(), T.Clubs()[0]);
  EXPECT_EQ(jette->Club(), nullptr);
  EXPECT_EQ(hans->DateOfBirth, EncodeDate(1990, 3, 2));
  EXPECT_EQ(jette->DateOfBirth, 0);
  // One entry for the pair, one for the player without a partner value.
  ASSERT_EQ(mixed->Entries().Count(), 2);
  EXPECT_EQ(mixed->Entries()[0]->Player1(), hans);
  EXPECT_EQ(mixed->Entries()[0]->Player2(), jette);
  EXPECT_EQ(mixed->Entries()[1]->Player2(), nullptr);
  EXPECT_EQ(T.Events()[1]->Entries().Count(), 1);

  // The same file again adds nothing but writes the settings and days again.
  ASSERT_TRUE(Import(DanishFile));
  EXPECT_EQ(T.Clubs().Count(), 1);
  EXPECT_EQ(T.Events().Count(), 2);
  EXPECT_EQ(T.Players().Count(), 3);
  EXPECT_EQ(mixed->Entries().Count(), 2);
  EXPECT_EQ(T.TournamentDays().Count(), 3);
}

TEST_F(BadmintonDenmark, TheProgressWindowRunsItsThreeTasks) {
  TFormProgress progress;
  for (const char* task : {"Tournament Information", "Import Clubs", "Events and Entries"})
    progress.AddTask(QString::fromLatin1(task));
  progress.BeginFirstTask();
  TDanishTournament read;
  QString problem;
  ASSERT_TRUE(ReadBadmintonDenmark(File(DanishFile), read, problem));
  ApplyBadmintonDenmark(
      T, read, [](const QString&, const QString&) {}, &progress);
  for (const TFormProgress::TTask& task : progress.Tasks())
    EXPECT_EQ(task.Status, tsTaskOK) << task.Name.toStdString();
  // Four player elements name players: the bar stepped once for each.
  EXPECT_EQ(progress.Maximum(), 4);
  EXPECT_EQ(progress.Position(), 4);
  EXPECT_TRUE(progress.Finished());
  // The command's window is shown for the import and closed after it.
  ASSERT_TRUE(Import(DanishFile));
  EXPECT_TRUE(UI.TaskWindows.empty());
}

TEST_F(BadmintonDenmark, NoHostileOrForeignFilesChangeNothing) {
  QByteArray deep = "<tournamentresults><tournament>";
  for (int i = 0; i < 100; ++i)
    deep += "<x>";
  const struct {
    const char* Name;
    QByteArray Bytes;
    bool Asked;
    const char* Message;
  } cases[] = {
      {"No at the question", DanishFile, true, ""},
      {"another root", "<results><tournament/></results>", false, ""},
      {"no tournament", "<tournamentresults><clubs/></tournamentresults>", false, ""},
      {"a document type", "<!DOCTYPE x [<!ENTITY e \"e\">]><tournamentresults/>", false, "document type"},
      {"nested too deep", deep, false, "nested deeper"},
      {"broken", "<tournamentresults><tournament", false, "line 1"},
  };
  for (const auto& c : cases) {
    UI.Messages.clear();
    const QString file = File(c.Bytes);
    if (c.Asked)
      UI.ExpectYesNo(QStringLiteral("will now be imported"), false);
    EXPECT_FALSE(ImportBadmintonDenmark(file, T, UI, [this](const QString& n, const QString& v) {
      Settings[n] = v;
    })) << c.Name;
    EXPECT_EQ(UI.Messages.join(u'|').contains(QString::fromUtf8(c.Message)), true) << c.Name;
    EXPECT_EQ(*c.Message == 0, UI.Messages.isEmpty()) << c.Name;
  }
  EXPECT_TRUE(Settings.isEmpty());
  EXPECT_EQ(T.Players().Count(), 0);
  EXPECT_TRUE(Sink.Lines.isEmpty());
}

TEST(BadmintonDenmarkDays, DaysInRange) {
  const struct {
    const char* From;
    const char* To;
    int32_t Days;
  } cases[] = {{"20-06-2025", "22-06-2025", 3},
               {"22-06-2025", "20-06-2025", 0},
               {"20-06-2025", "", 0},
               {"2025-06-20", "22-06-2025", 0}};
  for (const auto& c : cases) {
    TTournament t;
    AddTournamentDaysInRange(t, DanishDate(QString::fromUtf8(c.From)), DanishDate(QString::fromUtf8(c.To)));
    EXPECT_EQ(t.TournamentDays().Count(), c.Days) << c.From << " " << c.To;
  }
}

}  // namespace
