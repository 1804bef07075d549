#include "foundation/excelimport.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "people/clubexport.h"
#include "people/frmimportclubs.h"
#include "people/importclubsform.h"
#include "tests/people/peoplefixture.h"
#include "tests/support/textworkbook.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class ImportClubs : public PeopleTest {
 protected:
  void SetUp() override { InitDefaultCountries(T); }
  QString Workbook(const std::vector<QStringList>& rows) {
    const QString file = Dir.filePath(QStringLiteral("clubs%1.xlsx").arg(++Files));
    WriteTextWorkbook(file, rows);
    return file;
  }
  std::unique_ptr<TImportClubsForm> Read(const QString& file) {
    auto form = std::make_unique<TImportClubsForm>(
        T, UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
    EXPECT_TRUE(form->OpenFile(file));
    EXPECT_TRUE(form->ShownPage().NextEnabled);
    form->Next();
    form->Next();
    EXPECT_EQ(form->Page(), TImportClubsForm::pgResult);
    return form;
  }
  std::unique_ptr<TImportClubsForm> Import(const QString& file) {
    auto form = Read(file);
    UI.ExpectYesNo(QStringLiteral("import the clubs"), true);
    form->Next();
    EXPECT_EQ(form->ShownPage().NextCaption, QStringLiteral("Close"));
    EXPECT_TRUE(form->Next());
    return form;
  }
  QTemporaryDir Dir;
  int Files = 0;
};

TEST_F(ImportClubs, NewClubsAreAddedAndKnownOnesOnlyCounted) {
  TClub* known = Club("Known");
  known->ClubID = QStringLiteral("K1");
  known->City = QStringLiteral("Old town");
  TCountry* nl = T.Countries().FindCode(QStringLiteral("NED"));
  ASSERT_NE(nl, nullptr);
  const QString file = Workbook({
      {"Club ID", "Club", "District", "District Code", "City", "Country", "Contact", "Phone"},
      {"k1", "Renamed", "North", "N1", "New town", "", "", ""},
      {"C2", "Second", "north", "", "Utrecht", nl->Name, "Ann", "0301"},
      {"c2", "Second again", "", "", "", "", "", ""},
      {"", "Nameless ID", "", "N1", "", "NED", "", ""},
      {"", "nameless id", "", "", "", "", "", ""},
      {"X", "", "", "", "", "", "", ""},
  });
  auto form = Import(file);
  EXPECT_EQ(form->Records.Count(), 5);
  EXPECT_EQ(form->Added, 2);
  EXPECT_EQ(form->Updated, 3);
  EXPECT_EQ(form->StatusText, QStringLiteral("Status: 2 clubs added, 3 clubs updated."));
  // The known club is left as it was, not even given the district.
  EXPECT_EQ(known->Name, QStringLiteral("Known"));
  EXPECT_EQ(known->City, QStringLiteral("Old town"));
  EXPECT_EQ(known->District(), nullptr);
  // The district the first row named was made once and found by name and by code afterwards.
  ASSERT_EQ(T.Districts().Count(), 1);
  TDistrict* north = T.Districts()[0];
  EXPECT_EQ(north->Code, QStringLiteral("N1"));
  TClub* second = T.Clubs().FindClubID(QStringLiteral("C2"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->District(), north);
  EXPECT_EQ(second->Country, nl);  // found by its name
  EXPECT_EQ(second->Contact, QStringLiteral("Ann"));
  EXPECT_EQ(second->Phone, QStringLiteral("0301"));
  TClub* nameless = T.Clubs().FindName(QStringLiteral("Nameless ID"));
  ASSERT_NE(nameless, nullptr);
  EXPECT_TRUE(nameless->ClubID.isEmpty());
  EXPECT_EQ(nameless->Country, nl);
  EXPECT_EQ(nameless->District(), north);
  // The clubs go in one bulk write after the district they need.
  EXPECT_EQ(Sink.Lines.join(u'|'), QStringLiteral("save District 1|commit|write Club 2|write Club 3"));
}

TEST_F(ImportClubs, NoAtTheQuestionAndAnUnlinkedClubChangeNothing) {
  auto form = Read(Workbook({{"Club ID", "Club"}, {"C1", "One"}}));
  UI.ExpectYesNo(QStringLiteral("import the clubs"), false);
  EXPECT_FALSE(form->Next());
  EXPECT_EQ(T.Clubs().Count(), 0);

  auto unlinked = Read(Workbook({{"Club ID", "Name"}, {"C1", "One"}}));
  EXPECT_EQ(unlinked->Records.Count(), 0);
  EXPECT_TRUE(Sink.Lines.isEmpty());
}

TEST_F(ImportClubs, AFailedWriteIsToldAndMarked) {
  auto form = Read(Workbook({{"Club"}, {"Refused"}}));
  Sink.CommitThrows = true;
  UI.ExpectYesNo(QStringLiteral("import the clubs"), true);
  form->Next();
  EXPECT_TRUE(form->WriteFailed);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("nothing was imported")));
}

