#include "people/frmimport.h"
#include "people/importplayer.h"
#include "people/importplayersform.h"
#include "people/playerdatabaseform.h"
#include "tests/people/playerdbfixture.h"
#include "tests/support/hostilexml.h"
#include "tests/support/textworkbook.h"
#include "tests/support/workbookbytes.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

TEST(ImportRecords, GenderIDReadsTheFirstLetterOnly) {
  const struct {
    const char* Gender;
    int32_t ID;
  } cases[] = {{"M", 1}, {"man", 1}, {"Male", 1}, {"f", 2}, {"Female", 2},
               {"v", 0}, {"w", 0},   {"", 0},     {" M", 0}};
  for (const auto& c : cases) {
    TImportPlayer p;
    p.Gender = QString::fromUtf8(c.Gender);
    EXPECT_EQ(p.GenderID(), c.ID) << c.Gender;
  }
}

TEST(ImportRecords, FindMemberIDIgnoresASCIICaseAndBlankTexts) {
  TImportPlayers records;
  records.Add();  // an empty member ID
  TImportPlayer* upper = records.Add();
  upper->MemberID = QStringLiteral("AB12");
  TImportPlayer* later = records.Add();
  later->MemberID = QStringLiteral("ab12");
  TImportPlayer* spaced = records.Add();
  spaced->MemberID = QStringLiteral("X1 ");
  EXPECT_EQ(records.FindMemberID(QStringLiteral("  ")), nullptr);
  EXPECT_EQ(records.FindMemberID(QString()), nullptr);
  EXPECT_EQ(records.FindMemberID(QStringLiteral("ab12")), upper);
  // The argument is compared untrimmed.
  EXPECT_EQ(records.FindMemberID(QStringLiteral("X1")), nullptr);
  EXPECT_EQ(records.FindMemberID(QStringLiteral("x1 ")), spaced);
  // Only ASCII letters fold.
  TImportPlayer* umlaut = records.Add();
  umlaut->MemberID = QStringLiteral("Ü1");
  EXPECT_EQ(records.FindMemberID(QStringLiteral("ü1")), nullptr);
  EXPECT_EQ(records.FindMemberID(QStringLiteral("Ü1")), umlaut);
  records.Clear();
  EXPECT_EQ(records.FindMemberID(QStringLiteral("AB12")), nullptr);
}

TEST(ImportRecords, OrganizationSixtyNineWritesNamesInAsianOrder) {
  EXPECT_TRUE(TImportPlayers(69).Add()->HasAsianName);
  EXPECT_FALSE(TImportPlayers(1).Add()->HasAsianName);
}

