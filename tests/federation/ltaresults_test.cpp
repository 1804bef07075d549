// The association's results workbook: its cells, checks and names, and the upload to an FTP
// server that requires TLS (tests/support/ftpspeer.py).
#include "federation/ltaresultsform.h"

#include "foundation/datetime.h"
#include "foundation/secretstore.h"
#include "foundation/xlsworkbook.h"
#include "model/information/tournamentinformation.h"
#include "model/matches/official.h"
#include "model/money/codeviolation.h"
#include "model/venue/court.h"
#include "model/venue/tournamentday.h"

#include "tests/exchange/resultsfixture.h"
#include "tests/support/linkpeerprocess.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

int32_t LTAColumn(const char* letters) {
  int32_t column = 0;
  for (const char* c = letters; *c; ++c)
    column = column * 26 + (*c - 'A' + 1);
  return column - 1;
}

class LTAResults : public ::testing::Test, protected TResultsFixture {
 protected:
  LTAResults() {
    Context->Organization = 17;
    TTournamentInformation* information = Tournament.TournamentInformations().Add();
    information->TournamentName = QStringLiteral("Harbour Open 2025!");
    information->TournamentID = QStringLiteral("HO25");
    Tournament.TournamentInformation = information;
    Tournament.TournamentDays().Add()->Date = EncodeDate(2025, 5, 5);
    Tournament.TournamentDays().Add()->Date = EncodeDate(2025, 5, 6);
  }

  // Men's singles of four in the main stage: a walkover won by side 2, a three-setter with a
  // tie-break in the third set; a round robin of three; offences with a gap.
  void Build() {
    TEvent* men = Builder.Event("MS");
    TDraw* main = Builder.KnockOut(men, 4);
    main->Name = QStringLiteral("Main");
    main->SetStage(Builder.Stage(men, 1));
    Seat(main, 3001, Player("Berg", "Ola", "100000009"));  // check digit wrong
    Seat(main, 3002, Player("Dahl", "Per", "100000002"));
    Seat(main, 3003, Player("Lund", "Kai", "100000001"));  // valid
    Seat(main, 3004, Player("Moe", "Eli", "100000004"));
    Result(main, 2001, 2, 1, {}, 1, "Semi-final");
    TMatch* semi = Result(main, 2002, 1, 0, {{6, 4, -1}, {3, 6, -1}, {7, 6, 5}}, 1, "Semi-final");
    semi->SetDuration(95);
    TCourt* court = Builder.Court();
    court->Name = QStringLiteral("Centre");
    semi->SetCourt(court);

    TEvent* group = Builder.Event("RR");
    TDraw* roundRobin = Builder.RoundRobin(group, 3);
    roundRobin->Name = QStringLiteral("Group A");
    roundRobin->SetStage(Builder.Stage(group, 99));
    const char* names[] = {"Ek", "Aas", "Vik"};
    for (int32_t row = 1; row <= 3; ++row) {
      TMatch* position = roundRobin->MatchByPlanning(row * 1000);
      position->Entry()->SetPlayer1(Player(names[row - 1], "X", row == 1 ? " " : "100000005"));
      position->AddRankingStats().FManualRanking = 4 - row;
    }

    TOfficial* official = Tournament.Officials().Add();
    official->FirstName = QStringLiteral("Una");
    official->Name = QStringLiteral("Ump");
    TCodeViolation* first = Tournament.CodeViolations().Add();
    first->SetPlayer(main->MatchByPlanning(3001)->Entry()->Player1());
    first->Step = 2;
    first->Description = QStringLiteral("Racket abuse");
    first->Date = EncodeDate(2025, 5, 6);
    first->Official = official;
    Tournament.CodeViolations().Add();  // no player: an empty row
    TCodeViolation* third = Tournament.CodeViolations().Add();
    third->SetPlayer(main->MatchByPlanning(3002)->Entry()->Player1());
    third->OffenceType = 1;
    Builder.AssignIDs();
  }

  TLTAResultsForm Form() {
    return TLTAResultsForm(
        Tournament, UI,
        {QStringLiteral("Dora Director"), QStringLiteral(" 12345 "), QStringLiteral("dora@example.test")});
  }

  TScriptedUserInterface UI;
  QTemporaryDir Dir;
};