TEST_F(ImportClubs, OnlyWorkbooksAreAccepted) {
  TImportClubsForm form(T, UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
  EXPECT_FALSE(form.OpenFile(Dir.filePath(QStringLiteral("clubs.csv"))));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral(
                             "Information: This file has an unknown file extension and can not be read.")});
  EXPECT_FALSE(form.ShownPage().NextEnabled);
}

TEST_F(ImportClubs, TheWizardWindowImportsAWorkbook) {
  const QString file = Workbook({{"Club", "Club ID"}, {"Window Club", "W1"}});
  TImportClubsForm form(T, UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
  TfrmImportClubs dialog(form, nullptr);
  dialog.show();
  const auto button = [&dialog](const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  };
  UI.ExpectOpenFile(file);
  button("btnBrowse")->click();
  button("btnNext")->click();
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cbClubID"))->currentText(),
            QStringLiteral("Club ID"));
  const QString folder = QDir::temp().filePath(QStringLiteral("palvento-import-dialog"));
  QDir().mkpath(folder);
  dialog.grab().save(folder + QStringLiteral("/clubfields.png"));
  button("btnNext")->click();
  UI.ExpectYesNo(QStringLiteral("import the clubs"), true);
  button("btnNext")->click();
  button("btnNext")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_NE(T.Clubs().FindClubID(QStringLiteral("W1")), nullptr);
}

// The export read back through the workbook reader.
TEST_F(ImportClubs, ExportedClubsReadBack) {
  TDistrict* north = T.Districts().Add();
  north->Name = QStringLiteral("North");
  north->Code = QStringLiteral("N1");
  TClub* first = Club("First");
  first->ClubID = QStringLiteral("C1");
  first->Memo = QStringLiteral("note");
  first->SetDistrict(north);
  Club("Second");
  const struct {
    const char* Name;
    int32_t Sport;
    QStringList Header;
    QStringList FirstRow;
  } cases[] = {
      {"general",
       sportTennis,
       {"Club ID", "Club", "Abbreviation", "District Code", "District", "Contact", "Phone", "E-mail", "Memo"},
       {"C1", "First", "", "N1", "North", "", "", "", "note"}},
      {"judo",
       sportJudo,
       {"Club ID", "Club", "Abbreviation", "District Code", "District", "Contact", "Phone", "E-mail",
        "Players", "EntryFee", "Paid", "Balance"},
       {"C1", "First", "", "N1", "North", "", "", "", "0", "0", "0", "0"}},
  };
  for (const auto& c : cases) {
    T.InitSport(c.Sport, ttRacquet);
    const QString file = Dir.filePath(QStringLiteral("export-%1.xlsx").arg(QString::fromUtf8(c.Name)));
    ExportClubs(T, file, UI);
    EXPECT_FALSE(UI.ProgressFormShown()) << c.Name;
    TExcelImport reader(UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
    ASSERT_TRUE(reader.OpenFile(file)) << c.Name;
    const auto rowTexts = [&reader](int32_t row, qsizetype columns) {
      QStringList texts;
      for (qsizetype col = 0; col < columns; ++col)
        texts << reader.CellAsString(reader.Sheet(), int32_t(col), row);
      return texts;
    };
    EXPECT_EQ(rowTexts(0, c.Header.size()), c.Header) << c.Name;
    EXPECT_EQ(rowTexts(1, c.Header.size()), c.FirstRow) << c.Name;
    EXPECT_EQ(reader.CellAsString(reader.Sheet(), 3, 2), QString()) << c.Name;
    EXPECT_EQ(reader.Sheet()->LastRow(), 2) << c.Name;
  }
}

}  // namespace
