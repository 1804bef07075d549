// Time zones, the two text forms, the file upload, the client messages and the tournament
// update's outcome rules.
#include "foundation/exceptions.h"
#include "foundation/fileversion.h"
#include "foundation/programcontext.h"
#include "foundation/xmlnode.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "online/jxsynctools.h"
#include "online/xjxsync.h"
#include "tests/online/syncfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

TDateTime At(int y, int m, int d, int h, int n = 0) {
  return EncodeDate(y, m, d) + EncodeTime(h, n, 0, 0);
}
}  // namespace

TEST(LocalToUTC, WindowsZoneNamesAndTheChangesOfTheClock) {
  struct TCase {
    const char* Name;
    const char* Zone;
    TDateTime Local;
    TDateTime Utc;
  } cases[] = {
      {"winter", "W. Europe Standard Time", At(2025, 1, 15, 12), At(2025, 1, 15, 11)},
      {"summer", "W. Europe Standard Time", At(2025, 7, 15, 12), At(2025, 7, 15, 10)},
      {"skipped hour counts with the winter offset", "W. Europe Standard Time", At(2025, 3, 30, 2, 30),
       At(2025, 3, 30, 1, 30)},
      {"repeated hour is its first passing", "W. Europe Standard Time", At(2025, 10, 26, 2, 30),
       At(2025, 10, 26, 0, 30)},
      {"just after the repeated hour", "W. Europe Standard Time", At(2025, 10, 26, 3, 0),
       At(2025, 10, 26, 2, 0)},
      {"west of Greenwich", "Eastern Standard Time", At(2025, 7, 4, 20), At(2025, 7, 5, 0)},
      {"southern summer", "AUS Eastern Standard Time", At(2025, 1, 10, 10), At(2025, 1, 9, 23)},
      {"no daylight saving", "India Standard Time", At(2025, 6, 1, 5, 30), At(2025, 6, 1, 0)},
  };
  for (const TCase& c : cases)
    EXPECT_NEAR(LocalToUTC(QString::fromUtf8(c.Zone), c.Local), c.Utc, 1e-9) << c.Name;
}

TEST(LocalToUTC, UnknownZoneUsesThisComputersZone) {
  const TDateTime local = At(2025, 7, 15, 12);
  EXPECT_EQ(
      LocalToUTC(QStringLiteral("Nowhere Standard Time"), local),
      LocalToUTC(QString::fromUtf8(QTimeZone::ianaIdToWindowsId(QTimeZone::systemTimeZoneId())), local));
}

TEST(SyncTexts, TwoHtmlForms) {
  EXPECT_EQ(Std(TextToHtmlLines(QStringLiteral("a\r\nb\nc"))), "a<br>b<br>c");
  EXPECT_EQ(Std(TextToHtmlLines(QStringLiteral("one line"))), "one line");
  EXPECT_EQ(Std(TextToHtmlLines(QStringLiteral("ends\r\n"))), "ends");
  EXPECT_EQ(Std(TextToHtmlLines(QString())), "");
  EXPECT_EQ(Std(MemoToHtml({QStringLiteral("a"), QStringLiteral("b")})), "a<br>\r\nb<br>\r\n");
  EXPECT_EQ(Std(MemoToHtml({})), "");
}

TEST(SyncTools, BuildNumbersOfTheFileVersion) {
  TVSFixedFileInfo info;
  info.FileVersionMS = 2025u << 16 | 3u;
  info.FileVersionLS = 17u << 16 | 402u;
  int32_t hi = -1, lo = -1;
  BuildNumbersOf(info, hi, lo);
  EXPECT_EQ(hi, 17);
  EXPECT_EQ(lo, 402);
  BuildNumbersOf(TVSFixedFileInfo(), hi, lo);
  EXPECT_EQ(hi, 0);
  EXPECT_EQ(lo, 0);
}

class SyncToolsTest : public ::testing::Test {
 protected:
  SyncToolsTest() { T.Context().SetNotifier(&Notifier); }
  ~SyncToolsTest() override { T.Context().SetNotifier(nullptr); }

  TScopedProgramContext FContext;
  TTournament T;
  TSyncNotifier Notifier;
  TMapSyncSettings Settings;
};

