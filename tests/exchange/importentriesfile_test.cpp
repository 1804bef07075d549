#include "exchange/importentriesform.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/rankings/ratingentry.h"
#include "storage/dm.h"
#include "tests/scheduling/openedfile.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ImportEntriesFile : public testing::Test {
 protected:
  ImportEntriesFile() : Sink(T) { Context->Clock = &Clock; }
  QByteArray Hash(const QString& file) {
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256);
  }
  std::unique_ptr<TImportEntriesForm> Form() {
    auto form = std::make_unique<TImportEntriesForm>(
        T, UI, Clock, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
    form->OpenFileName = Dir.filePath(QStringLiteral("open.jx"));
    return form;
  }
  TScopedProgramContext Context;
  TFakeClock Clock{45810.5};
  TTournament T;
  TRecordingSink Sink;
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
};

TEST_F(ImportEntriesFile, AnEarlierTournamentsPlayersAreRead) {
  const QString earlier = Dir.filePath(QStringLiteral("earlier.jx"));
  WriteOpenedLargeTournamentFile(earlier, 16);
  const QByteArray before = Hash(earlier);
  auto form = Form();
  ASSERT_TRUE(form->OpenFile(earlier)) << UI.Messages.join(u'\n').toStdString();
  form->Next();
  EXPECT_EQ(form->Page(), TImportEntriesForm::pgResult);
  EXPECT_GT(form->Records.Count(), 0);
  for (int32_t i = 1; i < form->Records.Count(); ++i)
    EXPECT_LE(form->Records[i - 1]->Name.compare(form->Records[i]->Name, Qt::CaseInsensitive), 0);
  // Read only: the earlier file is as it was.
  form.reset();
  EXPECT_EQ(Hash(earlier), before);
  EXPECT_TRUE(Sink.Lines.isEmpty());
}

