#include "foundation/exceptions.h"
#include "model/events/draw.h"
#include "model/information/tournamentfile.h"
#include "model/information/tournamentinformation.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "setup/saveasnewform.h"
#include "storage/backuprestore.h"
#include "storage/tournamentdaytables.h"
#include "tests/setup/propertiesfixture.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/tournamentbuilder.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>

namespace {

// Closes and opens tournaments as the window does: the model follows the file.
class TFileServices final : public IBackupServices {
 public:
  TFileServices(TDM& dm, TTournament& tournament) : FDM(dm), FTournament(tournament) {}
  void CloseTournament() override {
    if (FDM.Connected())
      FDM.Close();
    FTournament.Clear();
    ++Closed;
  }
  bool OpenFile(const QString& fileName) override {
    Opened << fileName;
    try {
      FDM.Open(fileName);
    } catch (const Exception&) {
      return false;
    }
    return FDM.LoadTournament(FTournament) == 0;
  }
  int Closed = 0;
  QStringList Opened;

 private:
  TDM& FDM;
  TTournament& FTournament;
};

class SaveAsNewTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    DM.Close();
    // Two events with knock-out draws, players on every entry, written as the program writes them.
    FFileName = FDir.filePath(QStringLiteral("spring.jx"));
    TDM::CreateFile(FFileName);
    {
      TTournament t;
      TTournamentBuilder b(t);
      b.KnockOut(b.Event("MS"), 4);
      b.KnockOut(b.Event("WS"), 2);
      b.AssignIDs();
      for (TEntry* entry : t.Entries()) {
        TPlayer* player = t.Players().Add();
        player->SetID(entry->ID());
        player->LastName = QStringLiteral("Player %1").arg(entry->ID());
        entry->SetPlayer1(player);
      }
      WriteTournamentRows(FFileName, t);
    }
    ASSERT_TRUE(Services.OpenFile(FFileName));
    Services.Opened.clear();
    Settings().SetSettingString(QStringLiteral("Tournament"), QStringLiteral("Spring Open"));
    Settings().SetSettingString(QStringLiteral("UniCode"), QStringLiteral("202401011000001111"));
    Settings().SetSettingString(QStringLiteral("LinkCode"), QStringLiteral("LINK"));
    Settings().SetSettingString(QStringLiteral("TournamentNr"), QStringLiteral("T-9"));
    Settings().SetSettingFloat(QStringLiteral("LastPublication"), 45000.5);
    Settings().SetSettingMemo(QStringLiteral("DeletedInternetPlayers"), {QStringLiteral("M1")});
    // Days with times, a court, an official, planned and played matches, an availability.
    Tournament.TournamentDays().SetNrOfTimesPerDay(2);
    Day(2025, 3, 10, {"09:00", "14:30"});
    Day(2025, 3, 11, {"10:00"});
    TLocation* location = Tournament.Locations().Add();
    location->Name = QStringLiteral("Park");
    location->Save();
    Court = Tournament.Courts().Add();
    Court->Name = QStringLiteral("1");
    Court->SetLocation(location);
    Court->Save();
    SaveTournamentTimes(DM, Tournament);
    TOfficial* official = Tournament.Officials().Add();
    official->Name = QStringLiteral("Umpire");
    official->Save();
    for (TMatch* match : Tournament.Matches())
      if (match->Entry1() && match->Entry2()) {
        match->SetPlayTime(EncodeDate(2025, 3, 10) + EncodeTime(14, 30, 0, 0));
        match->SetCourt(Court);
        match->SetOfficial1(official);
        match->Save();
        Planned << match->ID();
      }
    ASSERT_FALSE(Planned.isEmpty());
    TTournamentFile* file = Tournament.TournamentFiles().Add();
    file->FileType = 1;
    file->Save();
    Tournament.TournamentFiles().Add()->Save();  // type 0 stays
    DM.Connection().exec("INSERT INTO [availability] (objecttype, objectid, day) VALUES (1, 1, " +
                         std::to_string(EncodeDate(2025, 3, 11) + 0.25) + ")");
  }
  TSaveAsNewForm Form() {
    TSaveAsNewForm form(Tournament, DM, UI, Services, Clock, Random);
    return form;
  }
  void Choose(TSaveAsNewForm& form, const QString& name) {
    UI.ExpectSaveFile(name);
    form.Browse();
  }
  static double Value(SQLite::Database& db, const std::string& sql) { return db.execAndGet(sql).getDouble(); }
  // The open file is read through its own connection: it is held exclusively.
  void ExpectDatesMoved(const QString& fileName, int32_t days) {
    if (DM.Connected() && QFileInfo(DM.FileName()) == QFileInfo(fileName)) {
      ExpectDatesMoved(DM.Connection(), days);
      return;
    }
    SQLite::Database db(QFile::encodeName(fileName).toStdString(), SQLite::OPEN_READONLY);
    ExpectDatesMoved(db, days);
  }
  void ExpectDatesMoved(SQLite::Database& db, int32_t days) {
    EXPECT_DOUBLE_EQ(Value(db, "SELECT min(tournamentday) FROM tournamentday"),
                     EncodeDate(2025, 3, 10) + days);
    EXPECT_DOUBLE_EQ(Value(db, "SELECT max(tournamentday) FROM tournamenttime"),
                     EncodeDate(2025, 3, 11) + days);
    EXPECT_DOUBLE_EQ(Value(db, "SELECT max(plandate) FROM playermatch"),
                     EncodeDate(2025, 3, 10) + days + EncodeTime(14, 30, 0, 0));
    EXPECT_EQ(
        db.execAndGet("SELECT count(*) FROM playermatch WHERE plandate = 0 OR plandate IS NULL").getInt(),
        db.execAndGet("SELECT count(*) FROM playermatch").getInt() - Planned.size());
    EXPECT_DOUBLE_EQ(Value(db, "SELECT day FROM availability"), EncodeDate(2025, 3, 11) + days + 0.25);
  }

  TFileServices Services{DM, Tournament};
  TFakeClock Clock{EncodeDate(2025, 12, 1) + EncodeTime(18, 5, 7, 0)};
  TScriptedRandom Random{{42}};
  TCourt* Court = nullptr;
  QList<int32_t> Planned;
};

