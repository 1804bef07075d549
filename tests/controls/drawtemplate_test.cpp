#include "controls/drawdesigner.h"
#include "foundation/streamerror.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

QString Lines(const TDrawDesigner& d) {
  QString text;
  int32_t c = 0;
  for (const auto& column : d.Columns) {
    text += QStringLiteral("%1(%2):").arg(c++).arg(column->Width);
    for (const auto& line : column->DrawLines)
      text += QStringLiteral(" %1@%2%3%4")
                  .arg(line->Planning)
                  .arg(line->Row)
                  .arg(line->FrameRight ? QStringLiteral("r") : QString())
                  .arg(line->CaptionLeft.isEmpty() ? QString()
                                                   : QLatin1Char('[') + line->CaptionLeft + QLatin1Char(']'));
    text += u'\n';
  }
  return text;
}

TEST(RenderFromStrings, ReadsEntryAndColwidthRecords) {
  struct TCase {
    const char* Name;
    QStringList Template;
    QString Layout;
  } cases[] = {
      {"empty template", {}, ""},
      {"heading only", {"Entry;3001;0;0;0;0;0;2;;"}, ""},
      {"column 3 in an empty layout",
       {"h", "Entry;3001;0;0;0;0;3;5;;"},
       "0(160):\n1(160):\n2(160):\n3(160): 3001@5r\n"},
      {"kinds ignore case; other kinds are skipped",
       {"h", "entry;4001;0;0;0;0;0;2;;", "ENTRY;4002;0;0;0;0;0;4;;", "Comment;4003;x",
        "Match;4004;0;0;0;0;0;6;;"},
       "0(160): 4001@2r 4002@4\n"},
      {"quoted fields hold separators and quotes",
       {"h", "\"Entry\";2001;0;0;0;0;0;9;;\"Pos; \"\"A\"\"\""},
       "0(160): 2001@9r[Pos; \"A\"]\n"},
      {"blanks belong to the field", {"h", "Entry ;2001;0;0;0;0;0;9;;", " Entry;2002;0;0;0;0;0;9;;"}, ""},
      {"empty and malformed numbers count as 0", {"h", "Entry;x;0;0;0;0;;7a;;"}, "0(160): 0@0\n"},
      {"only Colwidth changes the width",
       {"h", "Entry;1001;0;0;0;0;1;3;;", "Colwidth;;;;;;1;;;;95", "Colwidth;0;;;;;0;;;;"},
       "0(0):\n1(95): 1001@3r\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawDesigner d;
    d.RenderFromStrings(c.Template);
    EXPECT_EQ(Lines(d), c.Layout);
    for (const auto& column : d.Columns)
      for (const auto& line : column->DrawLines) {
        EXPECT_EQ(line->BracketID, 0);
        EXPECT_FALSE(line->ShowScore || line->ShowSource || line->FrameLeft);
        EXPECT_TRUE(line->CaptionRight.isEmpty());
      }
  }
}

TEST(RenderFromStrings, BadRecordsStopWithTheLinesBeforeThemKept) {
  struct TCase {
    const char* Name;
    QString Bad;
  } cases[] = {
      {"short Entry", "Entry;3002;0;0;0;0;0;4;"},
      {"short Colwidth", "Colwidth;;;;;;0;;;"},
      {"Colwidth of a column not yet made", "Colwidth;;;;;;2;;;;80"},
      {"negative column", "Entry;3002;0;0;0;0;-1;4;;"},
      {"column without end", "Entry;3002;0;0;0;0;2147483647;4;;"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawDesigner d;
    try {
      d.RenderFromStrings({"h", "Entry;3001;0;0;0;0;0;2;;", c.Bad, "Entry;3003;0;0;0;0;0;6;;"});
      ADD_FAILURE() << "no error";
    } catch (const EDrawLayoutError& e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("Line 3"))) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().contains(c.Bad)) << e.Message().toStdString();
    }
    EXPECT_EQ(Lines(d), QStringLiteral("0(160): 3001@2r\n"));
  }
}

TEST(RenderFromStrings, FromAFile) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("ProgressiveKnockout8.csv"));
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Kind;Planning\r\nEntry;2001;0;0;0;0;0;3;;\r\n");
  file.close();
  TDrawDesigner d;
  d.RenderFromFile(name);
  EXPECT_EQ(Lines(d), QStringLiteral("0(160): 2001@3r\n"));
  EXPECT_THROW(d.RenderFromFile(dir.filePath(QStringLiteral("missing.csv"))), EFOpenError);
}

std::vector<int32_t> PrintRows(const TDrawDesigner& d, int32_t column) {
  std::vector<int32_t> rows;
  for (const auto& line : d.Columns.GetItem(column - 1)->DrawLines)
    rows.push_back(line->PrintRow);
  return rows;
}

