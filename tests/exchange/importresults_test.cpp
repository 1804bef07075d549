#include "exchange/frmimportresults.h"
#include "exchange/importresultsform.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/money/payment.h"
#include "storage/settings.h"
#include "tests/scheduling/openedfile.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// A match of the draw whose two sides are known and that has no result yet.
TMatch* OpenMatch(TTournament& t) {
  for (TDraw* draw : t.Draws())
    for (TMatch* match : draw->Matches())
      if (match->IsMatch() && match->Winner() == 0 && match->ScoreStatus() == 0 && match->Source1() &&
          match->Source2() && match->Source1()->Entry() && match->Source2()->Entry())
        return match;
  return nullptr;
}

class ImportResults : public testing::Test {
 protected:
  ImportResults() { Context->Clock = &Clock; }
  void SetUp() override {
    Open = Dir.filePath(QStringLiteral("open.jx"));
    Copy = Dir.filePath(QStringLiteral("copy.jx"));
    WriteOpenedLargeTournamentFile(Open, 64);
    {
      // The tournament's code, which every copy of the file keeps.
      TOpenedFile open(Open);
      open.DM.Settings().TournamentIdentity();
    }
    ASSERT_TRUE(QFile::copy(Open, Copy));
  }
  QByteArray Hash(const QString& file) {
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256);
  }
  void Sql(const QString& file, const char* statement) {
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(statement);
  }
  TScopedProgramContext Context;
  TFakeClock Clock{45810.5};
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  QString Open, Copy;
};

TEST_F(ImportResults, ResultsOfTheCopyReachUnchangedDrawsOnly) {
  int32_t matchId = 0, walkoverId = 0;
  {
    // The copy: one match played, a walkover, and a result where the open file has one too.
    TOpenedFile copy(Copy);
    TMatch* played = OpenMatch(copy.Tournament);
    ASSERT_NE(played, nullptr);
    matchId = played->ID();
    played->SetScores(1, 1, 21);
    played->SetScores(1, 2, 15);
    played->SetWinner(1);
    played->ProcessWinner();
    TMatch* walkover = OpenMatch(copy.Tournament);
    ASSERT_NE(walkover, nullptr);
    walkoverId = walkover->ID();
    walkover->SetWinner(2);
    walkover->SetScoreStatus(1);
    walkover->ProcessWinner();
  }
  {
    TOpenedFile open(Open);
    TTournament& t = open.Tournament;
    TMatch* played = t.Matches().ItemByID(matchId);
    TMatch* walkover = t.Matches().ItemByID(walkoverId);
    // The open file decided the walkover match itself: it keeps its own result.
    walkover->SetWinner(1);
    walkover->SetScores(1, 1, 30);
    TImportResultsForm form(t, UI, Open, open.DM.Settings().TournamentIdentity());
    ASSERT_TRUE(form.ChooseFile(Copy)) << UI.Messages.join(u'\n').toStdString();
    form.ImportPayments = false;
    // No changes nothing.
    UI.ExpectYesNo(QStringLiteral("import the results"), false);
    EXPECT_FALSE(form.Next());
    EXPECT_EQ(played->Winner(), 0);
    UI.ExpectYesNo(QStringLiteral("import the results"), true);
    form.Next();
    EXPECT_EQ(form.Page(), TImportResultsForm::pgImport);
    EXPECT_FALSE(form.WriteFailed);
    EXPECT_EQ(played->Winner(), 1);
    EXPECT_EQ(played->GetScores(1, 1), 21);
    EXPECT_EQ(walkover->Winner(), 1);
    EXPECT_EQ(walkover->GetScores(1, 1), 30);
    EXPECT_GE(form.ResultCount, 1);
    EXPECT_EQ(form.CountText, QStringLiteral("%1 results imported.").arg(form.ResultCount));
  }
  // Read back from the file: the result was written.
  TOpenedFile again(Open);
  EXPECT_EQ(again.Tournament.Matches().ItemByID(matchId)->Winner(), 1);
}

TEST_F(ImportResults, ChangedDrawsAreReportedAndLeftAlone) {
  int32_t matchId = 0;
  {
    TOpenedFile copy(Copy);
    TMatch* played = OpenMatch(copy.Tournament);
    ASSERT_NE(played, nullptr);
    matchId = played->ID();
    played->SetWinner(1);
    played->ProcessWinner();
  }
  int32_t drawId = 0;
  QString drawName;
  {
    TOpenedFile probe(Open);
    drawId = probe.Tournament.Matches().ItemByID(matchId)->Draw()->ID();
    drawName = probe.Tournament.Matches().ItemByID(matchId)->Draw()->DrawName();
  }
  const struct {
    const char* Name;
    const char* Statement;
    const char* Status;
  } cases[] = {
      {"size", "UPDATE draw SET drawsize = drawsize * 2 WHERE id = %1", "Drawsize different"},
      {"type", "UPDATE draw SET drawtype = drawtype + 20 WHERE id = %1", "Drawtype different"},
      {"missing", "DELETE FROM draw WHERE id = %1", "Draw not found"},
  };
  for (const auto& c : cases) {
    const QString copy = Dir.filePath(QStringLiteral("%1.jx").arg(QLatin1String(c.Name)));
    ASSERT_TRUE(QFile::copy(Copy, copy));
    Sql(copy, QString::fromLatin1(c.Statement).arg(drawId).toUtf8().constData());
    TOpenedFile open(Open);
    TImportResultsForm form(open.Tournament, UI, Open, open.DM.Settings().TournamentIdentity());
    ASSERT_TRUE(form.ChooseFile(copy)) << c.Name;
    form.ImportPayments = false;
    UI.ExpectYesNo(QStringLiteral("import the results"), true);
    form.Next();
    EXPECT_EQ(open.Tournament.Matches().ItemByID(matchId)->Winner(), 0) << c.Name;
    bool reported = false;
    for (const TImportProblem& p : form.Problems)
      reported |= p.Draw == drawName && p.Status == QLatin1String(c.Status);
    EXPECT_TRUE(reported) << c.Name;
  }
}