TEST_F(SaveAsNewTest, ANewStartDateMovesEveryDateOfTheCopy) {
  TSaveAsNewForm form = Form();
  EXPECT_EQ(form.NewStartDate, EncodeDate(2025, 3, 10));
  EXPECT_FALSE(form.Page().NextEnabled);
  const QString target = FDir.filePath(QStringLiteral("spring2026.jx"));
  Choose(form, target);
  EXPECT_TRUE(form.ValidFile);
  EXPECT_TRUE(form.Page().NextEnabled);
  form.NewStartDate = EncodeDate(2026, 3, 9);
  EXPECT_EQ(form.DayOffset(), 364);
  for (TCheckField* box : {&form.DeletePlayers, &form.DeleteOfficials, &form.DeleteCourts})
    box->Checked = false;
  ASSERT_TRUE(form.Finish());
  EXPECT_EQ(DM.FileName(), QFileInfo(target).absoluteFilePath());
  EXPECT_EQ(Tournament.TournamentDays()[0]->Date, EncodeDate(2026, 3, 9));
  ExpectDatesMoved(target, 364);
  // The original keeps its dates and identity.
  ExpectDatesMoved(FFileName, 0);
  TDM original(&Secrets);
  original.Open(FFileName);
  EXPECT_EQ(original.Settings().GetSettingString(QStringLiteral("LinkCode"), QString()),
            QStringLiteral("LINK"));
  original.Close();
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}

TEST_F(SaveAsNewTest, TheCopyHasANewIdentityAndKeepsEverythingWithoutBoxes) {
  TSaveAsNewForm form = Form();
  const QString target = FDir.filePath(QStringLiteral("copy.jx"));
  Choose(form, target);
  for (TCheckField* box : {&form.DeletePlayers, &form.DeleteOfficials, &form.DeleteCourts})
    box->Checked = false;
  const int32_t players = Tournament.Players().Count();
  ASSERT_TRUE(form.Finish());
  TSettings& s = Settings();
  EXPECT_EQ(s.GetSettingString(QStringLiteral("Tournament"), QString()),
            QStringLiteral("Copy of Spring Open"));
  const QString code = s.GetSettingString(QStringLiteral("UniCode"), QString());
  EXPECT_EQ(code, QStringLiteral("202512011805070042"));
  EXPECT_EQ(code.size(), 18);
  for (const char* name : {"LinkCode", "TournamentNr"})
    EXPECT_EQ(s.GetSettingString(QString::fromLatin1(name), QStringLiteral("gone")), QStringLiteral("gone"))
        << name;
  EXPECT_EQ(s.GetSettingFloat(QStringLiteral("LastPublication"), -1), -1);
  EXPECT_TRUE(s.GetSettingMemo(QStringLiteral("DeletedInternetPlayers")).isEmpty());
  // Players, officials, entries, courts stay; the federation's files and information go.
  EXPECT_EQ(Tournament.Players().Count(), players);
  EXPECT_EQ(Tournament.Officials().Count(), 1);
  int32_t onCourt = 0;
  for (TMatch* match : Tournament.Matches())
    onCourt += match->Court() != nullptr;
  EXPECT_EQ(onCourt, Planned.size());
  EXPECT_EQ(Tournament.TournamentFiles().Count(), 1);
  EXPECT_EQ(Tournament.TournamentFiles()[0]->FileType, 0);
  EXPECT_EQ(Tournament.TournamentInformations().Count(), 3);
  // D = 0: the dates as they were.
  ExpectDatesMoved(target, 0);
}