TEST_F(SyncToolsTest, UploadTournamentFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("backup.jx"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("JX");
  file.close();
  Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("S-9");
  struct TCase {
    const char* FileCode;
    TSyncReply Reply;
    bool HasFileCode;
    const char* Shown;
  } cases[] = {
      {"BK", {0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))}, true, ""},
      {"", {0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))}, false, ""},
      {"BK",
       {0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(4012, "not published"))},
       true,
       "error: Error 4012 not published"},
      {"BK", {101, QString()}, true, "error: Error 101 "},
  };
  for (const TCase& c : cases) {
    Notifier.Messages.clear();
    TScriptedTransport transport([&](const QString&) { return c.Reply; });
    UploadTournamentFile(T, Settings, path, QStringLiteral("x.jx"), QString::fromUtf8(c.FileCode),
                         &transport);
    ASSERT_EQ(transport.Requests().size(), 1u);
    const QString sent = transport.Requests()[0];
    EXPECT_TRUE(sent.contains(QStringLiteral("<ITEM ID=\"Code\" TYPE=\"String\">S-9</ITEM>")));
    EXPECT_TRUE(sent.contains(QStringLiteral(
        "<GROUP ID=\"Files\"><GROUP ID=\"File\"><ITEM ID=\"Filename\" TYPE=\"String\">x.jx</ITEM><ITEM "
        "ID=\"FileType\" TYPE=\"Integer\">1</ITEM>")))
        << Std(sent);
    EXPECT_TRUE(sent.contains(QStringLiteral("<ITEM ID=\"Data\" TYPE=\"Base64Binary\">Slg=</ITEM>")))
        << Std(sent);
    EXPECT_EQ(sent.contains(QStringLiteral("FileCode")), c.HasFileCode);
    EXPECT_EQ(Std(Notifier.Messages.join(QChar('|'))), c.Shown);
  }
  TScriptedTransport transport;
  EXPECT_THROW(UploadTournamentFile(T, Settings, dir.filePath(QStringLiteral("missing.jx")),
                                    QStringLiteral("m"), QString(), &transport),
               Exception);
  EXPECT_TRUE(transport.Requests().empty());
}

TEST_F(SyncToolsTest, ClientMessagesOneBoxEach) {
  struct TCase {
    const char* Name;
    TSyncReply Reply;
    const char* Shown;
  } cases[] = {
      {"three messages, one without text",
       {0,
        TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Messages\"><GROUP ID=\"M\"><ITEM "
                                                 "ID=\"Message\" TYPE=\"String\">New version</ITEM></GROUP>"
                                                 "<GROUP ID=\"M\"/><GROUP ID=\"M\"><ITEM ID=\"Message\" "
                                                 "TYPE=\"String\">Maintenance &lt;Sunday&gt;</ITEM>"
                                                 "</GROUP></GROUP>"))},
       "message: New version|message: |message: Maintenance <Sunday>"},
      {"server error", {0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(5, "x"))}, ""},
      {"no connection", {100, QString()}, ""},
  };
  T.SetOrganization(104);
  for (const TCase& c : cases) {
    Notifier.Messages.clear();
    TScriptedTransport transport([&](const QString&) { return c.Reply; });
    ShowClientMessages(T, &transport);
    EXPECT_EQ(Std(Notifier.Messages.join(QChar('|'))), c.Shown) << c.Name;
    ASSERT_EQ(transport.Requests().size(), 1u);
    EXPECT_TRUE(transport.Requests()[0].contains(
        QStringLiteral("<ITEM ID=\"OrganizationID\" TYPE=\"Integer\">104</ITEM><ITEM ID=\"ProductGroupID\" "
                       "TYPE=\"Integer\">1</ITEM>")));
  }
}

TEST_F(SyncToolsTest, TournamentUpdateOutcomes) {
  struct TCase {
    const char* Name;
    TSyncReply Reply;
    bool Drop;
    bool AutoUploadAfter;
    const char* Shown;
  } cases[] = {
      {"sent", {0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))}, true, true, ""},
      {"refused",
       {0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(4023, "bad"))},
       true,
       true,
       ""},
      {"not published",
       {0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(3000, "x"))},
       false,
       false,
       "error: Auto-upload has been disabled as you first need to publish this file"},
      {"reply without result group", {0, TScriptedTransport::Reply(QString())}, false, true, ""},
      {"no connection", {100, QString()}, false, true, ""},
      {"time-out", {101, QString()}, false, true, ""},
      {"broken reply", {102, QString()}, false, true, ""},
      {"HTTP 503", {1503, QString()}, false, true, ""},
  };
  for (const TCase& c : cases) {
    Notifier.Messages.clear();
    T.AutoUploadResults = true;
    Settings.Values[QStringLiteral("AutoUploadResults")] = true;
    TScriptedTransport transport([&](const QString&) { return c.Reply; });
    EXPECT_EQ(UpdateTournamentOnline(T, Settings, {}, {}, {}, &transport), c.Drop) << c.Name;
    EXPECT_EQ(T.AutoUploadResults, c.AutoUploadAfter) << c.Name;
    EXPECT_EQ(Settings.Values[QStringLiteral("AutoUploadResults")].toBool(), c.AutoUploadAfter) << c.Name;
    EXPECT_EQ(Std(Notifier.Messages.join(QChar('|'))), c.Shown) << c.Name;
    ASSERT_EQ(transport.Timeouts().size(), 1u);
    EXPECT_EQ(transport.Timeouts()[0], 5000) << c.Name;
  }
}