TEST_F(ImportResults, OnlyPaymentsWithoutAnExactTwinAreAdded) {
  int32_t playerId = 0;
  {
    TOpenedFile open(Open);
    TPlayer* player = open.Tournament.Players()[0];
    playerId = player->ID();
    TPayment* paid = open.Tournament.Payments().Add();
    paid->SetPlayer(player);
    paid->Amount = Currency::FromInt(10);
    paid->PaymentType = 1;
    paid->PaymentDate = 45800;
    paid->Save();
  }
  ASSERT_TRUE(QFile::remove(Copy));
  ASSERT_TRUE(QFile::copy(Open, Copy));
  {
    TOpenedFile copy(Copy);
    TPlayer* player = copy.Tournament.Players().ItemByID(playerId);
    TPayment* more = copy.Tournament.Payments().Add();
    more->SetPlayer(player);
    more->Amount = Currency::FromInt(5);
    more->PaymentType = 1;
    more->PaymentDate = 45801;
    more->Save();
  }
  TOpenedFile open(Open);
  TImportResultsForm form(open.Tournament, UI, Open, open.DM.Settings().TournamentIdentity());
  ASSERT_TRUE(form.ChooseFile(Copy));
  form.ImportResults = false;
  UI.ExpectYesNo(QStringLiteral("import the results"), true);
  form.Next();
  const TPlayer* player = open.Tournament.Players().ItemByID(playerId);
  ASSERT_EQ(player->Payments().Count(), 2);
  EXPECT_EQ(player->Payments()[1]->Amount, Currency::FromInt(5));
}

TEST_F(ImportResults, RefusedFilesChangeNothing) {
  const QString other = Dir.filePath(QStringLiteral("other.jx"));
  WriteOpenedLargeTournamentFile(other, 16, 5);
  Sql(other, "UPDATE Settings SET Value = 'another-tournament-code' WHERE name = 'UniCode'");
  const QString text = Dir.filePath(QStringLiteral("text.jx"));
  {
    QFile out(text);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("hello");
  }
  const QByteArray before = Hash(Open);
  const struct {
    const char* Name;
    QString File;
    const char* Message;
  } cases[] = {
      {"open file", Open, "is the tournament file that is open"},
      {"another tournament", other, "does not contain data from the currently openened tournament"},
      {"not SQLite", text, "is not a tournament file"},
  };
  for (const auto& c : cases) {
    TTournament t;
    TImportResultsForm form(t, UI, Open, QStringLiteral("code-of-the-open-file"));
    UI.Messages.clear();
    EXPECT_FALSE(form.ChooseFile(c.File)) << c.Name;
    EXPECT_FALSE(form.Next()) << c.Name;
    ASSERT_EQ(UI.Messages.size(), 1) << c.Name;
    EXPECT_TRUE(UI.Messages[0].contains(QLatin1String(c.Message))) << UI.Messages[0].toStdString();
  }
  EXPECT_EQ(Hash(Open), before);
}

TEST_F(ImportResults, TheWizardWindowImports) {
  int32_t matchId = 0;
  {
    TOpenedFile copy(Copy);
    TMatch* played = OpenMatch(copy.Tournament);
    ASSERT_NE(played, nullptr);
    matchId = played->ID();
    played->SetWinner(2);
    played->ProcessWinner();
  }
  TOpenedFile open(Open);
  TImportResultsForm form(open.Tournament, UI, Open, open.DM.Settings().TournamentIdentity());
  QString remembered;
  form.RememberFile = [&remembered](const QString& file) { remembered = file; };
  TfrmImportResults dialog(form, nullptr);
  dialog.show();
  auto* next = dialog.findChild<QPushButton*>(QStringLiteral("btnNext"));
  EXPECT_FALSE(next->isEnabled());
  UI.ExpectOpenFile(Copy);
  dialog.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
  EXPECT_EQ(dialog.Edit1->text(), Copy);
  ASSERT_TRUE(next->isEnabled());
  dialog.chkImportPayments->setChecked(false);
  UI.ExpectYesNo(QStringLiteral("import the results"), true);
  next->click();
  EXPECT_EQ(next->text(), QStringLiteral("Close"));
  EXPECT_TRUE(dialog.lblNumResults->text().endsWith(QStringLiteral("results imported.")));
  next->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(open.Tournament.Matches().ItemByID(matchId)->Winner(), 2);
  EXPECT_EQ(remembered, Copy);
}

}  // namespace
