#include "foundation/workbookwriter.h"
#include "foundation/exceptions.h"
#include "foundation/xlsworkbook.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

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
      // emoji at the 31st place goes whole
      {"Girls Under Fourteen Finals Da\xF0\x9F\x8E\xBE", {}, "Girls Under Fourteen Finals Da"},
      // emoji ending at the 31st place stays
      {"Girls Under Fourteen Finals D\xF0\x9F\x8E\xBE", {}, "Girls Under Fourteen Finals D\xF0\x9F\x8E\xBE"},
      // accent past the 31st place goes with its letter
      {"Girls Under Fourteen Finals Dae\xCC\x81", {}, "Girls Under Fourteen Finals Da"},
      // the cut leaves a blank and an apostrophe at the end
      {"Girls Under Fourteen Finals D 'bc", {}, "Girls Under Fourteen Finals D"},
      // the suffix's cut falls inside an emoji
      {"Girls Under Fourteen Final\xF0\x9F\x8E\xBE\xF0\x9F\x8E\xBE",
       {"Girls Under Fourteen Final\xF0\x9F\x8E\xBE\xF0\x9F\x8E\xBE"},
       "Girls Under Fourteen Final (2)"},
      {"History", {}, "History (2)"},
      {"HISTORY", {"History (2)"}, "HISTORY (3)"},
      {" 'History' ", {}, "History (2)"},
      {"Histories", {}, "Histories"},
      {"'''' ''", {}, "Sheet"},
      {"Line\rbreak\n\ttab", {}, "Linebreaktab"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TWorkbookWriter::SheetName(QString::fromUtf8(c.Wanted), c.Taken), QString::fromUtf8(c.Name))
        << c.Wanted;
}

// Each text written into its own row of a new workbook, and what the program's own reader
// gets back.
struct TReadBack {
  std::vector<bool> Cut;  // what WriteText answered
  std::vector<TCellKind> Kinds;
  QStringList Texts;
};

TReadBack WriteAndRead(const QStringList& texts) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("texts.xlsx"));
  TReadBack result;
  {
    TWorkbookWriter writer(file);
    TWorkbookSheet& sheet = writer.AddSheet(QStringLiteral("Texts"));
    for (qsizetype row = 0; row < texts.size(); ++row)
      result.Cut.push_back(sheet.WriteText(int32_t(row), 0, texts[row]));
    writer.Save();
  }
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  for (qsizetype row = 0; row < texts.size(); ++row) {
    result.Kinds.push_back(book.Sheet(0)->Cell(0, int32_t(row)).Kind);
    result.Texts << book.Sheet(0)->CellAsString(0, int32_t(row));
  }
  return result;
}

// Texts that look like numbers, formulas or escapes, as the program's own reader gets them
// back.
TEST(WorkbookWriter, TextsReadBackAsTyped) {
  const struct {
    const char* Name;
    QString Text;
    QString Read;  // null: as written
  } cases[] = {
      {"decimal with a trailing zero", QStringLiteral("4.20"), {}},
      {"negative zero", QStringLiteral("-0"), {}},
      {"leading zeros", QStringLiteral("007"), {}},
      {"exponent", QStringLiteral("1e5"), {}},
      {"formula", QStringLiteral("=1+1"), {}},
      {"boolean", QStringLiteral("TRUE"), {}},
      {"date", QStringLiteral("2025-06-01"), {}},
      {"escape form", QStringLiteral("_x0041_"), {}},
      {"escape form with a capital X", QStringLiteral("_X0041_"), {}},
      {"the underscore's own escape", QStringLiteral("_x005F_"), {}},
      {"escape form twice in a row", QStringLiteral("_x0041__x0042_"), {}},
      {"escape form inside text", QStringLiteral("a_x0041_b"), {}},
      {"escape form after a near miss", QStringLiteral("_x00_x0041_"), {}},
      {"what a lax decoder takes for hex", QStringLiteral("_x0x41_ _x 41 _ _x+041_"), {}},
      {"unfinished escape forms", QStringLiteral("_x _x0041 x0041_ _"), {}},
      {"blanks around", QStringLiteral("  padded  "), {}},
      {"line breaks and tab", QStringLiteral("a\tb\nc\r\nd"), {}},
      {"emoji and accents", QString::fromUtf8("Re\xCC\x81ne\xCC\x81 \xF0\x9F\x8E\xBE"), {}},
      {"control character dropped", QStringLiteral("a\x01") + QStringLiteral("b"), QStringLiteral("ab")},
      {"units XML cannot hold", QStringLiteral("a") + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("b"),
       QStringLiteral("a") + QChar(0xFFFD) + QChar(0xFFFD) + QStringLiteral("b")},
  };
  QStringList texts;
  for (const auto& c : cases)
    texts << c.Text;
  const TReadBack read = WriteAndRead(texts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_FALSE(read.Cut[i]) << c.Name;
    EXPECT_EQ(read.Kinds[i], TCellKind::Text) << c.Name;
    EXPECT_EQ(read.Texts[qsizetype(i)], c.Read.isNull() ? c.Text : c.Read) << c.Name;
  }
}