TEST_F(LTAResults, TheWorkbookCarriesTheMatchesAndTheOffences) {
  Build();
  const QString file = Dir.filePath(QStringLiteral("lta.xlsx"));
  Form().WriteWorkbook(file);
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 2);
  const TXLSWorksheet& results = *book.Sheet(0);
  const TXLSWorksheet& offences = *book.Sheet(1);
  EXPECT_EQ(results.Name(), u"Results"_qs);
  EXPECT_EQ(offences.Name(), u"Offences"_qs);

  // Rows are counted from 1 as in the workbook; "" is an empty cell.
  const auto cell = [](const TXLSWorksheet& sheet, const char* column, int32_t row) {
    return sheet.CellAsString(LTAColumn(column), row - 1);
  };
  const TXLSWorksheet* R = &results;
  const TXLSWorksheet* O = &offences;
  const struct {
    const TXLSWorksheet* Sheet;
    const char* Column;
    int32_t Row;
    const char* Text;
  } cells[] = {
      {R, "A", 1, "Tournament"},
      {R, "B", 1, "Harbour Open 2025!"},
      {R, "D", 1, "Dora Director"},
      {R, "B", 2, " 12345 "},
      {R, "D", 2, "dora@example.test"},
      {R, "A", 3, "Event Name"},
      {R, "AW", 3, "LoserPartner LTA No"},
      // The walkover: side 2 won, the score from its view, "W".
      {R, "A", 4, "MS"},
      {R, "B", 4, "Main"},
      {R, "D", 4, "0"},
      {R, "E", 4, "MD"},
      {R, "F", 4, "4"},
      {R, "G", 4, "Semi-final"},
      {R, "I", 4, "Ola Berg"},
      {R, "J", 4, "Per Dahl"},
      {R, "K", 4, "2"},
      {R, "L", 4, "Per Dahl"},
      {R, "M", 4, "Ola Berg"},
      {R, "N", 4, "100000002"},
      {R, "O", 4, "100000009"},
      {R, "R", 4, "W"},
      {R, "X", 4, "2001"},
      {R, "Y", 4, "3001"},
      {R, "Z", 4, "3002"},
      {R, "AA", 4, "1001"},
      {R, "AB", 4, ""},
      {R, "AC", 4, ""},
      {R, "AR", 4, ""},
      {R, "AS", 4, ""},
      // Three sets, the tie-break of the third in AO.
      {R, "K", 5, "1"},
      {R, "AC", 5, "6"},
      {R, "AD", 5, "4"},
      {R, "AE", 5, "3"},
      {R, "AF", 5, "6"},
      {R, "AG", 5, "7"},
      {R, "AH", 5, "6"},
      {R, "AI", 5, ""},
      {R, "AM", 5, ""},
      {R, "AO", 5, "5"},
      {R, "V", 5, "95"},
      {R, "W", 5, "Centre"},
      // The round robin's cells carry both places; its stage is an extra one.
      {R, "A", 7, "RR"},
      {R, "D", 7, "99"},
      {R, "E", 7, "RO"},
      {R, "AR", 7, "3"},
      {R, "AS", 7, "2"},
      // Offences: the row of the violation without a player stays empty.
      {O, "A", 1, "ID"},
      {O, "B", 2, "100000009"},
      {O, "C", 2, "Berg, Ola"},
      {O, "D", 2, "HO25"},
      {O, "G", 2, "CV"},
      {O, "K", 2, "Racket abuse"},
      {O, "L", 2, "Una Ump"},
      {O, "A", 3, ""},
      {O, "B", 3, ""},
      {O, "B", 4, "100000002"},
      {O, "G", 4, "WD"},
  };
  for (const auto& c : cells)
    EXPECT_EQ(cell(*c.Sheet, c.Column, c.Row), QString::fromUtf8(c.Text))
        << qPrintable(c.Sheet->Name()) << "!" << c.Column << c.Row;
  EXPECT_FALSE(cell(offences, "E", 2).isEmpty());
}

TEST_F(LTAResults, ChecksListPlayersWithMatchesAndUnfinishedEvents) {
  Build();
  Player("Nomatch", "Ned", "");  // no matches: not checked
  Builder.Entry(Tournament.Events()[0])->SetPlayer1(Player("Late", "Lou", "  "));
  TLTAResultsForm form = Form();
  ASSERT_TRUE(form.Show());
  EXPECT_TRUE(form.Built());
  EXPECT_TRUE(form.Log.contains(u"ERROR: Player Berg, Ola has an invalid member-ID"_qs))
      << qPrintable(form.Log.join('\n'));
  EXPECT_TRUE(form.Log.contains(u"WARNING: Event MS is not finished"_qs));
  EXPECT_TRUE(form.Log.contains(u"ERROR: Player Ek, X has no member-ID"_qs));
  for (const QString& line : form.Log) {
    EXPECT_FALSE(line.contains(u"Nomatch"_qs)) << qPrintable(line);
    EXPECT_FALSE(line.contains(u"Lund"_qs)) << qPrintable(line);
  }
}

TEST_F(LTAResults, FileAndRemoteNamesKeepLettersDigitsAndSpaces) {
  const struct {
    const char* Name;
    const char* File;
    const char* Remote;
  } cases[] = {
      {"Harbour Open 2025!", "Harbour Open 2025", "Harbour Open 2025_12345.xlsx"},
      {"?!/..", "", "_12345.xlsx"},
      {"Åre  Cup", "Åre  Cup", "Åre  Cup_12345.xlsx"},
  };
  for (const auto& c : cases) {
    Tournament.TournamentInformation->TournamentName = QString::fromUtf8(c.Name);
    const TLTAResultsForm form = Form();
    EXPECT_EQ(form.DefaultFileName(), QString::fromUtf8(c.File)) << c.Name;
    EXPECT_EQ(form.RemoteName(), QString::fromUtf8(c.Remote)) << c.Name;
  }
}