TEST(ImportRecords, DateOfBirthTextsOfSixAndEightCharacters) {
  const struct {
    const char* Text;
    TDateTime Date;
  } cases[] = {{"010285", EncodeDate(1985, 2, 1)},
               {"01021985", EncodeDate(1985, 2, 1)},
               {"1-2-1985", 0},
               {"320185", 0},
               {"01x285", 0},
               {"", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ImportDateText(QString::fromUtf8(c.Text)), c.Date) << c.Text;
}

// The wizard against a player database in a temporary folder.
class ImportPlayers : public PlayerDBTest {
 protected:
  std::unique_ptr<TImportPlayersForm> Form() {
    return std::make_unique<TImportPlayersForm>(T, DB, UI, Clock, [](const TXLSWorkbook&) -> TXLSWorksheet* {
      ADD_FAILURE() << "unexpected sheet question";
      return nullptr;
    });
  }
  QString Workbook(const std::vector<QStringList>& rows) {
    const QString file = Dir.filePath(QStringLiteral("book%1.xlsx").arg(++Files));
    WriteTextWorkbook(file, rows);
    return file;
  }
  QString File(const char* name, const QByteArray& bytes) {
    const QString file = Dir.filePath(QString::fromUtf8(name));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return file;
  }
  // Opens the file and goes Next up to the Result page.
  void ReadUpToResult(TImportPlayersForm& form, const QString& file) {
    ASSERT_TRUE(form.OpenFile(file));
    while (form.Page() != TImportPlayersForm::pgResult && form.Page() != TImportPlayersForm::pgFile)
      form.Next();
    if (form.Page() == TImportPlayersForm::pgFile)
      form.Next();
    while (form.Page() != TImportPlayersForm::pgResult && form.Page() != TImportPlayersForm::pgFile)
      form.Next();
  }
  // The whole wizard with Yes at the question.
  std::unique_ptr<TImportPlayersForm> Import(const QString& file) {
    auto form = Form();
    ReadUpToResult(*form, file);
    UI.ExpectYesNo(QStringLiteral("import the players"), true);
    form->Next();
    EXPECT_EQ(form->Page(), TImportPlayersForm::pgImporting);
    EXPECT_TRUE(form->ShownPage().NextEnabled);
    EXPECT_TRUE(form->Next());
    return form;
  }
  QByteArray FileHash() {
    QFile file(DB.FileName());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
  }
  int64_t Count() { return DB.Count(); }
  int64_t IdOf(const char* memberId) {
    const auto row = DB.FindMemberID(QString::fromUtf8(memberId));
    return row ? row->ID : 0;
  }
  int Files = 0;
};

TEST_F(ImportPlayers, WorkbookRowsBecomeRecordsAsTheColumnsSay) {
  const QString file = Workbook({{"Member ID", "Name", "date of birth", "dob", "Gender", "Club"},
                                 {"A1", "Smith", "", "010285", "Heer", "Tennis Club"},
                                 {"", "Nobody", "", "", "M", ""},
                                 {"  ", "Blank", "", "", "", ""},
                                 {"a2", "Jones", "", "01021985", "vrouw", ""},
                                 {"A3", "Other", "", "1-2-1985", "Q", ""}});
  auto form = Form();
  ReadUpToResult(*form, file);
  // DOB wins over "Date of Birth", whatever the order of the columns.
  EXPECT_EQ(form->Boxes[ipbDOB].Column(), 3);
  ASSERT_EQ(form->Records.Count(), 4);
  const struct {
    const char* MemberID;
    const char* Name;
    const char* Gender;
    TDateTime DOB;
  } expected[] = {{"A1", "Smith", "M", EncodeDate(1985, 2, 1)},
                  {"  ", "Blank", "", 0},
                  {"a2", "Jones", "F", EncodeDate(1985, 2, 1)},
                  {"A3", "Other", "", 0}};
  for (int32_t i = 0; i < 4; ++i) {
    const TImportPlayer& p = *form->Records[i];
    EXPECT_EQ(p.MemberID, QString::fromUtf8(expected[i].MemberID));
    EXPECT_EQ(p.Name, QString::fromUtf8(expected[i].Name));
    EXPECT_EQ(p.Gender, QString::fromUtf8(expected[i].Gender));
    EXPECT_EQ(p.DOB, expected[i].DOB);
  }
  EXPECT_EQ(form->Records[0]->Club, QStringLiteral("Tennis Club"));
  EXPECT_TRUE(form->ResultRowFemale(2));
  EXPECT_EQ(form->ResultRow(0).value(13), PlayerDBDateText(EncodeDate(1985, 2, 1)));
  UI.DropUnused();
}

TEST_F(ImportPlayers, UnlinkedMemberIDReadsNothing) {
  const QString file = Workbook({{"Number", "Name"}, {"A1", "Smith"}});
  auto form = Form();
  ReadUpToResult(*form, file);
  EXPECT_EQ(form->Records.Count(), 0);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("did not link the member ID")));
}

TEST_F(ImportPlayers, WriteAddsUpdatesAndKeepsWhatTheFileDoesNotGive) {
  const int64_t stored =
      Row({{"memberid", "A1"}, {"name", "Old"}, {"club", "Kept Club"}, {"clubid", "K1"}, {"city", "Delft"}});
  const QString first = Workbook({{"Member ID", "Name", "City", "Gender"},
                                  {"a1", "Smith", "", "F"},
                                  {"B2", "Jones", "Leiden", "M"},
                                  {"B2", "Jones", "Leiden", "M"}});
  auto form = Import(first);
  EXPECT_EQ(form->Added, 1);
  EXPECT_EQ(form->Updated, 2);
  EXPECT_EQ(form->StatusText, QStringLiteral("Status: 1 players added, 2 players updated."));
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(IdOf("A1"), stored);
  EXPECT_EQ(Column("name", stored), QStringLiteral("Smith"));
  // A linked empty cell clears; a column the workbook lacks keeps the stored value.
  EXPECT_EQ(Column("city", stored), QString());
  EXPECT_EQ(Column("club", stored), QStringLiteral("Kept Club"));
  EXPECT_EQ(Column("clubid", stored), QStringLiteral("K1"));
  EXPECT_EQ(Column("gender", stored), QStringLiteral("2"));
  EXPECT_EQ(Column("memberid", stored), QStringLiteral("A1"));

  // The same workbook again: everything counts as updated.
  auto again = Import(first);
  EXPECT_EQ(again->Added, 0);
  EXPECT_EQ(again->Updated, 3);
  EXPECT_EQ(Count(), 2);
}