// An earlier tournament written by the storage: its players' rankings, points and ratings
// come over, and the country is found here by its name, whatever ID it has in this table.
TEST_F(ImportEntriesFile, RankingsPointsRatingsAndTheCountryComeFromTheEarlierFile) {
  Context->Edition = edJX;
  const struct {
    const char* MemberID;
    int32_t Ranks[3];
    double Points[3];
    double Ratings[3];
    int32_t CountryID;        // of the built-in table, as the earlier file stores it
    const char* Country;      // the country found here; empty for none
    bool RatingInPlayerRow;   // written as an older file kept it
  } cases[] = {
      {"E1", {3, 5, 7}, {120.5, 80, 12.25}, {4.5, 5.5, 6.5}, 150, "Romania", false},
      {"E2", {1, 0, 0}, {10, 0, 0}, {0, 0, 0}, 0, "", false},
      {"E3", {0, 2, 0}, {0, 0, 0}, {7.25, 0, 3}, 0, "", true},
  };
  const QString earlier = Dir.filePath(QStringLiteral("earlier.jx"));
  TDM::CreateFile(earlier);
  {
    TOpenedFile file(earlier);
    TTournament& source = file.Tournament;
    for (const auto& c : cases) {
      TPlayer* player = source.Players().Add();
      player->MemberID = QString::fromLatin1(c.MemberID);
      player->LastName = QStringLiteral("Earlier") + player->MemberID;
      player->Ranking1 = c.Ranks[0];
      player->Ranking2 = c.Ranks[1];
      player->Ranking3 = c.Ranks[2];
      player->Points1 = c.Points[0];
      player->Points2 = c.Points[1];
      player->Points3 = c.Points[2];
      player->Country = source.Countries().ItemByID(c.CountryID);
      player->Save();
      if (!c.RatingInPlayerRow && (c.Ratings[0] != 0 || c.Ratings[1] != 0 || c.Ratings[2] != 0)) {
        TRatingEntry* ratings = source.RatingEntries().Add();
        ratings->RatingType = 1;
        ratings->SetPlayer(player);
        ratings->Rating1 = c.Ratings[0];
        ratings->Rating2 = c.Ratings[1];
        ratings->Rating3 = c.Ratings[2];
        ratings->Save();
      }
    }
  }
  {
    SQLite::Database db(earlier.toStdString(), SQLite::OPEN_READWRITE);
    for (const auto& c : cases) {
      if (!c.RatingInPlayerRow)
        continue;
      SQLite::Statement update(db, "UPDATE player SET rating1 = ?, rating2 = ?, rating3 = ? WHERE memberid = ?");
      update.bind(1, c.Ratings[0]);
      update.bind(2, c.Ratings[1]);
      update.bind(3, c.Ratings[2]);
      update.bind(4, c.MemberID);
      update.exec();
    }
  }
  // This tournament's table holds Romania under another ID, and the earlier file's ID names
  // a country of another name.
  AddDefaultCountry(T, 7, QStringLiteral("Romania"), QStringLiteral("ROM"), QStringLiteral("ROU"),
                    QStringLiteral("ROU"));
  AddDefaultCountry(T, 150, QStringLiteral("Elsewhere"), QStringLiteral("ELS"), QStringLiteral("ELS"),
                    QStringLiteral("ELS"));
  auto form = Form();
  ASSERT_TRUE(form->OpenFile(earlier)) << UI.Messages.join(u'\n').toStdString();
  form->Next();
  ASSERT_EQ(form->Page(), TImportEntriesForm::pgResult);
  ASSERT_EQ(form->Records.Count(), 3);
  EXPECT_EQ(UI.ProgressCaptions.size(), 1);
  EXPECT_EQ(UI.ProgressPosition, 100);
  form->Next();
  ASSERT_EQ(form->Page(), TImportEntriesForm::pgEvents);
  UI.ExpectYesNo(QStringLiteral("did not select any event"), true);
  UI.ExpectYesNo(QStringLiteral("import the players into your tournament"), true);
  form->Next();
  ASSERT_FALSE(form->WriteFailed) << UI.Messages.join(u'\n').toStdString();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.MemberID);
    const TPlayer* player = T.Players().ItemByMemberID(QString::fromLatin1(c.MemberID));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Ranking1, c.Ranks[0]);
    EXPECT_EQ(player->Ranking2, c.Ranks[1]);
    EXPECT_EQ(player->Ranking3, c.Ranks[2]);
    EXPECT_DOUBLE_EQ(player->Points1, c.Points[0]);
    EXPECT_DOUBLE_EQ(player->Points2, c.Points[1]);
    EXPECT_DOUBLE_EQ(player->Points3, c.Points[2]);
    const TRatingEntry* ratings = player->RatingEntries().FindRatingType(1);
    ASSERT_NE(ratings, nullptr);
    EXPECT_DOUBLE_EQ(ratings->Rating1, c.Ratings[0]);
    EXPECT_DOUBLE_EQ(ratings->Rating2, c.Ratings[1]);
    EXPECT_DOUBLE_EQ(ratings->Rating3, c.Ratings[2]);
    EXPECT_EQ(player->Country ? player->Country->Name.toStdString() : std::string(), c.Country);
  }
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(ImportEntriesFile, FilesThatAreNoReadableTournamentAreRefused) {
  const QString open = Dir.filePath(QStringLiteral("open.jx"));
  WriteOpenedLargeTournamentFile(open, 8);
  QByteArray damaged;
  {
    QFile in(open);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    damaged = in.readAll();
  }
  // Every page after the first gets a page type that no page has.
  const int pageSize = (uchar(damaged[16]) << 8) | uchar(damaged[17]);
  for (qsizetype page = pageSize; page < damaged.size(); page += pageSize)
    damaged[page] = '\x55';
  QByteArray jet(4096, '\0');
  jet.replace(4, 15, "Standard Jet DB");
  const struct {
    const char* Name;
    const char* File;
    QByteArray Bytes;
    const char* Message;
  } cases[] = {
      {"not SQLite", "text.jx", "hello", "is not a tournament file"},
      {"old format", "old.jx", jet, "old format"},
      {"damaged page", "damaged.jx", damaged, "damaged"},
      {"the open file", "open.jx", {}, "is the tournament file that is open"},
  };
  for (const auto& c : cases) {
    UI.Messages.clear();
    const QString file = Dir.filePath(QString::fromUtf8(c.File));
    if (!c.Bytes.isEmpty()) {
      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(c.Bytes);
    }
    const QByteArray before = Hash(file);
    auto form = Form();
    EXPECT_FALSE(form->OpenFile(file)) << c.Name;
    EXPECT_FALSE(form->ValidFile) << c.Name;
    ASSERT_EQ(UI.Messages.size(), 1) << c.Name;
    EXPECT_TRUE(UI.Messages[0].contains(QString::fromUtf8(c.Message), Qt::CaseInsensitive))
        << c.Name << ": " << UI.Messages[0].toStdString();
    form.reset();
    EXPECT_EQ(Hash(file), before) << c.Name;
  }
  EXPECT_EQ(T.Players().Count(), 0);
}

}  // namespace
