#include "storage/informationtables.h"

#include "foundation/programcontext.h"
#include "model/information/tournamentfile.h"
#include "model/information/tournamentinformation.h"
#include "model/messages/mailtemplate.h"
#include "storage/databaseerror.h"
#include "storagefixture.h"

#include <QFile>

namespace {
class InformationTablesTest : public TableStorageTest {
 protected:
  void Load(TTournament& t) {
    LoadTournamentInformations(*FDM, t);
    LoadTournamentFiles(*FDM, t);
    LoadMailTemplates(*FDM, t);
  }
  QString WriteDiskFile(const char* name, const QByteArray& bytes) {
    const QString path = Path(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
};

TEST_F(InformationTablesTest, RecordsComeBackAndTheThreeCircuitRecordsAreMadeSure) {
  TTournamentInformation* general = FTournament.TournamentInformations().Add();
  general->TournamentInformationType = 1;
  general->Organization = 17;
  general->TournamentID = QStringLiteral("T-100");
  general->TournamentName = QStringLiteral("Open");
  general->ApplicationCode = QStringLiteral("APP");
  general->QORKeyType = 6;
  general->Category = 4;
  general->DownloadDate = 45400.5;
  general->WebCode = QStringLiteral("W");
  general->LinkCode = QStringLiteral("L");
  general->Unicode = QStringLiteral("U");
  general->WebID = QStringLiteral("99");
  general->StartDate = 45500;
  general->EndDate = 45507;
  general->Save();
  TTournamentInformation* platform = FTournament.TournamentInformations().Add();
  platform->TournamentInformationType = 5;
  platform->Save();
  TMailTemplate* mail = FTournament.MailTemplates().Add();
  mail->Name = QStringLiteral("Welcome");
  mail->Body = QString(400, QLatin1Char('b'));
  mail->Save();
  const QStringList before = {Dump("tournamentinformation"), Dump("mailtemplate")};

  auto loaded = Reloaded();
  Load(*loaded);
  TTournamentInformations& records = loaded->TournamentInformations();
  ASSERT_EQ(records.Count(), 4) << "the men's and women's records are added in the model";
  EXPECT_EQ(loaded->TournamentInformation, records.ItemByID(general->ID()));
  EXPECT_EQ(loaded->MensInformation->ID(), 0) << "not saved";
  EXPECT_EQ(loaded->WomensInformation->QORKeyType, 2);
  EXPECT_EQ(records.ItemByID(general->ID())->TournamentName, QStringLiteral("Open"));
  EXPECT_EQ(loaded->MailTemplates()[0]->Body.size(), 400);
  EXPECT_EQ(Count("tournamentinformation"), 2);
  for (TTournamentInformation* item : records)
    if (item->ID() > 0)
      item->Save();
  for (TMailTemplate* item : loaded->MailTemplates())
    item->Save();
  EXPECT_EQ((QStringList{Dump("tournamentinformation"), Dump("mailtemplate")}), before);
}

TEST_F(InformationTablesTest, KeyTypesOfTheCircuitRecordsFollowTheEdition) {
  Exec("INSERT INTO tournamentinformation (id, informationtype, qorkeytype) VALUES (1, 1, 9)");
  Exec("INSERT INTO tournamentinformation (id, informationtype, qorkeytype) VALUES (2, 2, 9)");
  Exec("INSERT INTO tournamentinformation (id, informationtype, qorkeytype) VALUES (3, 3, 9)");
  struct TCase {
    int Edition;
    int32_t Mens;
  };
  for (const TCase c : {TCase{edJX, 9},
                        {edRERUD, 1},
                        {edDEZURA, 3},
                        {edMVJX, 9},
                        {edRUREDI, 4},
                        {edZIVOVA, 5},
                        {edRURODE, 7}}) {
    SCOPED_TRACE(c.Edition);
    TScopedProgramContext context;
    context->Edition = c.Edition;
    auto loaded = Reloaded();
    Load(*loaded);
    EXPECT_EQ(loaded->TournamentInformations().ItemByID(1)->QORKeyType, 9);
    EXPECT_EQ(loaded->TournamentInformations().ItemByID(2)->QORKeyType, c.Mens);
    EXPECT_EQ(loaded->TournamentInformations().ItemByID(3)->QORKeyType, 2);
  }
  EXPECT_EQ(Get("SELECT group_concat(qorkeytype) FROM tournamentinformation"), "9,9,9") << "nothing written";
}

TEST_F(InformationTablesTest, FileBytesComeFromAChosenFileAndAreReadOnDemand) {
  const QString chosen = WriteDiskFile("regulations.pdf", QByteArray("%PDF-1.4 bytes", 14));
  TTournamentFile* file = FTournament.TournamentFiles().Add();
  file->FileType = 3;
  file->Tag = 8;
  AttachTournamentFile(*file, chosen);
  EXPECT_EQ(file->FileName, QStringLiteral("regulations.pdf")) << "the name without its folder";
  file->Save();
  ASSERT_GT(file->ID(), 0);
  EXPECT_EQ(Get("SELECT filename || '/' || filetype || '/' || tag || '/' || length(filedata) FROM files"),
            "regulations.pdf/3/8/14");
  // The disk file may go: the bytes are in the tournament file.
  QFile::remove(chosen);

  auto loaded = Reloaded();
  Load(*loaded);
  TTournamentFile* lfile = loaded->TournamentFiles()[0];
  EXPECT_TRUE(lfile->Stream.isNull()) << "no bytes at opening";
  // Saving it without its bytes leaves the stored ones.
  lfile->Tag = 9;
  lfile->Save();
  EXPECT_EQ(Get("SELECT length(filedata) || '/' || tag FROM files"), "14/9");
  LoadTournamentFileData(*FDM, *lfile);
  EXPECT_EQ(lfile->Stream, QByteArray("%PDF-1.4 bytes", 14));
  Exec("UPDATE files SET filedata = x'0102'");
  LoadTournamentFileData(*FDM, *lfile);
  EXPECT_EQ(lfile->Stream, QByteArray("\x01\x02", 2)) << "a second reading replaces the bytes";

  // A file saved and then deleted while the tournament stays open removes its row.
  lfile->Delete();
  EXPECT_EQ(Count("files"), 0);
}

TEST_F(InformationTablesTest, AnUnreadableChosenFileChangesNothing) {
  TTournamentFile* file = FTournament.TournamentFiles().Add();
  file->FileName = QStringLiteral("kept.txt");
  EXPECT_THROW(AttachTournamentFile(*file, Path(QStringLiteral("missing.txt"))), EDatabaseError);
  EXPECT_EQ(file->FileName, QStringLiteral("kept.txt"));
  EXPECT_TRUE(file->Stream.isNull());
  // A stored path is never read: only the name is kept, and a save reads no disk file.
  Exec("INSERT INTO files (id, filename) VALUES (5, '/etc/passwd')");
  auto loaded = Reloaded();
  Load(*loaded);
  TTournamentFile* stored = loaded->TournamentFiles().ItemByID(5);
  stored->Save();
  EXPECT_EQ(Get("SELECT coalesce(length(filedata), 'null') FROM files WHERE id = 5"), "null");
}
}  // namespace