// Escape forms and their pieces in every order: each text reads back as typed.
TEST(WorkbookWriter, EscapeLikeTextsReadBackAsTyped) {
  std::mt19937 random(52);
  const QStringList pieces = {QStringLiteral("_"),       QStringLiteral("x"),       QStringLiteral("X"),
                              QStringLiteral("_x"),      QStringLiteral("0041"),    QStringLiteral("005F"),
                              QStringLiteral("_x0041_"), QStringLiteral("_x005F_"), QStringLiteral("_X004a_"),
                              QStringLiteral(" ")};
  QStringList texts;
  for (int i = 0; i < 400; ++i) {
    QString text = QStringLiteral("|");  // never empty, never blank
    for (int n = 1 + int(random() % 6); n > 0; --n)
      text += pieces[qsizetype(random() % pieces.size())];
    texts << text;
  }
  EXPECT_EQ(WriteAndRead(texts).Texts, texts);
}

// A text longer than a cell holds is cut at a whole character, never refused.
TEST(WorkbookWriter, LongTextsAreCutToTheCell) {
  const qsizetype max = TWorkbookSheet::MaxCellText;
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xBE");
  QString escapes;
  while (escapes.size() < 40000)
    escapes += QStringLiteral("_x0041_ ");
  const struct {
    const char* Name;
    QString Text;
    QString Read;  // null: the text itself
    bool Cut;
  } cases[] = {
      {"exactly the most a cell holds", QString(max, u'a'), {}, false},
      {"one more", QString(max + 1, u'a'), QString(max, u'a'), true},
      {"far more", QString(100000, u'a'), QString(max, u'a'), true},
      {"emoji across the limit goes whole", QString(max - 1, u'a') + emoji, QString(max - 1, u'a'), true},
      {"accent across the limit goes with its letter", QString(max - 1, u'a') + QStringLiteral("e\u0301"),
       QString(max - 1, u'a'), true},
      {"dropped control characters do not count", QString(max, u'a') + QStringLiteral("\x01\x02"),
       QString(max, u'a'), false},
  };
  QStringList texts;
  for (const auto& c : cases)
    texts << c.Text;
  texts << escapes;
  const TReadBack read = WriteAndRead(texts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(read.Cut[i], c.Cut) << c.Name;
    EXPECT_EQ(read.Texts[qsizetype(i)], c.Read.isNull() ? c.Text : c.Read) << c.Name;
  }
  // Each "_x0041_ " takes 14 places of the cell escaped: the text is cut as far as they go,
  // and what is left reads back as typed.
  EXPECT_TRUE(read.Cut.back());
  EXPECT_TRUE(escapes.startsWith(read.Texts.last()));
  EXPECT_EQ(read.Texts.last().size(), max / 14 * 8 + 1) << "the last underscore fits, its escape does not";
}

// Every name, however hostile, gives a sheet, and the workbook saves.
TEST(WorkbookWriter, HostileSheetNamesNeverFailASave) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xBE");
  const QStringList wanted = {QString(30, u'a') + emoji,
                              QStringLiteral("History"),
                              QStringLiteral("history"),
                              QStringLiteral("'''"),
                              QString(29, u'b') + QStringLiteral(" '") + emoji,
                              QStringLiteral("[]:*?/\\"),
                              QStringLiteral("a") + QChar(0xFFFF) + QChar(0xDC00) + QStringLiteral("\r\n"),
                              QString(30, u'a') + emoji,
                              QString(40, QChar(0x00E9))};
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("names.xlsx"));
  {
    TWorkbookWriter writer(file);
    for (const QString& name : wanted)
      writer.AddSheet(name);
    writer.Save();
  }
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  QStringList names;
  for (int32_t i = 0; i < book.Count(); ++i)
    names << book.Sheet(i)->Name();
  const QStringList expected = {QString(30, u'a'),
                                QStringLiteral("History (2)"),
                                QStringLiteral("history (3)"),
                                QStringLiteral("Sheet"),
                                QString(29, u'b'),
                                QStringLiteral("Sheet (2)"),
                                QStringLiteral("a") + QChar(0xFFFD) + QChar(0xFFFD),
                                QString(27, u'a') + QStringLiteral(" (2)"),
                                QString(31, QChar(0x00E9))};
  EXPECT_EQ(names, expected);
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
    EXPECT_THROW(sheet.WriteText(1048576, 0, QStringLiteral("below the last row")), Exception);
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