TEST_F(ImportPlayers, NoAtTheQuestionChangesNothing) {
  Row({{"memberid", "A1"}, {"name", "Old"}});
  const QByteArray before = FileHash();
  auto form = Form();
  ReadUpToResult(*form, Workbook({{"Member ID", "Name"}, {"A1", "New"}, {"B1", "Added"}}));
  UI.ExpectYesNo(QStringLiteral("import the players"), false);
  EXPECT_FALSE(form->Next());
  EXPECT_EQ(form->Page(), TImportPlayersForm::pgResult);
  EXPECT_EQ(FileHash(), before);
}

TEST_F(ImportPlayers, AFailedWriteRollsEverythingBackAndSaysSo) {
  Row({{"memberid", "A1"}, {"name", "Old"}});
  SQLite::Database& db = DB.Connection();
  db.exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON players WHEN NEW.memberid = 'BAD' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const QByteArray before = FileHash();
  auto form = Import(Workbook({{"Member ID", "Name"}, {"A1", "New"}, {"C1", "Fine"}, {"BAD", "Refused"}}));
  EXPECT_EQ(form->Added + form->Updated, 0);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("nothing was imported")));
  EXPECT_EQ(Column("name", IdOf("A1")), QStringLiteral("Old"));
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(FileHash(), before);
}

// The German federation's list: 36 fields, member ID first.
QByteArray FederationLine(const char* memberId, const char* name, const char* dob = "01.02.1985",
                          const char* club = "TC Rot") {
  QStringList f(36);
  f[0] = QString::fromUtf8(memberId);
  f[6] = QString::fromUtf8(name);
  f[7] = QStringLiteral("Anna");
  f[15] = QString::fromUtf8(dob);
  f[18] = QStringLiteral("0");
  f[19] = QStringLiteral("7");
  f[20] = QStringLiteral("J");
  f[21] = QStringLiteral("j");
  f[29] = QStringLiteral("4");
  f[30] = QStringLiteral("x");
  f[35] = QString::fromUtf8(club);
  return f.join(u';').toUtf8() + "\r\n";
}

TEST_F(ImportPlayers, FederationListIsReadByItsFixedFields) {
  const QByteArray list = "SPIDNUMMER;X\r\n" + FederationLine("2001", "Meier", "01.02.1985", "\"TC;Blau\"") +
                          FederationLine("  ", "Ignored") + FederationLine("2002", "Early") +
                          FederationLine("2002", "Late", "31.02.1985");
  auto form = Form();
  ReadUpToResult(*form, File("list.csv", list));
  ASSERT_EQ(form->Records.Count(), 2);
  const TImportPlayer& p = *form->Records[0];
  EXPECT_EQ(p.Gender, QStringLiteral("F"));
  EXPECT_EQ(p.DOB, EncodeDate(1985, 2, 1));
  EXPECT_EQ(p.Club, QStringLiteral("TC;Blau"));
  EXPECT_EQ(p.DTBRGJUAK, 0);
  EXPECT_EQ(p.DTBRGSEN, 7);
  EXPECT_TRUE(p.DTBRLJ);
  EXPECT_FALSE(p.DTBRLU);  // exactly "J"
  EXPECT_EQ(p.NumWins, 4);
  EXPECT_EQ(p.NumMatches, 0);
  // The later line of the same member ID overwrites; its date makes no date but the earlier
  // one's stays.
  EXPECT_EQ(form->Records[1]->Name, QStringLiteral("Late"));
  EXPECT_EQ(form->Records[1]->DOB, EncodeDate(1985, 2, 1));
}

