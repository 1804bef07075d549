// The backup upload of a publication, on a real tournament file.
#include "foundation/archive.h"
#include "foundation/korvelxml.h"
#include "foundation/xmlnode.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "online/publicationfiles.h"
#include "online/xjxsync.h"
#include "storage/dm.h"
#include "tests/online/syncfakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

namespace {

class BackupUpload : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FFile = FDir.filePath(QStringLiteral("Club Open.jx"));
    WriteOpenedLargeTournamentFile(FFile, 8);
    FDM.Open(FFile);
    TTournamentInformation* information = T.TournamentInformations().Add();
    information->TournamentName = QStringLiteral("Open 2026: A/B?");
    T.TournamentInformation = information;
    T.Context().SetNotifier(&FNotifier);
    Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("W-1");
  }

  QTemporaryDir FDir;
  QString FFile;
  TDM FDM;
  TTournament T;
  TMapSyncSettings Settings;
  TScriptedUserInterface UI;
  TScriptedTransport Transport;
  TSyncNotifier FNotifier;
};

}  // namespace

TEST_F(BackupUpload, UploadsTheArchiveUnderTheCleanedName) {
  EXPECT_TRUE(UploadTournamentBackup(FDM, T, Settings, UI, &Transport));
  ASSERT_EQ(Transport.Requests().size(), 1u);
  TXJXSync sent(QStringLiteral("X"), &Transport);
  sent.LoadFromString(Transport.Requests()[0]);
  TXMLNode* action = sent.ActionNode();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(sent.GetItemAsString(action, QStringLiteral("ID")), QStringLiteral("UPLOADTOURNAMENTFILES"));
  EXPECT_EQ(sent.GetItemAsString(action, QStringLiteral("Code")), QStringLiteral("W-1"));
  TXMLNode* file = sent.GetGroup(sent.GetGroup(action, QStringLiteral("Files")), QStringLiteral("File"));
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(sent.GetItemAsString(file, QStringLiteral("Filename")), QStringLiteral("Open 2026 AB.JXBACKUP"));
  EXPECT_EQ(sent.GetItemAsInteger(file, QStringLiteral("FileType")), 1);
  EXPECT_FALSE(sent.GetItemAsBinaryItemString(file, QStringLiteral("Data")).isEmpty());
  EXPECT_TRUE(UI.Messages.isEmpty());
  EXPECT_EQ(UI.BusyDepth(), 0);
  // The tournament stays open.
  EXPECT_EQ(FDM.FileName(), FFile);
}

TEST_F(BackupUpload, AFailedArchiveUploadsNothing) {
  FDM.Close();
  EXPECT_FALSE(UploadTournamentBackup(FDM, T, Settings, UI, &Transport));
  EXPECT_TRUE(Transport.Requests().empty());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Information: ")));
  EXPECT_EQ(UI.BusyDepth(), 0);
}

TEST_F(BackupUpload, PdfsGoInOneRequestOrIntoAFolder) {
  const std::vector<TPublicationPdf> pdfs{{QStringLiteral("77_20260701.pdf"), 4, QStringLiteral("20260701"),
                                           QByteArray("%PDF-1 a")},
                                          {QStringLiteral("77_20260702.pdf"), 4, QStringLiteral("20260702"),
                                           QByteArray("%PDF-1 b")}};
  EXPECT_TRUE(UploadPublicationPdfs(T, Settings, UI, pdfs, &Transport));
  ASSERT_EQ(Transport.Requests().size(), 1u);
  const QString sent = Transport.Requests()[0];
  EXPECT_EQ(sent.count(QStringLiteral("<GROUP ID=\"File\">")), 2);
  EXPECT_TRUE(sent.contains(QStringLiteral("<ITEM ID=\"FileCode\" TYPE=\"String\">20260702</ITEM>")));
  EXPECT_TRUE(sent.contains(QStringLiteral("<ITEM ID=\"Code\" TYPE=\"String\">W-1</ITEM>")));

  QTemporaryDir folder;
  EXPECT_TRUE(WritePublicationPdfs(folder.path(), pdfs));
  QFile file(folder.filePath(QStringLiteral("77_20260702.pdf")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("%PDF-1 b"));

  Transport.SetScript([](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(9, QStringLiteral("full")))};
  });
  EXPECT_FALSE(UploadPublicationPdfs(T, Settings, UI, pdfs, &Transport));
  EXPECT_EQ(UI.Messages.size(), 1);
}
