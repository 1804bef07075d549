#include "exchange/importentriesform.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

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
