#include "foundation/excelimport.h"
#include "foundation/workbookwriter.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Sheets by name, each a list of rows of texts; an empty list is an empty sheet.
using TSheetRows = std::vector<std::pair<QString, std::vector<QStringList>>>;

class ExcelImport : public testing::Test {
 protected:
  QString Write(const TSheetRows& sheets) {
    const QString file = FDir.filePath(QStringLiteral("book%1.xlsx").arg(++FFiles));
    TWorkbookWriter writer(file);
    for (const auto& [name, rows] : sheets) {
      TWorkbookSheet& sheet = writer.AddSheet(name);
      for (size_t r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
          if (!rows[r][c].isEmpty())
            sheet.WriteText(int32_t(r), int32_t(c), rows[r][c]);
    }
    writer.Save();
    return file;
  }

  // The chooser answers from a script: the index of the sheet to take, -1 to cancel.
  TExcelImport Import(std::vector<int32_t> answers = {}) {
    FAnswers = std::move(answers);
    return TExcelImport(FUI, [this](const TXLSWorkbook& xls) -> TXLSWorksheet* {
      ++FQuestions;
      if (FAnswers.empty()) {
        ADD_FAILURE() << "unexpected sheet question";
        return nullptr;
      }
      const int32_t answer = FAnswers.front();
      FAnswers.erase(FAnswers.begin());
      return xls.Sheet(answer);
    });
  }

  QTemporaryDir FDir;
  TScriptedUserInterface FUI;
  std::vector<int32_t> FAnswers;
  int FQuestions = 0;
  int FFiles = 0;
};

TEST_F(ExcelImport, TheSheetIsChosenByTheRuleOrByTheUser) {
  const std::vector<QStringList> data{{"Name"}, {"Smith"}};
  const struct {
    const char* Name;
    TSheetRows Sheets;
    std::vector<int32_t> Answers;
    bool Opened;
    QString Sheet;
  } cases[] = {
      {"one empty sheet, no question", {{"Only", {}}}, {}, true, "Only"},
      {"only the second of three holds data", {{"A", {}}, {"B", data}, {"C", {}}}, {}, true, "B"},
      {"two with data: the user picks", {{"A", data}, {"B", data}}, {1}, true, "B"},
      {"all empty: the user picks", {{"A", {}}, {"B", {}}}, {0}, true, "A"},
      {"the user cancels", {{"A", data}, {"B", data}}, {-1}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FQuestions = 0;
    TExcelImport import = Import(c.Answers);
    EXPECT_EQ(import.OpenFile(Write(c.Sheets)), c.Opened);
    EXPECT_EQ(FQuestions, int(c.Answers.size()));
    EXPECT_EQ(import.Sheet() ? import.Sheet()->Name() : QString(), c.Sheet);
  }
  EXPECT_TRUE(FUI.Messages.isEmpty());
}

TEST_F(ExcelImport, FieldNamesAreTrimmedAndFoundLeftmostWithoutAsciiCase) {
  TExcelImport import = Import();
  ASSERT_TRUE(
      import.OpenFile(Write({{"S", {{" Name ", "", "name", "  ", "Club"}, {"a", "b", "c", "d", "e"}}}})));
  ASSERT_EQ(import.FieldNames().size(), 3u);
  EXPECT_EQ(import.FieldNames()[0].Name, QStringLiteral("Name"));
  EXPECT_EQ(import.FieldNames()[2].Column, 4);
  EXPECT_EQ(import.ColByName(QStringLiteral("NAME")), 0);
  EXPECT_EQ(import.ColByName(QStringLiteral("club")), 4);
  EXPECT_EQ(import.ColByName(QStringLiteral("Nation")), -1);

  TFieldLink link;
  import.ListFieldNames(link);
  ASSERT_EQ(link.Items.size(), 4u);
  EXPECT_EQ(link.Items[0].Column, -1);
  EXPECT_FALSE(link.Linked());
  import.SearchField(link, QStringLiteral("Country"), QStringLiteral("CLUB"));
  EXPECT_EQ(link.ItemIndex, 3);
  EXPECT_EQ(import.CellAsString(link, 1), QStringLiteral("e"));
  // A name that is no header is still recorded and leaves the selection.
  import.SearchField(link, QStringLiteral("Gender"));
  EXPECT_EQ(link.ItemIndex, 3);
  EXPECT_EQ(import.LinkedNames, (QStringList{"Country", "Gender"}));
  // The blank header's column still reads by position.
  EXPECT_EQ(import.CellAsString(import.Sheet(), 3, 1), QStringLiteral("d"));
  link.ItemIndex = 0;
  EXPECT_EQ(import.CellAsString(link, 1), QString());
  EXPECT_EQ(TExcelImport::ComboColumn(link, 9), -1);
  link.ItemIndex = -1;
  EXPECT_EQ(TExcelImport::ComboColumn(link, 9), 9);
}

TEST_F(ExcelImport, OneEmptySheetGivesOnlyTheEmptyItem) {
  TExcelImport import = Import();
  ASSERT_TRUE(import.OpenFile(Write({{"Only", {}}})));
  TFieldLink link;
  import.ListFieldNames(link);
  ASSERT_EQ(link.Items.size(), 1u);
  EXPECT_EQ(link.Items[0].Text, QString());
}

TEST_F(ExcelImport, ReadersGiveEmptyValuesBeforeAnyFile) {
  TExcelImport import = Import();
  TFieldLink link{{{QString(), -1}, {QStringLiteral("A"), 0}}, 1};
  EXPECT_EQ(import.CellAsString(link, 1), QString());
  EXPECT_EQ(import.CellAsInteger(link, 1), 0);
  EXPECT_EQ(import.CellAsFloat(link, 1), 0.0);
  EXPECT_EQ(import.CellAsDateTime(link, 1), 0.0);
  EXPECT_EQ(import.CellAsInteger(nullptr, 0, 1), 0);
}

TEST_F(ExcelImport, TypedReadersFollowTheCellConversions) {
  TScopedLocale locale(GermanGermany());
  const QString file = FDir.filePath(QStringLiteral("typed.xlsx"));
  {
    TWorkbookWriter writer(file);
    TWorkbookSheet& sheet = writer.AddSheet(QStringLiteral("S"));
    sheet.WriteText(0, 0, QStringLiteral("Born"));
    sheet.WriteText(0, 1, QStringLiteral("Rating"));
    sheet.WriteDateTime(1, 0, 45778, csDate);
    sheet.WriteText(1, 1, QStringLiteral("12,5"));
    sheet.WriteText(2, 0, QStringLiteral("2025-05-01"));
    sheet.WriteNumber(2, 1, 15.5);
    writer.Save();
  }
  TExcelImport import = Import();
  ASSERT_TRUE(import.OpenFile(file));
  TFieldLink born;
  TFieldLink rating;
  import.ListFieldNames(born);
  import.ListFieldNames(rating);
  import.SearchField(born, QStringLiteral("born"));
  import.SearchField(rating, QStringLiteral("rating"));
  EXPECT_EQ(import.CellAsDateTime(born, 1), 45778.0);
  EXPECT_EQ(import.CellAsDateTime(born, 2), 0.0);  // a date typed as text is no date
  EXPECT_EQ(import.CellAsFloat(rating, 1), 12.5);  // the comma is this locale's separator
  EXPECT_EQ(import.CellAsInteger(rating, 1), 0);
  EXPECT_EQ(import.CellAsInteger(rating, 2), 16);
}

TEST_F(ExcelImport, AnUnreadableFileSaysSoAndKeepsTheEarlierSheet) {
  TExcelImport import = Import();
  ASSERT_TRUE(import.OpenFile(Write({{"S", {{"Name"}, {"Smith"}}}})));
  const TXLSWorksheet* before = import.Sheet();
  const QString broken = FDir.filePath(QStringLiteral("broken.xlsx"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("PK\x03\x04 not really a zip");
  file.close();
  EXPECT_FALSE(import.OpenFile(broken));
  EXPECT_FALSE(import.OpenFile(FDir.filePath(QStringLiteral("missing.xlsx"))));
  ASSERT_EQ(FUI.Messages.size(), 2);
  // The reason names the workbook.
  EXPECT_EQ(FUI.Messages[0],
            QStringLiteral(
                "Error: This file cannot be read.\nbroken.xlsx: The file is no .xls or .xlsx workbook."));
  EXPECT_TRUE(FUI.Messages[1].startsWith(
      QStringLiteral("Error: This file cannot be read.\nmissing.xlsx: The file cannot be opened: ")));
  EXPECT_EQ(import.Sheet(), before);
  EXPECT_EQ(import.ColByName(QStringLiteral("name")), 0);
  EXPECT_EQ(import.CellAsString(import.Sheet(), 0, 1), QStringLiteral("Smith"));
}
}  // namespace
