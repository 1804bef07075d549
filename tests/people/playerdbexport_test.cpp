#include "foundation/excelimport.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "people/playerdatabaseexport.h"
#include "tests/people/playerdbfixture.h"

namespace {
class PlayerDBExport : public PlayerDBTest {
 protected:
  QString Export() {
    const QString file = Dir.filePath(QStringLiteral("export.xlsx"));
    ExportPlayerDatabaseToExcel(file, DB, T, UI);
    EXPECT_TRUE(Reader.OpenFile(file));
    return file;
  }
  QString Cell(int32_t column, int32_t row) { return Reader.CellAsString(Reader.Sheet(), column, row); }
  QStringList HeaderRead() {
    QStringList header;
    for (int32_t c = 0; !Cell(c, 0).isEmpty(); ++c)
      header << Cell(c, 0);
    return header;
  }

  TExcelImport Reader{UI, [](const TXLSWorkbook&) { return nullptr; }};
};

TEST_F(PlayerDBExport, ColumnsFollowTheTournamentsSwitches) {
  const QStringList common{"Member ID", "Name", "Firstname", "Middlename", "Address", "Address2",
                           "Address3",  "Postalcode", "City", "State", "Country", "Phone Home",
                           "Phone Work", "Mobile", "Email", "Gender", "DOB", "Level1"};
  struct {
    int32_t organization;
    bool doublesLevel, mixedLevel, mixedRating, para;
    QStringList tail;
  } cases[] = {
      {17, true, false, false, false, {"Level2", "Club", "County", "Rating1", "Rating2", "Entered"}},
      {0, false, true, true, true, {"Level3", "Club", "Rating1", "Rating2", "Rating3", "Para Class", "Para Status",
                                    "Entered"}},
  };
  for (const auto& c : cases) {
    T.SetOrganization(c.organization);
    T.UseDoublesLevel = c.doublesLevel;
    T.UseMixedLevel = c.mixedLevel;
    T.UseMixedRating = c.mixedRating;
    OrganizationProfile().UseParaClasses = c.para;
    EXPECT_EQ(PlayerDatabaseExportHeader(T), common + c.tail) << c.organization;
  }
  // The workbook carries the same header, even for an empty database, which is told.
  Export();
  EXPECT_EQ(HeaderRead(), common + cases[1].tail);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: ") + LoadStr(str::playerdbexport::Empty)});
  EXPECT_TRUE(Cell(0, 1).isEmpty());
}

TEST_F(PlayerDBExport, RowsWithGenderDateNumbersAndEntered) {
  T.SetOrganization(0);
  T.UseDoublesLevel = false;
  Person("Alder")->MemberID = QStringLiteral("ab12");
  Row({{"memberid", " AB12 "}, {"name", "Alder"}, {"gender", 2}, {"dob", 36526.0}, {"rating1", 4.5}});
  Row({{"memberid", "ZZ9"}, {"name", "Birch"}, {"gender", 0}, {"level1", "7"}});
  Row({{"memberid", "Q1"}, {"name", "Cedar"}, {"gender", 1}});
  Export();
  const QStringList header = HeaderRead();
  auto at = [&header](const char* name) { return int32_t(header.indexOf(QString::fromLatin1(name))); };
  struct {
    int32_t row;
    const char* memberId;
    const char* gender;
    const char* entered;
  } rows[] = {{1, " AB12 ", "F", "Yes"}, {2, "ZZ9", "", "No"}, {3, "Q1", "M", "No"}};
  for (const auto& r : rows) {
    EXPECT_EQ(Cell(at("Member ID"), r.row), QString::fromLatin1(r.memberId)) << r.row;
    EXPECT_EQ(Cell(at("Gender"), r.row), QString::fromLatin1(r.gender)) << r.row;
    EXPECT_EQ(Cell(at("Entered"), r.row), QString::fromLatin1(r.entered)) << r.row;
  }
  EXPECT_EQ(Reader.CellAsDateTime(Reader.Sheet(), at("DOB"), 1), 36526.0);
  EXPECT_TRUE(Cell(at("DOB"), 2).isEmpty()) << "no birth date, no day 0";
  EXPECT_DOUBLE_EQ(Reader.CellAsFloat(Reader.Sheet(), at("Rating1"), 1), 4.5);
  EXPECT_EQ(Cell(at("Level1"), 2), QStringLiteral("7"));
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(PlayerDBExport, ProposedNameHasTheDayWithoutSlashes) {
  const QString name = PlayerDatabaseExportFileName(QDate(2025, 6, 2));
  EXPECT_TRUE(name.startsWith(QStringLiteral("Player Database"))) << qPrintable(name);
  EXPECT_FALSE(name.contains(u'/')) << qPrintable(name);
  EXPECT_TRUE(name.contains(QStringLiteral("25"))) << qPrintable(name);
}
}  // namespace
