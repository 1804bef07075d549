#include "tests/app/appfixture.h"

#include "foundation/exceptions.h"
#include "storage/opensections.h"

#include <SQLiteCpp/Exception.h>

namespace {
class OpeningTest : public AppTest {};

void WriteBytes(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}
}  // namespace

TEST_F(OpeningTest, AStorageMadeFileOpensWithItsNameCountsAndRefreshes) {
  const QString file = SmallFile(QStringLiteral("open.jx"));
  StoreSettings(file, [](TSettings& s) {
    s.SetSettingString(QStringLiteral("Tournament"), QStringLiteral("Spring Open"));
  });
  Session->OpenFile(file, false);

  ASSERT_TRUE(Session->IsOpen());
  EXPECT_EQ(Session->TournamentName(), QStringLiteral("Spring Open"));
  EXPECT_EQ(Tournament.Events().Count(), 2);
  EXPECT_EQ(Tournament.Draws().Count(), 2);
  EXPECT_TRUE(Tournament.State == TTournamentStates(tsOpen));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
  EXPECT_EQ(UI.ProgressCaptions, QStringList{QStringLiteral("Open Tournament")});
  EXPECT_FALSE(UI.ProgressFormShown());
  EXPECT_FALSE(UI.BusyCursorShown);
  EXPECT_EQ(Config.TournamentFileName1, QFileInfo(file).absoluteFilePath());
  EXPECT_EQ(Config.Tournament1, QStringLiteral("Spring Open"));
  EXPECT_TRUE(View.Caption.endsWith(QStringLiteral(" - Spring Open"))) << View.Caption.toStdString();
  EXPECT_TRUE(View.Menus.Enabled(QStringLiteral("TournamentClose")));

  // After the settings: the views in the window's order, then navigation, menus and page 1.
  QStringList refreshes = View.Calls;
  const qsizetype from = refreshes.indexOf(QStringLiteral("Refresh LoadPlayers"));
  ASSERT_GE(from, 0);
  refreshes = refreshes.mid(from, 8);
  EXPECT_EQ(refreshes, (QStringList{"Refresh LoadPlayers", "Refresh ShowEvents", "Refresh ShowCourts",
                                    "Refresh LoadNotes", "Refresh ShowOrdersOfPlay",
                                    "Refresh FillLocationFilters", "Navigation", "ShowPage 1"}));
  Session->CloseTournament();
  EXPECT_EQ(LogRows(file, LogActionOpenFile), 1);
  EXPECT_EQ(LogRows(file, LogActionCloseFile), 1);
}

TEST_F(OpeningTest, TheOpeningIsLoggedWithTheComputerUserAndVersion) {
  const QString file = EmptyFile(QStringLiteral("log.jx"));
  Session->OpenFile(file, false);
  Session->CloseTournament();
  TDM other(&Secrets);
  other.Open(file);
  const std::string text =
      other.Connection().execAndGet("SELECT description FROM [log] WHERE actionid = 12").getString();
  const QStringList lines = QString::fromStdString(text).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("COMPUTER: ")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("USER: ")));
  EXPECT_EQ(lines[2], QStringLiteral("Version 2025.3"));
}

// Files that cannot be opened get their message; the window is left without a tournament and
// the file does not enter the recent files.
TEST_F(OpeningTest, BadFilesGiveTheirMessages) {
  struct TCase {
    const char* Name;
    std::function<QString()> Make;
    QString MessagePart;
  };
  const TCase cases[] = {
      {"read-only",
       [this] {
         const QString f = EmptyFile(QStringLiteral("readonly.jx"));
         QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         return f;
       },
       QStringLiteral("Error: This file %1 is read-only and cannot be opened.")},
      {"missing", [this] { return Path(QStringLiteral("missing.jx")); }, QStringLiteral("does not exist")},
      {"not SQLite",
       [this] {
         WriteBytes(Path(QStringLiteral("text.jx")), "This is a letter, not a tournament.");
         return Path(QStringLiteral("text.jx"));
       },
       QStringLiteral("is not a tournament file")},
      {"old format",
       [this] {
         WriteBytes(Path(QStringLiteral("old.jx")),
                    QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, '\0'));
         return Path(QStringLiteral("old.jx"));
       },
       QStringLiteral("old format")},
      {"damaged",
       [this] {
         const QString f = EmptyFile(QStringLiteral("damaged.jx"));
         QFile file(f);
         file.open(QIODevice::ReadWrite);
         file.seek(100);
         file.write(QByteArray(4000, '\x5a'));
         return f;
       },
       QStringLiteral("damaged")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UI.Messages.clear();
    const QString file = c.Make();
    Session->OpenFile(file, false);
    EXPECT_FALSE(Session->IsOpen());
    EXPECT_FALSE(DM.Connected());
    EXPECT_TRUE(Config.TournamentFileName1.isEmpty());
    ASSERT_EQ(UI.Messages.size(), 1);
    const QString expected = c.MessagePart.contains(u'%')
                                 ? QString(c.MessagePart).arg(QDir::toNativeSeparators(file))
                                 : c.MessagePart;
    EXPECT_TRUE(UI.Messages[0].contains(expected)) << UI.Messages[0].toStdString();
    EXPECT_FALSE(UI.BusyCursorShown);
  }
}