TEST(CalculatePrintRows, RespacesEachBracketCompactly) {
  // A first-match consolation laid out with rows four apart prints them two apart.
  TDrawDesigner d;
  d.DrawBracket(100000, false, 8, 0, btFirstMatch, true, 1, false, true, 0, QString());
  d.X1 = 1;
  d.X2 = 5;
  d.CalculatePrintRows();
  EXPECT_EQ(PrintRows(d, 1), (std::vector<int32_t>{2, 4, 6, 8, 10, 12, 14, 16}));
  EXPECT_EQ(PrintRows(d, 2), (std::vector<int32_t>{3, 5, 7, 9, 11, 13, 15, 17}));
  EXPECT_EQ(PrintRows(d, 3), (std::vector<int32_t>{4, 8, 12, 16}));
  EXPECT_EQ(PrintRows(d, 5), (std::vector<int32_t>{10}));
}

TEST(CalculatePrintRows, SectionOfLaterRoundsStartsAtRowTwo) {
  TDrawDesigner d;
  d.DrawBracket(0, false, 64, 0, btStandard, true, 1, false, false, 0, QString());
  d.DrawBracket(2, false, 2, 1, btStandard, true, 1, false, false, 0, QString());
  for (const auto& line : d.Columns.GetItem(0)->DrawLines)
    line->PrintRow = -1;
  d.X1 = 4;
  d.X2 = 6;  // columns 4 to 7 get print rows
  d.CalculatePrintRows();
  EXPECT_EQ(PrintRows(d, 4), (std::vector<int32_t>{2, 4, 6, 8, 10, 12, 14, 16}));
  EXPECT_EQ(PrintRows(d, 5), (std::vector<int32_t>{3, 7, 11, 15}));
  EXPECT_EQ(PrintRows(d, 6), (std::vector<int32_t>{5, 13, 18, 20}));  // the 3-4 bracket below
  EXPECT_EQ(PrintRows(d, 7), (std::vector<int32_t>{9, 19}));
  EXPECT_EQ(PrintRows(d, 1).front(), -1);  // outside the section: untouched
  EXPECT_EQ(PrintRows(d, 3).front(), 0);
}

TEST(CalculatePrintRows, KeepsScreenRowsForInterleavedBrackets) {
  for (int32_t drawType : {14, 18}) {
    TDrawDesigner d;
    d.SetDrawType(drawType);
    d.DrawBracket(100000, false, 8, 0, btFirstMatch, true, 1, false, true, 2, QString());
    d.X1 = 1;
    d.X2 = 5;
    d.CalculatePrintRows();
    EXPECT_EQ(PrintRows(d, 1).at(1), 6) << drawType;
    EXPECT_EQ(PrintRows(d, 3).at(0), d.Columns.GetItem(2)->DrawLines.GetItem(0)->Row) << drawType;
  }
}

// One column holding lines at the given print rows.
void FillColumn(TDrawDesigner& d, int32_t column, std::initializer_list<int32_t> printRows) {
  d.SetMinColumns(column);
  for (int32_t row : printRows)
    d.Columns.GetItem(column - 1)->DrawLines.Add()->PrintRow = row;
}

TEST(SectionPercentage, SpreadsPrintRowsBetweenMargins) {
  struct TCase {
    const char* Name;
    int32_t Q1, Q2;
    std::initializer_list<int32_t> Column1, Column2;
    int32_t X1, X2, Col, Line;
    double Expected;
  } cases[] = {
      {"line -1", 1, 1, {2, 4}, {}, 1, 1, 0, -1, 0.0},
      {"first of four lines", 1, 1, {2, 4, 6, 8}, {}, 1, 1, 0, 0, 0.1 + 0.8 * 2 / 9},
      {"last of four lines", 1, 1, {2, 4, 6, 8}, {}, 1, 1, 0, 3, 0.1 + 0.8 * 8 / 9},
      {"a line past the column reads row 0", 1, 1, {2, 4, 6, 8}, {}, 1, 1, 0, 4, 0.1},
      {"a column after the section", 1, 1, {2, 4, 6, 8}, {3, 7}, 1, 1, 1, 1, 0.1 + 0.8 * 7 / 9},
      {"the fullest column sets the margin", 1, 1, {2, 4, 6, 8}, {3, 7}, 1, 2, 1, 0, 0.1 + 0.8 * 3 / 9},
      {"second half of each column", 2, 2, {2, 4, 6, 8}, {}, 1, 1, 0, 2, 1.0 / 6 + (2.0 / 3) * 2 / 5},
      {"empty section", 1, 1, {}, {}, 1, 1, 0, 0, 0.5},
      {"rows beyond 1000", 1, 1, {1002, 1004}, {}, 1, 1, 0, 0, 1.0 / 6 + (2.0 / 3) * 2 / 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDrawDesigner d;
    FillColumn(d, 1, c.Column1);
    FillColumn(d, 2, c.Column2);
    d.Q1 = c.Q1;
    d.Q2 = c.Q2;
    d.X1 = c.X1;
    d.X2 = c.X2;
    EXPECT_NEAR(d.SectionPercentage(c.Col, c.Line), c.Expected, 1e-12);
  }
}

TEST(SectionPercentage, Failures) {
  TDrawDesigner d;
  FillColumn(d, 1, {2, 4});
  d.X1 = d.X2 = 1;
  EXPECT_THROW(d.SectionPercentage(1, 0), ERangeError);
  EXPECT_EQ(d.SectionPercentage(1, -1), 0.0);
  d.Q2 = 0;
  EXPECT_THROW(d.SectionPercentage(0, 0), EDrawLayoutError);
}

}  // namespace
