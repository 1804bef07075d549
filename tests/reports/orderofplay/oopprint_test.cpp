#include "controls/korvelorderofplay.h"
#include "foundation/datetime.h"
#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportcanvas.h"
#include "model/information/tournamentinformation.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "reports/orderofplay/oopsection.h"
#include "reports/orderofplay/qroop.h"
#include "reports/orderofplay/qroopmatchlist.h"
#include "reports/engine/report.h"
#include "reports/engine/tableworkbook.h"
#include "controls/korveltablecell.h"
#include "foundation/workbookwriter.h"
#include "foundation/xlsworkbook.h"
#include "foundation/xlsworksheet.h"
#include "tests/model/venue/orderofplayfixture.h"
#include "tests/reports/engine/pageprobe.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <set>

namespace {
struct TBounds {
  int x1, x2, y1, y2;
  bool operator==(const TBounds&) const = default;
};

std::vector<TBounds> Bounds(const TOOPSectionList& list) {
  std::vector<TBounds> result;
  for (int i = 0; i < list.Count(); ++i) {
    const TOOPSection& s = list.GetOOPSection(i);
    result.push_back({s.X1, s.X2, s.Y1, s.Y2});
  }
  return result;
}

QString PageText(const TDisplayPage& page) {
  return page.Texts().join(u'|');
}
}  // namespace