TEST_F(ImportPlayers, FederationListsThatAreRefused) {
  const struct {
    const char* Name;
    QByteArray Bytes;
    const char* Message;
  } cases[] = {
      {"lower-case header", "spidnummer;x\r\n" + FederationLine("1001", "A"), "Error reading file."},
      {"empty file", "", "Error reading file."},
      {"short line", "SPIDNUMMER\r\n" + FederationLine("1001", "A") + "1002;x;y\r\n", "line 3 lacks field 6"},
      {"line without field 35", "SPIDNUMMER\r\n1003;;;;;;Name;x\r\n", "line 2 lacks field 35"},
      {"empty line", "SPIDNUMMER\r\n\r\n" + FederationLine("1001", "A"), "line 2 is empty"},
      {"a 50 MB line", "SPIDNUMMER\r\n" + QByteArray(50 * 1024 * 1024, 'x'), "larger than"},
  };
  Row({{"memberid", "1001"}, {"name", "Stored"}, {"gender", 1}});
  const QByteArray before = FileHash();
  for (const auto& c : cases) {
    UI.Messages.clear();
    auto form = Form();
    const QString file = File("list.csv", c.Bytes);
    if (form->OpenFile(file))
      form->Next();
    EXPECT_EQ(form->Page(), TImportPlayersForm::pgFile) << c.Name;
    EXPECT_FALSE(form->ValidFile) << c.Name;
    EXPECT_EQ(form->Records.Count(), 0) << c.Name;
    ASSERT_EQ(UI.Messages.size(), 1) << c.Name;
    EXPECT_TRUE(UI.Messages[0].contains(QString::fromUtf8(c.Message)))
        << c.Name << ": " << UI.Messages[0].toStdString();
  }
  EXPECT_EQ(FileHash(), before);
}

TEST_F(ImportPlayers, FederationListReplacesThePlayersOfItsGender) {
  const int64_t man = Row({{"memberid", "1001"}, {"name", "Stored man"}, {"gender", 1}});
  Row({{"memberid", "1009"}, {"name", "Gone"}, {"gender", 1}});
  const int64_t woman = Row({{"memberid", "2001"}, {"name", "Stored woman"}, {"gender", 2}});
  auto form = Import(File("men.csv", "SPIDNUMMER\r\n" + FederationLine("1001", "New man") +
                                         FederationLine("1002", "Second man")));
  EXPECT_EQ(form->Added, 2);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Column("name", man), QStringLiteral("no row"));
  EXPECT_EQ(Column("name", woman), QStringLiteral("Stored woman"));
  EXPECT_EQ(Column("dtbrgsen", IdOf("1001")), QStringLiteral("7"));

  // A list whose first member ID gives no gender deletes nothing, and a stored member ID is
  // updated rather than stored twice.
  auto other = Import(File("other.csv", "SPIDNUMMER\r\n" + FederationLine("3001", "Third") +
                                            FederationLine("2001", "Updated woman")));
  EXPECT_EQ(other->Added, 1);
  EXPECT_EQ(other->Updated, 1);
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(Column("name", woman), QStringLiteral("Updated woman"));
}

TEST_F(ImportPlayers, MemberListXml) {
  const QByteArray xml =
      "<?xml version=\"1.0\"?><leden>"
      "<speler knltbnummer=\"123\" achternaam=\"Vries\" voornaam=\"Jan\" tussenvoegsels=\"de\" "
      "geslacht=\"M\" "
      "adresstraat=\"Laan\" adreshuisnummer=\"4\" geboortejaar=\"1990\" geboortemaand=\"3\" "
      "geboortedag=\"5\" "
      "verenigingsnummer=\"77\"/>"
      "<lid achternaam=\"Zonder\"/></leden>";
  auto form = Import(File("leden.xml", xml));
  ASSERT_EQ(form->Records.Count(), 2);
  const TImportPlayer& p = *form->Records[0];
  EXPECT_EQ(p.Address, QStringLiteral("Laan 4"));
  EXPECT_EQ(p.DOB, EncodeDate(1990, 3, 5));
  EXPECT_EQ(p.ClubID, QStringLiteral("77"));
  EXPECT_EQ(form->Records[1]->DOB, 0);
  EXPECT_EQ(Column("middlename", IdOf("123")), QStringLiteral("de"));
  EXPECT_EQ(Column("clubid", IdOf("123")), QStringLiteral("77"));
}

TEST_F(ImportPlayers, HostileAndWrongFilesAreRefusedWithoutChange) {
  Row({{"memberid", "1001"}, {"name", "Stored"}});
  const QByteArray before = FileHash();
  QByteArray deep = "<a>";
  for (int i = 0; i < 200; ++i)
    deep += "<speler>";
  const struct {
    const char* Name;
    const char* File;
    QByteArray Bytes;
    bool Message;
  } cases[] = {
      {"xml without children", "a.xml", "<leden/>", true},
      {"xml first child not speler", "b.xml", "<leden><lid/><speler/></leden>", true},
      {"xml with a DTD", "c.xml",
       "<!DOCTYPE leden [<!ENTITY x \"xxxxxxxx\">]><leden><speler achternaam=\"&x;\"/></leden>", true},
      {"deeply nested xml", "d.xml", deep, true},
      {"broken xml", "e.xml", "<leden><speler", true},
      {"truncated workbook", "f.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x'), true},
      {"zip bomb", "bomb.xlsx",
       WorkbookBytes({SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + QByteArray(40 << 20, ' '))}),
       true},
      {"text named as a workbook", "g.xls", "Member ID;Name\r\n", true},
      {"unknown extension", "h.txt", "x", true},
  };
  for (const auto& c : cases) {
    UI.Messages.clear();
    auto form = Form();
    EXPECT_FALSE(form->OpenFile(File(c.File, c.Bytes))) << c.Name;
    EXPECT_FALSE(form->ValidFile) << c.Name;
    EXPECT_FALSE(form->ShownPage().NextEnabled) << c.Name;
    EXPECT_EQ(!UI.Messages.isEmpty(), c.Message) << c.Name;
  }
  EXPECT_EQ(FileHash(), before);
}