TEST_F(SaveAsNewTest, AllBoxesClearPeopleAndCourtsButKeepPlannedTimes) {
  TSaveAsNewForm form = Form();
  bool forgotten = false;
  form.ForgetDeletedInternetPlayers = [&forgotten] { forgotten = true; };
  Choose(form, FDir.filePath(QStringLiteral("empty.jx")));
  ASSERT_TRUE(form.Finish());
  EXPECT_TRUE(forgotten);
  EXPECT_EQ(Tournament.Players().Count(), 0);
  EXPECT_EQ(Tournament.Officials().Count(), 0);
  EXPECT_EQ(Tournament.Entries().Count(), 0);
  int32_t planned = 0;
  for (TMatch* match : Tournament.Matches()) {
    EXPECT_EQ(match->Entry(), nullptr);
    EXPECT_EQ(match->Court(), nullptr);
    EXPECT_EQ(match->Official1(), nullptr);
    planned += match->PlayTime() != 0;
  }
  EXPECT_EQ(planned, Planned.size());
  // And so it is in the file.
  const QString file = DM.FileName();
  Services.CloseTournament();
  SQLite::Database db(QFile::encodeName(file).toStdString(), SQLite::OPEN_READONLY);
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM player").getInt(), 0);
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM official").getInt(), 0);
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM playermatch WHERE court <> 0").getInt(), 0);
  EXPECT_EQ(db.execAndGet("SELECT count(*) FROM playermatch WHERE plandate <> 0").getInt(), Planned.size());
}

TEST_F(SaveAsNewTest, TheScheduledCourtBoxAloneTakesTheCourtsOff) {
  TSaveAsNewForm form = Form();
  Choose(form, FDir.filePath(QStringLiteral("courts.jx")));
  form.DeletePlayers.Checked = false;
  form.DeleteOfficials.Checked = false;
  const int32_t players = Tournament.Players().Count();
  ASSERT_TRUE(form.Finish());
  EXPECT_EQ(Tournament.Players().Count(), players);
  for (TMatch* match : Tournament.Matches()) {
    EXPECT_EQ(match->Court(), nullptr);
    if (Planned.contains(match->ID())) {
      EXPECT_NE(match->Official1(), nullptr);
    }
  }
}

TEST_F(SaveAsNewTest, WithoutDaysTheDatesStay) {
  for (int32_t i = Tournament.TournamentDays().Count() - 1; i >= 0; --i)
    Tournament.TournamentDays()[i]->Delete();
  DM.Connection().exec("UPDATE playermatch SET plandate = 45000.5 WHERE plandate <> 0");
  TSaveAsNewForm form = Form();
  EXPECT_EQ(form.NewStartDate, Clock.Today());
  form.NewStartDate = EncodeDate(2030, 1, 1);
  EXPECT_EQ(form.DayOffset(), 0);
  const QString target = FDir.filePath(QStringLiteral("nodays.jx"));
  Choose(form, target);
  ASSERT_TRUE(form.Finish());
  EXPECT_DOUBLE_EQ(Value(DM.Connection(), "SELECT max(plandate) FROM playermatch"), 45000.5);
}

TEST_F(SaveAsNewTest, TheOpenFileAndExistingFiles) {
  TSaveAsNewForm form = Form();
  // The open file, also under another spelling of its path.
  Choose(form, FDir.path() + QStringLiteral("/./spring.jx"));
  EXPECT_EQ(UI.Messages, QStringList{"Error: You cannot overwrite this file."});
  EXPECT_FALSE(form.ValidFile);
  const QString other = FDir.filePath(QStringLiteral("other.jx"));
  QFile(other).open(QIODevice::WriteOnly);
  UI.ExpectSaveFile(other).ExpectYesNo(QStringLiteral("If you overwrite the file"), false);
  form.Browse();
  EXPECT_FALSE(form.ValidFile);
  UI.ExpectSaveFile(other).ExpectYesNo(QStringLiteral("all existing data in that tournament will be lost"),
                                       true);
  form.Browse();
  EXPECT_TRUE(form.ValidFile);
  EXPECT_EQ(form.FileName.Text, other);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(SaveAsNewTest, AFailedCopyLeavesTheOpenTournamentAsItWas) {
  TSaveAsNewForm form = Form();
  const QString target = FDir.filePath(QStringLiteral("missing/copy.jx"));
  UI.ExpectSaveFile(target);
  form.Browse();
  ASSERT_TRUE(form.ValidFile);
  form.NewStartDate = EncodeDate(2026, 3, 9);
  EXPECT_FALSE(form.Finish());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: The new tournament")));
  EXPECT_EQ(Services.Closed, 0);
  EXPECT_TRUE(DM.Connected());
  EXPECT_EQ(DM.FileName(), QFileInfo(FFileName).absoluteFilePath());
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("Tournament"), QString()),
            QStringLiteral("Spring Open"));
  EXPECT_EQ(Tournament.TournamentDays()[0]->Date, EncodeDate(2025, 3, 10));
  EXPECT_FALSE(QFileInfo::exists(target));
  // No scratch file is left beside the original either.
  EXPECT_EQ(
      QDir(FDir.path()).entryList(QStringList{QStringLiteral(".jxrestore*")}, QDir::Hidden | QDir::Files),
      QStringList());
}

}  // namespace