TEST(OOPSections, CutIntoBalancedBlocksRoundBandByRoundBand) {
  struct Case {
    int courts, rounds, maxCourts, maxRounds;
    std::vector<TBounds> expected;
  } cases[] = {
      {12, 10, 4, 6, {{1, 4, 1, 5}, {5, 8, 1, 5}, {9, 12, 1, 5}, {1, 4, 6, 10}, {5, 8, 6, 10}, {9, 12, 6, 10}}},
      // Balanced: 5 courts at 4 a page are two pages of 3, the last reaching past the grid.
      {5, 6, 4, 6, {{1, 3, 1, 6}, {4, 6, 1, 6}}},
      {4, 6, 4, 6, {{1, 4, 1, 6}}},
      {1, 7, 4, 6, {{1, 1, 1, 4}, {1, 1, 5, 8}}},
      {0, 6, 4, 6, {}},
      {3, 0, 4, 6, {}},
      {3, 2, 0, 0, {{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 3, 1, 1}, {1, 1, 2, 2}, {2, 2, 2, 2}, {3, 3, 2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.courts << "x" << c.rounds);
    EXPECT_EQ(Bounds(CutOOPSections(c.courts, c.rounds, c.maxCourts, c.maxRounds)), c.expected);
  }
}

namespace {
// The two-court order of play with a first-round match on the centre court, printed one
// section at a time on the recording canvas.
class OOPPrintables : public ::testing::Test {
 protected:
  OOPPrintables() : View(*F.t) {
    View.SetOrderOfPlay(F.oop);
    F.oop->PrintCourts().Add(F.centre);
    F.oop->PrintCourts().Add(F.court2);
    F.Cell(F.centre, 1, F.At(2001));
  }

  TDisplayPage PrintSection(int x1, int x2, int y1, int y2, int width = 1846, int height = 2000) {
    TOOPSection s;
    s.X1 = x1;
    s.X2 = x2;
    s.Y1 = y1;
    s.Y2 = y2;
    s.KorvelOrderOfPlay = &View;
    TQROOPSection printable;
    printable.OOPSection = &s;
    printable.Width = width;
    printable.Height = height;
    TDisplayPage page;
    TReport report;
    report.Canvas().SetPage(&page);
    printable.Print(report, kLeft, kTop);
    return page;
  }

  TDisplayPage PrintFooter(const TOrderOfPlay* oop, TDateTime released) {
    TQROOPFooter footer;
    footer.OOP = oop;
    footer.Released = released;
    footer.Width = 1846;
    footer.Height = 172;
    TDisplayPage page;
    TReport report;
    report.Canvas().SetPage(&page);
    footer.Print(report, kLeft, kTop);
    return page;
  }

  static constexpr int kLeft = 127, kTop = 400;
  TOrderOfPlayFixture F;
  TKorvelOrderOfPlay View;
};
}  // namespace

TEST_F(OOPPrintables, CourtsPastTheListShowEmptyHeadersAndCells) {
  const TDisplayPage page = PrintSection(1, 3, 1, 2);
  const TPageProbe probe(page, {kLeft, kTop});
  // (1846 - 150) / 3 = 565.33 a column; rows would be 970 high and are cut to the column width.
  EXPECT_TRUE(probe.HasRect(0, 0, 1846, 2000, 4)) << "the outer frame";
  EXPECT_TRUE(probe.HasRect(150, 0, 715, 60, 1)) << "Centre's header";
  EXPECT_TRUE(probe.HasRect(1281, 0, 1846, 60, 1)) << "the empty header past the list";
  EXPECT_EQ(probe.CountTexts(QStringLiteral("Centre")), 1);
  EXPECT_EQ(probe.CountTexts(QStringLiteral("Court 2")), 1);
  EXPECT_TRUE(probe.HasRect(1281, 60, 1846, 625, 1)) << "an empty cell past the list";
  EXPECT_TRUE(probe.HasRect(0, 625, 150, 1191, 1)) << "round 2's box ends one column width lower";
  EXPECT_NE(probe.Text(QStringLiteral("1")), nullptr);
  EXPECT_NE(probe.Text(QStringLiteral("2")), nullptr);
  const QString texts = PageText(page);
  EXPECT_TRUE(texts.contains(QStringLiteral("Berg"))) << texts.toStdString();
}

TEST_F(OOPPrintables, RoundsPastTheLastShareTheHeightAndAreNumbered) {
  F.oop->NumRounds = 2;
  const TDisplayPage page = PrintSection(1, 2, 1, 8, 1846, 1660);
  const TPageProbe probe(page, {kLeft, kTop});
  // (1660 - 60) / 8 = 200 a row, below the column width of 848.
  for (int r = 1; r <= 8; ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(probe.HasRect(0, 60 + (r - 1) * 200, 150, 60 + r * 200, 1));
    EXPECT_NE(probe.Text(QString::number(r)), nullptr);
  }
  EXPECT_TRUE(probe.HasRect(998, 1460, 1846, 1660, 1)) << "the last cell is an empty frame";
}

TEST_F(OOPPrintables, CellTextsShrinkAndKeepAmpersands) {
  F.centre->Name = QStringLiteral("Court A & B of the very long stadium name that does not fit");
  const TDisplayPage page = PrintSection(1, 2, 1, 1, 600, 2000);
  bool found = false;
  for (const TDisplayItem& item : page.Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue == F.centre->Name) {
      found = true;
      EXPECT_EQ(item.Font.Size, 4) << "shrunk to the floor and then clipped";
      EXPECT_TRUE(item.Flags & dtNoPrefix);
      EXPECT_FALSE(item.Flags & dtNoClip);
    }
  EXPECT_TRUE(found);
  // A very low cell: each line is fitted to 5 pt at least.
  const TDisplayPage low = PrintSection(1, 2, 1, 1, 1846, 100);
  for (const TDisplayItem& item : low.Items) {
    if (item.Kind == TDisplayItem::Text && item.TextValue.contains(QStringLiteral("Berg"))) {
      EXPECT_GE(item.Font.Size, 4);
    }
  }
}

// Rows share the section's height as real numbers: (2025 - 60) / 6 = 327.5 gives rows of 327
// and 328, whose eighths (40 and 41) fit different sizes. The page must still print its cells
// in one size, the one that fits the lower rows.
TEST_F(OOPPrintables, RowsOfOnePageShareOneCellFontSize) {
  F.oop->NumRounds = 6;
  for (int32_t row = 1; row <= 6; ++row) {
    if (row > 1)
      F.Cell(F.centre, row, F.At(2001));
    F.Cell(F.court2, row, F.At(2001));
  }
  const TDisplayPage page = PrintSection(1, 2, 1, 6, 1846, 2025);
  std::set<int> sizes;
  int names = 0;
  for (const TDisplayItem& item : page.Items)
    if (item.Kind == TDisplayItem::Text &&
        (item.TextValue.contains(QStringLiteral("Berg")) || item.TextValue.contains(QStringLiteral("Dunn")))) {
      sizes.insert(item.Font.Size);
      ++names;
    }
  ASSERT_EQ(names, 24) << "both names in every cell";
  ASSERT_EQ(sizes.size(), 1u) << "sizes from " << *sizes.begin() << " to " << *sizes.rbegin();
  TReport report;
  TReportCanvas& c = report.Canvas();
  c.Font.Size = *sizes.begin();
  EXPECT_LE(c.TextHeight(QStringLiteral("0")), 327 / 8) << "fits the lower rows";
  EXPECT_EQ(GridCellFontSize(c, 327), *sizes.begin());
}

TEST_F(OOPPrintables, FooterBoxesAndReleaseStamp) {
  F.oop->Text1 = QStringLiteral("Text one");
  F.oop->Text2 = QStringLiteral("Text two");
  F.oop->Text3 = QStringLiteral("Text three");
  F.t->TournamentInformation = F.t->TournamentInformations().Add();
  F.t->TournamentInformation->Director = QStringLiteral("Dana Director");
  F.t->TournamentInformation->Referee = QStringLiteral("Rick Referee");
  F.t->TournamentInformation->RefereeTitle = QStringLiteral("Referee");
  struct Case {
    TDateTime released;
    const char* stamp;  // empty: no stamp
  } cases[] = {
      {0, ""},
      {EncodeDate(2025, 6, 3), "\n 03 JUN 2025 "},
      {EncodeDate(2025, 6, 3) + EncodeTime(9, 30, 0, 0), "\n 03 JUN 2025 09:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    EXPECT_EQ(TQROOPFooter::ReleasedText(c.released).left(13), QString::fromUtf8(c.stamp).left(13));
    const TDisplayPage page = PrintFooter(F.oop, c.released);
    const TPageProbe probe(page, {kLeft, kTop});
    EXPECT_TRUE(probe.HasRect(0, 0, 1846, 172, 4));
    EXPECT_TRUE(probe.HasRect(1846 - 900, 40, 1846 - 600, 172, 1)) << "box B of row 2";
    EXPECT_NE(probe.Text(QStringLiteral(" Text one")), nullptr);
    EXPECT_NE(probe.Text(QStringLiteral(" Text two\n Text three")), nullptr);
    EXPECT_NE(probe.Text(QStringLiteral("\n Dana Director")), nullptr);
    EXPECT_NE(probe.Text(QStringLiteral("\n Rick Referee")), nullptr);
    EXPECT_EQ(probe.Text(QStringLiteral(" Referee")) != nullptr, true);
    const bool stamped = PageText(page).contains(QStringLiteral("JUN 2025"));
    EXPECT_EQ(stamped, c.released != 0);
  }
  // Without an order of play both A boxes stay empty, the others print.
  const TDisplayPage bare = PrintFooter(nullptr, 0);
  const TPageProbe probe(bare, {kLeft, kTop});
  EXPECT_EQ(probe.Text(QStringLiteral(" Text one")), nullptr);
  EXPECT_NE(probe.Text(QStringLiteral(" Order of Play released")), nullptr);
  EXPECT_NE(probe.Text(QStringLiteral(" Tournament Director")), nullptr);
  EXPECT_EQ(probe.Count(TDisplayItem::Rectangle), 9);
}

namespace {
// An order of play of n courts and r rounds on the fixture's day.
struct TGridFixture {
  explicit TGridFixture(int courts, int rounds) : View(*F.t) {
    oop = F.AddOrderOfPlay(F.day);
    oop->Courts().Clear();
    for (int i = 0; i < courts; ++i) {
      TCourt* court = F.b->Court();
      court->Name = QStringLiteral("C%1").arg(i + 1);
      court->SetID(100 + i);
      oop->Courts().Add(court);
      oop->PrintCourts().Add(court);
    }
    oop->NumRounds = rounds;
    View.SetOrderOfPlay(oop);
  }
  TOrderOfPlayFixture F;
  TKorvelOrderOfPlay View;
  TOrderOfPlay* oop = nullptr;
};
}  // namespace

TEST(OOPGridReport, OnePagePerSectionNumberedInTheTitle) {
  struct Case {
    int courts, rounds, maxCourts, maxRounds, pages;
  } cases[] = {{12, 10, 4, 6, 6}, {5, 6, 4, 6, 2}, {4, 6, 4, 6, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.courts << "x" << c.rounds);
    TGridFixture g(c.courts, c.rounds);
    const TOOPSectionList sections = CutOOPSections(c.courts, c.rounds, c.maxCourts, c.maxRounds, &g.View);
    TqrOOP report;
    report.Init(&sections);
    const TDisplayList list = report.Prepare();
    ASSERT_EQ(list.PageCount(), c.pages);
    for (int p = 0; p < c.pages; ++p) {
      const QString texts = PageText(list.Pages[size_t(p)]);
      const QString pageOf = QStringLiteral("Page %1 of %2").arg(p + 1).arg(c.pages);
      EXPECT_EQ(texts.contains(pageOf), c.pages > 1) << texts.toStdString();
      EXPECT_TRUE(texts.contains(QStringLiteral("ORDER OF PLAY"))) << texts.toStdString();
    }
  }
}

TEST(OOPGridReport, TitleSeparatorsFollowTheEdition) {
  TOrderOfPlayFixture f;
  EXPECT_EQ(TqrOOP::PageTitle(f.oop, 2, 3), "ORDER OF PLAY Tuesday 03 Jun 2025 Page 2 of 3");
  EXPECT_EQ(TqrOOP::PageTitle(f.oop, 1, 1), "ORDER OF PLAY Tuesday 03 Jun 2025");
  f.scope->Edition = edRERUD;
  EXPECT_EQ(TqrOOP::PageTitle(f.oop, 2, 3), "ORDER OF PLAY\rTuesday 03 Jun 2025, Page 2 of 3");
}

TEST(OOPGridReport, HeaderTextBandOnlyWhenThereIsText) {
  TGridFixture g(2, 2);
  const TOOPSectionList sections = CutOOPSections(2, 2, 4, 6, &g.View);
  TqrOOP report;
  report.Init(&sections);
  EXPECT_EQ(report.PageHeaderBand()->Height, TqrOOP::HeaderBandHeight());
  const int detail = report.DetailBand()->Height;
  g.oop->HeaderText = QStringLiteral("Play starts at 9:00");
  report.Init(&sections);
  EXPECT_EQ(report.PageHeaderBand()->Height, TqrOOP::HeaderBandHeight() + TqrOOP::HeaderTextHeight());
  EXPECT_EQ(report.DetailBand()->Height, detail - TqrOOP::HeaderTextHeight());
  const TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 1);
  EXPECT_TRUE(PageText(list.Pages[0]).contains(QStringLiteral("Play starts at 9:00")));
}

TEST(OOPMatchListReport, WinnerFirstAndBoldRoundByRound) {
  TOrderOfPlayFixture f;
  TOrderOfPlayItem* first = f.Cell(f.centre, 1, f.At(2001));
  TOrderOfPlayItem* second = f.Cell(f.court2, 2, f.At(2002));
  f.At(2002)->SetWinner(2);
  struct Case {
    const TOrderOfPlayItem* cell;
    const char* firstName;
    bool firstWon;
  } cases[] = {{first, "Berg", false}, {second, "Hale", true}};
  for (const Case& c : cases) {
    const TqrOOPMatchList::TSides sides = TqrOOPMatchList::Sides(*c.cell);
    EXPECT_TRUE(sides.First.contains(QString::fromUtf8(c.firstName))) << sides.First.toStdString();
    EXPECT_EQ(sides.FirstWon, c.firstWon);
  }
  const std::vector<TOrderOfPlayItem*> cells{first, second};
  TqrOOPMatchList report;
  report.SetWithResults(true);
  report.Init(&cells);
  const TDisplayList list = report.Prepare();
  ASSERT_EQ(list.PageCount(), 1);
  const TDisplayPage& page = list.Pages[0];
  bool boldWinner = false;
  for (const TDisplayItem& item : page.Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue.contains(QStringLiteral("Hale")))
      boldWinner = item.Font.Bold;
  EXPECT_TRUE(boldWinner);
  const QString texts = PageText(page);
  EXPECT_TRUE(texts.contains(QStringLiteral("ORDER OF PLAY"))) << texts.toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Order of Play released")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Play starts"))) << "no header text band";
}