// A member list that is no sound XML document is refused whole with the file and the reason,
// however far a reader could have got into it, and the player database stays as it was.
TEST_F(ImportPlayers, ADamagedMemberListIsRefusedWithItsReason) {
  Row({{"memberid", "1001"}, {"name", "Stored"}});
  const QByteArray before = FileHash();
  std::vector<THostileXml> cases = HostileXmlDocuments();
  // Damage after a first good record.
  cases.push_back({"a record, then an undeclared entity",
                   "<leden><speler knltbnummer=\"1001\" achternaam=\"Vries\"/><speler achternaam=\"&eacute;\"/></leden>",
                   QStringLiteral("Entity 'eacute' not declared. (line 1, column 82)")});
  cases.push_back({"a record, then bytes that are no UTF-8",
                   "<leden><speler knltbnummer=\"1001\" achternaam=\"M\xFCller\"/></leden>",
                   QStringLiteral("Encountered incorrectly encoded content. (line 1, column 2)")});
  cases.push_back({"a record, unclosed", "<leden><speler knltbnummer=\"1001\" achternaam=\"Vries\"/>",
                   QStringLiteral("Premature end of document. (line 1, column 54)")});
  for (const THostileXml& c : cases) {
    SCOPED_TRACE(c.Name);
    UI.Messages.clear();
    auto form = Form();
    const QString file = File("leden.xml", c.Bytes);
    EXPECT_FALSE(form->OpenFile(file));
    EXPECT_FALSE(form->ValidFile);
    EXPECT_EQ(form->Records.Count(), 0);
    EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: The file \"%1\" cannot be read: %2").arg(file, c.Reason)});
  }
  EXPECT_EQ(FileHash(), before);
  EXPECT_EQ(Column("name", IdOf("1001")), QStringLiteral("Stored"));
}

TEST_F(ImportPlayers, TheWizardWindowImportsAWorkbook) {
  const QString file =
      Workbook({{"Member ID", "Name", "Firstname", "Gender"}, {"W1", "Window", "Wanda", "F"}});
  auto form = Form();
  TfrmImport dialog(*form, nullptr);
  dialog.show();
  const auto button = [&dialog](const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  };
  EXPECT_FALSE(button("btnNext")->isEnabled());
  UI.ExpectOpenFile(file);
  button("btnBrowse")->click();
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edtFileName"))->text(), file);
  ASSERT_TRUE(button("btnNext")->isEnabled());
  button("btnNext")->click();
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cbName"))->currentText(), QStringLiteral("Name"));
  const QString folder = QDir::temp().filePath(QStringLiteral("palvento-import-dialog"));
  QDir().mkpath(folder);
  dialog.grab().save(folder + QStringLiteral("/fields.png"));
  button("btnNext")->click();
  button("btnNext")->click();
  EXPECT_EQ(dialog.findChild<QTableView*>(QStringLiteral("lvImportPlayer"))->model()->rowCount(), 1);
  dialog.grab().save(folder + QStringLiteral("/result.png"));
  UI.ExpectYesNo(QStringLiteral("import the players"), true);
  button("btnNext")->click();
  EXPECT_EQ(button("btnNext")->text(), QStringLiteral("Finish"));
  button("btnNext")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The row is in the file, as a fresh connection reads it.
  const QString name = DB.FileName();
  DB.Close();
  ASSERT_EQ(DB.Open(name), TPlayerDatabaseOpening::Opened);
  const auto row = DB.FindMemberID(QStringLiteral("w1"));
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->Text("firstname"), QStringLiteral("Wanda"));
  EXPECT_EQ(row->Integer("gender"), 2);
}

}  // namespace