// A load that fails is reported by the data module; the file is closed again, the window stays
// empty and the file is not remembered.
TEST_F(OpeningTest, AFailedLoadLeavesTheWindowEmpty) {
  struct TCase {
    const char* Name;
    TSectionLoader Loader;
  };
  const TCase cases[] = {
      {"the first attempt fails outside the database",
       [](TDM&, TTournament&) { throw Exception(QStringLiteral("broken entry")); }},
      {"both attempts fail in the database",
       [](TDM&, TTournament&) { throw SQLite::Exception("no such column", 1); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UI.Messages.clear();
    const QString file = SmallFile(QStringLiteral("fails%1.jx").arg(&c - cases));
    DM.OpenSections[TOpenSection::Player] = c.Loader;
    Session->OpenFile(file, false);
    EXPECT_FALSE(Session->IsOpen());
    EXPECT_FALSE(DM.Connected());
    EXPECT_TRUE(Tournament.Events().IsEmpty());
    EXPECT_TRUE(Config.TournamentFileName1.isEmpty());
    EXPECT_EQ(UI.Messages.size(), 1);
    EXPECT_FALSE(View.Menus.Enabled(QStringLiteral("TournamentClose")));
  }
}

TEST_F(OpeningTest, ClosingWithNothingOpenIsSafe) {
  Session->CloseTournament();
  EXPECT_TRUE(UI.Messages.isEmpty());
  EXPECT_FALSE(Session->IsOpen());
  EXPECT_TRUE(View.Calls.contains(QStringLiteral("ClearViews")));
  EXPECT_EQ(Session->ActivePage(), 1);
}

TEST_F(OpeningTest, OpeningTheOpenFileClosesItAndOpensItAgain) {
  const QString file = SmallFile(QStringLiteral("twice.jx"));
  Session->OpenFile(file, false);
  Session->OpenFile(file, false);
  EXPECT_TRUE(Session->IsOpen());
  EXPECT_EQ(Tournament.Events().Count(), 2);
  Session->CloseTournament();
  EXPECT_EQ(LogRows(file, LogActionOpenFile), 2);
  EXPECT_EQ(LogRows(file, LogActionCloseFile), 2);
}

// Only the forced update brings the structure of a file whose version is current up to date,
// and it leaves a compacted file that opens.
TEST_F(OpeningTest, TheForcedUpdateAddsWhatTheStructureLacks) {
  const QString file = EmptyFile(QStringLiteral("forced.jx"));
  {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("DROP TABLE [notes]");
  }
  auto hasNotes = [&] {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    return db.tableExists("notes");
  };
  Session->OpenFile(file, false);
  Session->CloseTournament();
  EXPECT_FALSE(hasNotes());
  Session->OpenFile(file, true);
  EXPECT_TRUE(Session->IsOpen());
  Session->CloseTournament();
  EXPECT_TRUE(hasNotes());
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
}

TEST_F(OpeningTest, TheStatusHooksShowTheWarningBarByEdition) {
  struct TCase {
    int Edition;
    bool HideWarning;
    int32_t Urgent, Other;
    QString Bar;
  };
  const TCase cases[] = {
      {edJX, false, 0, 0, QString()},
      {edJX, false, 0, 3, QStringLiteral("PLEASE PUBLISH. 3 change(s) are done.")},
      {edJX, false, 1, 3,
       QStringLiteral("PLEASE PUBLISH. 1 or more draws have changed since your last publication.")},
      {edRERUD, false, 0, 2, QStringLiteral("PLEASE SUBMIT. 2 change(s) are done")},
      {edRERUD, false, 4, 2,
       QStringLiteral("PLEASE SUBMIT. 4 urgent change(s) are done. 2 other change(s) are done")},
      {edRERUD, true, 4, 2, QString()},
  };
  const QString file = EmptyFile(QStringLiteral("status.jx"));
  Session->OpenFile(file, false);
  ASSERT_TRUE(Tournament.OnTournamentStatusChanged);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Bar.toStdString());
    FContext->Edition = c.Edition;
    Session->HideQORWarning = c.HideWarning;
    Tournament.StatusUpdate1 = c.Urgent;
    Tournament.StatusUpdate2 = c.Other;
    Tournament.OnTournamentStatusChanged();
    EXPECT_EQ(View.Warning, c.Bar);
  }
  Session->CloseTournament();
  EXPECT_FALSE(Tournament.OnTournamentStatusChanged);
  EXPECT_FALSE(Tournament.OnTournamentValueChanged);
}