TEST(LTAUploadTarget, AccountFromTheIniFileAndTheSecretStore) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("jx.ini"));
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[LTA]\nUploadHost=ftp.example.test\nUploadUser=resultsupload\n");
  file.close();
  TMemorySecretStore secrets;
  secrets.Set(LTAPasswordKey(QStringLiteral("resultsupload")), QStringLiteral("s3cret!pass"));
  const TFileUpload target = LTAUploadTarget(ini, secrets);
  EXPECT_EQ(target.Protocol, TFileUpload::TProtocol::Ftps);
  EXPECT_EQ(target.Host, u"ftp.example.test"_qs);
  EXPECT_EQ(target.Port, 21);
  EXPECT_EQ(target.Folder, u"ASoR"_qs);
  EXPECT_EQ(target.Password, u"s3cret!pass"_qs);
  EXPECT_TRUE(LTAUploadTarget(dir.filePath(QStringLiteral("none.ini")), secrets).Host.isEmpty());
}

class LTAUpload : public LTAResults {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Root.isValid());
    QDir(Root.path()).mkdir(QStringLiteral("ASoR"));
    const QString certs = QStringLiteral(JX_TRANSFERPEER_DIR "/smtpcerts/");
    Peer = std::make_unique<TLinkPeerProcess>(
        QStringLiteral(JX_TRANSFERPEER_DIR "/ftpspeer.py"),
        QStringList{Root.path(), QStringLiteral("resultsupload"), QStringLiteral("s3cret!pass"),
                    certs + QStringLiteral("server.pem"), certs + QStringLiteral("server.key")});
    ASSERT_TRUE(Peer->Started()) << qPrintable(Peer->Error());
    Target.Protocol = TFileUpload::TProtocol::Ftps;
    Target.Host = QStringLiteral("127.0.0.1");
    Target.Port = Peer->Port();
    Target.Folder = QStringLiteral("ASoR");
    Target.UserName = QStringLiteral("resultsupload");
    Target.Password = QStringLiteral("s3cret!pass");
    Target.CAFile = certs + QStringLiteral("ca.pem");
    Target.TimeoutMs = 15000;
    Build();
  }

  QTemporaryDir Root;
  std::unique_ptr<TLinkPeerProcess> Peer;
  TFileUpload Target;
};

TEST_F(LTAUpload, TheWorkbookLandsInTheAssociationsFolder) {
  TLTAResultsForm form = Form();
  ASSERT_TRUE(form.Show());
  form.Upload(Target);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(u"Your tournament results have been received"_qs))
      << qPrintable(UI.Messages[0]);
  const auto put = Peer->Next(QStringLiteral("PUT"));
  ASSERT_TRUE(put.has_value());
  EXPECT_EQ(put->value(0), u"ASoR/Harbour Open 2025_12345.xlsx"_qs);
  QFile stored(QDir(Root.path()).filePath(u"ASoR/Harbour Open 2025_12345.xlsx"_qs));
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(TXLSWorkbook::FromFile(stored.fileName()).Count(), 2);

  // Saving copies the same workbook.
  const QString saved = Dir.filePath(QStringLiteral("saved.xlsx"));
  ASSERT_TRUE(form.Save(saved));
  QFile copy(saved);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), stored.readAll());
}

TEST_F(LTAUpload, FailuresBeforeAndAfterTheLoginAreToldApart) {
  const struct {
    const char* What;
    std::function<void(TFileUpload&)> Change;
    const char* Message;  // a part of it; empty for the library's own text
  } cases[] = {
      {"untrusted server", [](TFileUpload& t) { t.CAFile.clear(); }, ""},
      {"wrong password", [](TFileUpload& t) { t.Password = QStringLiteral("nope"); }, ""},
      {"no folder", [](TFileUpload& t) { t.Folder = QStringLiteral("Elsewhere"); }, "Auto Submit failed"},
  };
  TLTAResultsForm form = Form();
  ASSERT_TRUE(form.Show());
  for (const auto& c : cases) {
    UI.Messages.clear();
    TFileUpload target = Target;
    c.Change(target);
    form.Upload(target);
    ASSERT_EQ(UI.Messages.size(), 1) << c.What;
    const bool autoSubmit = UI.Messages[0].contains(u"Auto Submit failed"_qs);
    EXPECT_EQ(autoSubmit, *c.Message != 0) << c.What << ": " << qPrintable(UI.Messages[0]);
    EXPECT_FALSE(UI.Messages[0].contains(u"have been received"_qs)) << c.What;
  }
  EXPECT_TRUE(QDir(Root.path() + QStringLiteral("/ASoR")).entryList(QDir::Files).isEmpty());
}

}  // namespace
