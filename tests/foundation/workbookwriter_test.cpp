#include "foundation/workbookwriter.h"
#include "foundation/exceptions.h"
#include "foundation/xlsworkbook.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
TEST(WorkbookWriter, CellsReadBackAsWritten) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("out.xlsx"));
  {
    TWorkbookWriter writer(file);
    TWorkbookSheet& first = writer.AddSheet(QStringLiteral("Results"));
    first.WriteText(0, 0, QStringLiteral("=SUM(A1)"), csBold | csBottomBorder);
    first.WriteText(0, 1, QStringLiteral("007"));
    first.WriteText(0, 2,
                    QString::fromUtf8("a\x01"
                                      "b\tc\nd\re"));
    first.WriteInteger(1, 0, 12345678);
    first.WriteNumber(1, 1, 2.5);
    first.WriteDateTime(1, 2, 45778.75);
    first.WriteDateTime(1, 3, 45778, csDate);
    first.WriteFormula(1, 4, QStringLiteral("=1+1"));
    first.FitColumns(0, 4);
    writer.AddSheet(QStringLiteral("Second")).WriteText(3, 3, QStringLiteral("far"));
    writer.Save();
  }
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 2);
  const TXLSWorksheet& s = *book.Sheet(0);
  EXPECT_EQ(s.Cell(0, 0).Kind, TCellKind::Text);  // a data text is never a formula
  EXPECT_EQ(s.CellAsString(0, 0), QStringLiteral("=SUM(A1)"));
  EXPECT_EQ(s.CellAsString(1, 0), QStringLiteral("007"));
  EXPECT_EQ(s.CellAsString(2, 0), QStringLiteral("ab\tc\nd\re"));
  EXPECT_EQ(s.CellAsString(0, 1), QStringLiteral("12345678"));
  EXPECT_EQ(GetCellAsFloat(s, 1, 1), 2.5);
  EXPECT_EQ(s.CellAsString(2, 1), QStringLiteral("2025-05-01 18:00:00"));
  EXPECT_EQ(s.CellAsString(3, 1), QStringLiteral("2025-05-01"));
  EXPECT_EQ(s.Cell(4, 1).Kind, TCellKind::NumericFormula);
  EXPECT_EQ(book.Sheet(1)->Name(), QStringLiteral("Second"));
  EXPECT_EQ(book.Sheet(1)->LastRow(), 3);
}

TEST(WorkbookWriter, SheetNamesAreCleanedCutAndUnique) {
  const struct {
    const char* Wanted;
    std::vector<QString> Taken;
    const char* Name;
  } cases[] = {
      {"U.14 [A]/B?", {}, "U.14 AB"},
      {"Round 1: Main*", {}, "Round 1 Main"},
      {"'quoted'", {}, "quoted"},
      {"", {}, "Sheet"},
      {"Mixed Doubles 35+ - Qualifying Draw Part", {}, "Mixed Doubles 35+ - Qualifying"},
      {"Results", {"results"}, "Results (2)"},
      {"Results", {"Results", "Results (2)"}, "Results (3)"},
      {"Mixed Doubles 35+ - Qualifying Draw",
       {"Mixed Doubles 35+ - Qualifying"},
       "Mixed Doubles 35+ - Qualify (2)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TWorkbookWriter::SheetName(QString::fromUtf8(c.Wanted), c.Taken), QString::fromUtf8(c.Name))
        << c.Wanted;
}

TEST(WorkbookWriter, AWorkbookWithoutSheetsGetsOne) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("empty.xlsx"));
  TWorkbookWriter writer(file);
  writer.Save();
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 1);
  EXPECT_TRUE(book.Sheet(0)->IsEmpty());
}

TEST(WorkbookWriter, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("kept.xlsx"));
  QFile old(file);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  {
    // Stopped by an error before Save: the old file stays.
    TWorkbookWriter writer(file);
    TWorkbookSheet& sheet = writer.AddSheet(QStringLiteral("S"));
    sheet.WriteText(0, 0, QStringLiteral("new"));
    EXPECT_THROW(sheet.WriteText(1, 0, QString(40000, u'x')), Exception);
  }
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
  old.close();
  // A target that cannot be replaced: the error names the file.
  const QString folder = dir.filePath(QStringLiteral("folder.xlsx"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
  try {
    TWorkbookWriter writer(folder);
    writer.AddSheet(QStringLiteral("S"));
    writer.Save();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("folder.xlsx")));
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.xlsx")});
}
}  // namespace