TEST(OOPWorkbook, CellTextJoinsNonEmptyItemsWithLineFeeds) {
  struct Case {
    std::vector<const char*> items;
    const char* text;
  } cases[] = {
      {{"Smith", "", "Jones"}, "Smith  \nJones "},
      {{"", "Jones"}, " \nJones "},  // the first blank already counts as text
      {{}, ""},
      {{"A", "B"}, "A \nB "},
  };
  for (const Case& c : cases) {
    TKorvelTableCells cells(nullptr);
    TKorvelTableCell* cell = cells.Add();
    for (const char* item : c.items)
      cell->Items().Add()->Text = QString::fromUtf8(item);
    EXPECT_EQ(WorkbookCellText(*cell), QString::fromUtf8(c.text));
  }
}

TEST(OOPWorkbook, OneSheetPerDayReadBack) {
  TOrderOfPlayFixture f;
  f.t->TournamentInformation = f.t->TournamentInformations().Add();
  f.t->TournamentInformation->TournamentName = QStringLiteral("Summer Open");
  f.Cell(f.centre, 1, f.At(2001));
  TOrderOfPlay* second = f.AddOrderOfPlay(f.day);  // the same day twice: the names stay apart
  (void)second;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("oop.xlsx"));
  {
    TWorkbookWriter writer(file);
    ExportOrderOfPlaysToWorkbook(writer, *f.t);
    writer.Save();
  }
  EXPECT_FALSE(f.oop->IsPrinting);
  EXPECT_TRUE(f.oop->PrintOfficials) << "stays on after the export";
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 2);
  const TXLSWorksheet& sheet = *book.Sheet(0);
  EXPECT_EQ(sheet.Name(), "Tuesday 03 Jun 2025");
  EXPECT_NE(book.Sheet(1)->Name(), sheet.Name());
  EXPECT_EQ(sheet.CellAsString(0, 0), "Summer Open");
  EXPECT_EQ(sheet.CellAsString(0, 1), "Tuesday 03 Jun 2025");
  bool found = false;
  for (int32_t r = 3; r <= sheet.LastRow(); ++r)
    for (int32_t c = 0; c <= sheet.LastCol(); ++c)
      found = found || sheet.CellAsString(c, r).contains(QStringLiteral("Berg"));
  EXPECT_TRUE(found);
}