TEST_F(OpeningTest, EntriesWithoutAStageGetTheMainDrawStageAndOrphansGo) {
  const QString file = EmptyFile(QStringLiteral("fixups.jx"));
  {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("INSERT INTO event (id, name) VALUES (1, 'MS')");
    db.exec("INSERT INTO stage (id, name, stagetype, event, displayorder) VALUES (1, 'Main Draw', 1, 1, 1)");
    db.exec("INSERT INTO player (id, name) VALUES (1, 'Able')");
    db.exec("INSERT INTO entry (id, event, player1, entrylist) VALUES (1, 1, 1, 1)");
  }
  Session->OpenFile(file, false);
  ASSERT_TRUE(Session->IsOpen());
  ASSERT_EQ(Tournament.Entries().Count(), 1);
  const TEntry* entry = Tournament.Entries()[0];
  ASSERT_EQ(entry->StageEntries().Count(), 1);
  EXPECT_EQ(entry->StageEntries()[0]->Stage()->StageType, 1);
}

// The partner orders are settings of the file: after an earlier file that showed pairs as
// entered, the pairs of a file that wants them ordered come up ordered.
TEST_F(OpeningTest, TheOpenedFilesPartnerOrderReordersItsPairs) {
  const QString plain = EmptyFile(QStringLiteral("plain.jx"));
  StoreSettings(plain, [](TSettings& s) {
    s.SetSettingBool(QStringLiteral("ShowPartnersAlpha"), false);
    s.SetSettingInteger(QStringLiteral("ShowWomenFirst"), 0);
  });
  const QString ordered = EmptyFile(QStringLiteral("ordered.jx"));
  StoreSettings(ordered, [](TSettings& s) {
    s.SetSettingBool(QStringLiteral("ShowPartnersAlpha"), true);
    s.SetSettingInteger(QStringLiteral("ShowWomenFirst"), 1);
  });
  {
    SQLite::Database db(ordered.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("INSERT INTO event (id, name, eventtype, gender) VALUES (1, 'MD', 2, 1), (2, 'XD', 2, 3)");
    db.exec(
        "INSERT INTO stage (id, name, stagetype, event, displayorder) VALUES (1, 'Main Draw', 1, 1, 1), "
        "(2, 'Main Draw', 1, 2, 1)");
    db.exec(
        "INSERT INTO player (id, name, gender) VALUES (1, 'Zed', 1), (2, 'Abe', 1), (3, 'Man', 1), "
        "(4, 'Woman', 2)");
    db.exec("INSERT INTO entry (id, event, player1, player2) VALUES (1, 1, 1, 2), (2, 2, 3, 4)");
    db.exec("INSERT INTO stageentry (id, entry, stage) VALUES (1, 1, 1), (2, 2, 2)");
  }
  Session->OpenFile(plain, false);
  ASSERT_TRUE(Session->IsOpen());
  ASSERT_FALSE(Tournament.ShowPartnersAlpha);
  ASSERT_EQ(Tournament.ShowWomenFirst, 0);

  // Read under the earlier file's orders, as stored; then its own settings reorder them.
  Session->OpenFile(ordered, false);
  ASSERT_TRUE(Session->IsOpen());
  EXPECT_EQ(Tournament.Entries().ItemByID(1)->Player1()->LastName, QStringLiteral("Abe"));
  EXPECT_EQ(Tournament.Entries().ItemByID(2)->Player1()->LastName, QStringLiteral("Woman"));
}
