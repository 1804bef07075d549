#include "reports/engine/tournamentlogexport.h"
#include "foundation/displayformat.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "storage/dm.h"
#include "tests/support/fakes.h"
#include "zipmember.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <memory>

namespace {
// The text cells of the first sheet by row and column (from 0), and the style of each cell.
struct TSheet {
  std::map<int, std::map<int, QString>> Cells;
  std::map<int, std::map<int, int>> Styles;
  int Rows() const { return Cells.empty() ? 0 : Cells.rbegin()->first + 1; }
  QString At(int row, int column) const {
    auto r = Cells.find(row);
    if (r == Cells.end())
      return {};
    auto c = r->second.find(column);
    return c == r->second.end() ? QString() : c->second;
  }
};

// A cell text as stored: control characters are written as _xHHHH_.
QString Unescape(QString text) {
  static const QRegularExpression escaped(QStringLiteral("_x([0-9A-F]{4})_"));
  QRegularExpressionMatch match;
  qsizetype from = 0;
  while ((match = escaped.match(text, from)).hasMatch()) {
    const QChar c(static_cast<char16_t>(match.captured(1).toUShort(nullptr, 16)));
    text.replace(match.capturedStart(), match.capturedLength(), c);
    from = match.capturedStart() + 1;
  }
  return text;
}

TSheet ReadSheet(const QString& file) {
  QStringList shared;
  QXmlStreamReader strings(ZipMember(file, "xl/sharedStrings.xml"));
  while (!strings.atEnd()) {
    strings.readNext();
    if (strings.isStartElement() && strings.name() == u"si")
      shared << QString();
    if (strings.isStartElement() && strings.name() == u"t")
      shared.last() += Unescape(strings.readElementText());
  }
  TSheet sheet;
  QXmlStreamReader xml(ZipMember(file, "xl/worksheets/sheet1.xml"));
  int row = 0, column = 0;
  QString type;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"c") {
      const QString ref = xml.attributes().value("r").toString();
      column = ref[0].unicode() - 'A';
      row = ref.mid(1).toInt() - 1;
      type = xml.attributes().value("t").toString();
      sheet.Styles[row][column] = xml.attributes().value("s").toInt();
    }
    if (xml.isStartElement() && xml.name() == u"v") {
      const QString v = xml.readElementText();
      sheet.Cells[row][column] = type == "s" ? shared.value(v.toInt()) : v;
    }
  }
  return sheet;
}

class TournamentLogExport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FContext->Clock = &FClock;
    const QString fileName = FDir.filePath(QStringLiteral("log.jx"));
    TDM::CreateFile(fileName);
    FDM = std::make_unique<TDM>();
    FDM->Open(fileName);
    FDM->ConnectDB(FTournament);
  }
  // One record written the way the program writes them: lines, then the save.
  void Log(double when, int32_t category, int32_t action, const QStringList& lines, int32_t data = 0) {
    FClock.Set(when);
    for (const QString& line : lines)
      FTournament.TournamentLog().Add(line);
    SaveTournamentLog(FTournament, category, action, data);
  }
  QString Export() {
    const QString file = FDir.filePath(QStringLiteral("log.xlsx"));
    ExportTournamentLogToExcel(file, *FDM);
    return file;
  }

  TScopedProgramContext FContext;
  TFakeClock FClock;
  QTemporaryDir FDir;
  std::unique_ptr<TDM> FDM;
  TTournament FTournament;
};

TEST_F(TournamentLogExport, RecordsNewestFirstWithoutTheEntityId) {
  Log(45000.25, lcFile, laOpenFile, {});
  Log(45002.5, lcUpload, laUploadMatch, {QStringLiteral("Match 17")}, 17);
  Log(45001.75, lcDraw, laMakeDraw, {QStringLiteral("Draw Made"), QStringLiteral("Event:MS")}, 812);
  const TSheet sheet = ReadSheet(Export());
  ASSERT_EQ(sheet.Rows(), 4);
  EXPECT_EQ(sheet.At(0, 0), QStringLiteral("Date-Time"));
  EXPECT_EQ(sheet.At(0, 1), QStringLiteral("Category"));
  EXPECT_EQ(sheet.At(0, 2), QStringLiteral("Action"));
  EXPECT_EQ(sheet.At(0, 3), QStringLiteral("Details"));
  const struct {
    double When;
    const char *Category, *Action, *Details;
  } rows[] = {{45002.5, "Upload", "", "Match 17"},
              {45001.75, "Draw", "Make Draw", "Draw Made\r\nEvent:MS"},
              {45000.25, "File", "Open File", ""}};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(sheet.At(r + 1, 0), FormatDateTimeDisplay(rows[r].When)) << r;
    EXPECT_EQ(sheet.At(r + 1, 1), QString::fromUtf8(rows[r].Category)) << r;
    EXPECT_EQ(sheet.At(r + 1, 2), QString::fromUtf8(rows[r].Action)) << r;
    EXPECT_EQ(sheet.At(r + 1, 3), QString::fromUtf8(rows[r].Details)) << r;
    EXPECT_EQ(sheet.At(r + 1, 4), QString()) << r;
  }
}

TEST_F(TournamentLogExport, HeaderIsBoldOverAThinLineAndAloneForAnEmptyLog) {
  const QString file = Export();
  const TSheet sheet = ReadSheet(file);
  EXPECT_EQ(sheet.Rows(), 1);
  EXPECT_EQ(sheet.At(0, 3), QStringLiteral("Details"));
  EXPECT_NE(sheet.Styles.at(0).at(0), 0);
  const QByteArray styles = ZipMember(file, "xl/styles.xml");
  EXPECT_TRUE(styles.contains("<b/>"));
  EXPECT_TRUE(styles.contains("<bottom style=\"thin\">"));
  const QByteArray workbook = ZipMember(file, "xl/workbook.xml");
  EXPECT_TRUE(workbook.contains("name=\"Log\""));
  EXPECT_EQ(workbook.count("<sheet "), 1);
}

TEST_F(TournamentLogExport, AnOverlongDescriptionIsCutToTheCell) {
  // The oldest entry comes last; its text is cut to what a cell holds, not refused.
  Log(45000, lcDraw, laMakeDraw, {QString(40000, QLatin1Char('x'))});
  Log(45001, lcFile, laCloseFile, {QStringLiteral("closed")});
  const QString file = FDir.filePath(QStringLiteral("log.xlsx"));
  ExportTournamentLogToExcel(file, *FDM);
  const TSheet sheet = ReadSheet(file);
  EXPECT_EQ(sheet.At(1, 3), QStringLiteral("closed"));
  EXPECT_EQ(sheet.At(2, 3), QString(32767, QLatin1Char('x')));
}
}  // namespace
