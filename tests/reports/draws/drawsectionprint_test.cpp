#include "foundation/datetime.h"
#include "foundation/gui/displaylist.h"
#include "foundation/gui/reportcanvas.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/replacement.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "reports/draws/drawfooter.h"
#include "reports/draws/drawsection.h"
#include "reports/draws/reportdraw.h"
#include "reports/engine/korvelimage.h"
#include "reports/engine/report.h"
#include "tests/controls/drawlayoutfixture.h"
#include "tests/controls/generateddraw.h"
#include "tests/reports/draws/fakeprintview.h"
#include "tests/support/fakes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
// One section or footer printed alone on an A4 page of the report canvas.
class DrawPrintables : public ::testing::Test {
 protected:
  DrawPrintables() { Context->Edition = edJX; }

  TDraw* Knockout(int size, bool doubles = false, int consolation = 0, int seeds = 0) {
    TEvent* event = Gen.Event("MS", doubles);
    TDraw* draw =
        Gen.Draw(event, {.DrawType = 1, .Size = size, .Consolation = consolation, .Doubles = doubles});
    Gen.Fill(draw, seeds);
    return draw;
  }

  TDisplayPage PrintSection(TDraw* draw, TKorvelDrawSubType sub, int x1, int x2, int q1 = 1, int q2 = 1,
                            bool wrap = false) {
    View = std::make_unique<TFakePrintView>(100, 100);
    View->FDraw = draw;
    View->SubType = sub;
    TDrawSection s;
    s.KorvelDraw = View.get();
    s.X1 = x1;
    s.X2 = x2;
    s.Q1 = q1;
    s.Q2 = q2;
    s.WrapLastColumn = wrap;
    TQRDrawSection printable;
    printable.DrawSection = &s;
    printable.Width = 1846;
    printable.Height = 2000;
    TDisplayPage page;
    TReport report;
    report.Canvas().SetPage(&page);
    printable.Print(report, 127, 400);
    return page;
  }

  TDisplayPage PrintFooter(TDraw* draw) {
    TQRDrawFooter footer;
    footer.Draw = draw;
    footer.Width = 1846;
    footer.Height = TqrDraw::FooterBandHeight();
    TDisplayPage page;
    TReport report;
    report.Canvas().SetPage(&page);
    footer.Print(report, 127, 2500);
    return page;
  }

  static int Count(const QStringList& texts, const QString& text) { return int(texts.count(text)); }
  static const TDisplayItem* FindText(const TDisplayPage& page, const QString& text) {
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Text && item.TextValue == text)
        return &item;
    return nullptr;
  }

  TScopedProgramContext Context;
  TTournament T;
  TGeneratedDraws Gen{T};
  std::unique_ptr<TFakePrintView> View;
};
}  // namespace

TEST_F(DrawPrintables, OnlyTheFirstColumnOfAnEntryViewCarriesPositionNumbers) {
  TDraw* draw = Knockout(16, false, 2);
  const struct {
    const char* name;
    TKorvelDrawSubType sub;
    int x1;
    bool numbers;
  } cases[] = {{"main from column 1", vdMain, 1, true},
               {"main from column 2", vdMain, 2, false},
               {"consolation from column 1", vdConsolation, 1, false}};
  for (const auto& c : cases) {
    const TDisplayPage page = PrintSection(draw, c.sub, c.x1, c.x1 + 2);
    EXPECT_EQ(FindText(page, QStringLiteral("1 ")) != nullptr, c.numbers) << c.name;
  }
  // The position column is 25 view pixels wide: 6.35 mm.
  const TDisplayPage page = PrintSection(draw, vdMain, 1, 3);
  const TDisplayItem* number = FindText(page, QStringLiteral("1 "));
  ASSERT_TRUE(number);
  EXPECT_EQ(number->Box.left(), 127);
  EXPECT_EQ(number->Box.width(), 64);
}

TEST_F(DrawPrintables, AWrappedLastColumnSharesTheSlotBeforeIt) {
  TDraw* draw = Knockout(32);
  const QStringList texts = PrintSection(draw, vdMain, 1, 6, 1, 1, true).Texts();
  for (int col = 1; col <= 5; ++col)
    EXPECT_EQ(Count(texts, QStringLiteral("R%1").arg(col)), 1) << col;
  EXPECT_EQ(Count(texts, QStringLiteral("R6")), 0);
}

TEST_F(DrawPrintables, ALowerPartPrintsTheLowerHalfOfEveryColumn) {
  TDraw* draw = Knockout(64);
  const QStringList texts = PrintSection(draw, vdMain, 1, 4, 2, 2).Texts();
  EXPECT_EQ(Count(texts, QStringLiteral("32 ")), 0);
  EXPECT_EQ(Count(texts, QStringLiteral("33 ")), 1);
  EXPECT_EQ(Count(texts, QStringLiteral("64 ")), 1);
}

// A section has no line pitch of its own: its lines stand at fixed fractions of the band, so a
// four-line draw spreads over the band's height as a sixteen-line one does. The rows 2, 4, ...
// of the first column are spread between margins of half a line share.
TEST_F(DrawPrintables, ASmallDrawSpreadsOverTheWholeBand) {
  for (int size : {4, 16}) {
    SCOPED_TRACE(size);
    TDraw* draw = Knockout(size);
    int rounds = 0;
    for (int n = size; n > 1; n /= 2)
      ++rounds;
    const TDisplayPage page = PrintSection(draw, vdMain, 1, rounds + 1);  // and the winner's column
    // The second header rule is the top of the band; the band is the printable's height
    // less the header row.
    int rules = 0, y0 = 0;
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Line && item.From.y() == item.To.y() && ++rules == 2) {
        y0 = item.From.y();
        break;
      }
    ASSERT_GT(y0, 400);
    const int K = 2000 - (y0 - 400);
    const double x = 1.0 / (size + 1) / 2;
    for (int position : {1, size}) {
      const TDisplayItem* number = FindText(page, QStringLiteral("%1 ").arg(position));
      ASSERT_TRUE(number) << position;
      const double fraction = x + (1 - 2 * x) * (2.0 * position) / (2 * size + 1);
      EXPECT_EQ(number->Box.bottom() + 1, y0 + int(std::lround(K * fraction))) << position;
    }
  }
}

TEST_F(DrawPrintables, DoublesShrinkTheFontBeforeSinglesOfTheSameSize) {
  auto nameSize = [&](bool doubles) {
    TDraw* draw = Knockout(64, doubles);
    const TDisplayPage page = PrintSection(draw, vdMain, 1, 2);
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::Text && item.TextValue == QStringLiteral("1 "))
        return item.Font.Size;
    return -1;
  };
  const int singles = nameSize(false), doubles = nameSize(true);
  EXPECT_GE(doubles, 4);
  EXPECT_LT(doubles, singles);
}

TEST_F(DrawPrintables, TheFederationCornerFollowsTheEdition) {
  const struct {
    int edition;
    bool doubles;
    const char* legend;  // empty: none
    bool website;
  } cases[] = {{edJX, false, "", false},
               {edRERUD, false, "* QOR Ranking", true},
               {edRERUD, true, "Rankings: A=Pro+Pro, B=Pro+QOR, C=QOR+QOR", true},
               {edMVJX, false, "", true}};
  for (const auto& c : cases) {
    Context->Edition = c.edition;
    TDraw* draw = Knockout(16, c.doubles);
    const QStringList texts = PrintSection(draw, vdMain, 1, 5).Texts();
    if (*c.legend) {
      EXPECT_EQ(Count(texts, QString::fromUtf8(c.legend)), 1) << c.edition;
    }
    EXPECT_EQ(Count(texts, QStringLiteral("* QOR Ranking")) +
                  Count(texts, QStringLiteral("Rankings: A=Pro+Pro, B=Pro+QOR, C=QOR+QOR")),
              *c.legend ? 1 : 0)
        << c.edition;
    const bool website = texts.contains(QStringLiteral("www.qor-tennis.org")) ||
                         texts.contains(QStringLiteral("www.malvori-tennis.org"));
    EXPECT_EQ(website, c.website) << c.edition;
  }
}

TEST_F(DrawPrintables, ARoundRobinPrintsAnEmptyGrid) {
  TEvent* event = Gen.Event("RR");
  TDraw* draw = Gen.Draw(event, {.DrawType = 2, .Size = 4});
  const TDisplayPage page = PrintSection(draw, vdMain, 1, 1);
  int cells = 0;
  for (const TDisplayItem& item : page.Items)
    if (item.Kind == TDisplayItem::Rectangle)
      ++cells;
  EXPECT_EQ(cells, 5 * 6);
  EXPECT_TRUE(page.Texts().isEmpty());
}

TEST_F(DrawPrintables, TheFooterListsAtMostSixteenSeedLines) {
  const struct {
    bool doubles;
    int lastSeed;
  } cases[] = {{false, 16}, {true, 8}};
  for (const auto& c : cases) {
    TDraw* draw = Knockout(32, c.doubles, 0, 20);
    const QStringList texts = PrintFooter(draw).Texts();
    EXPECT_TRUE(texts.contains(QString::number(c.lastSeed))) << c.doubles;
    EXPECT_FALSE(texts.contains(QString::number(c.lastSeed + 1))) << c.doubles;
  }
}

TEST_F(DrawPrintables, TheNinthSeedStartsTheSecondColumn) {
  const struct {
    int edition;
    int left;
  } cases[] = {{edJX, 127 + 220 + 310}, {edDEZURA, 127 + 220 + 370}};
  for (const auto& c : cases) {
    Context->Edition = c.edition;
    TDraw* draw = Knockout(32, false, 0, 9);
    const TDisplayPage page = PrintFooter(draw);
    const TDisplayItem* nine = FindText(page, QStringLiteral("9"));
    ASSERT_TRUE(nine) << c.edition;
    EXPECT_EQ(nine->Box.left(), c.left) << c.edition;
  }
}

TEST_F(DrawPrintables, ReplacementLinesStopAtTheEditionsLimit) {
  const struct {
    int edition;
    int printed;
  } cases[] = {{edJX, 10}, {edRERUD, 6}, {edDEZURA, 8}};
  for (const auto& c : cases) {
    Context->Edition = c.edition;
    TDraw* draw = Knockout(16);
    for (int i = 0; i < 10; ++i) {
      TReplacement* r = T.Replacements().Add();
      r->SetDraw(draw);
      r->Player1 = Gen.Player();
    }
    const QStringList texts = PrintFooter(draw).Texts();
    EXPECT_TRUE(texts.contains(QString::number(c.printed))) << c.edition;
    if (c.printed < 10) {
      EXPECT_FALSE(texts.contains(QString::number(c.printed + 1))) << c.edition;
    }
  }
}

TEST_F(DrawPrintables, TheFooterTitlesItsReplacementsByTheStage) {
  TDraw* main = Knockout(16);
  EXPECT_TRUE(PrintFooter(main).Texts().contains(QStringLiteral("Alternates")));
  TStage* qualifying = T.Stages().Add();
  qualifying->StageType = stageQualifying;
  qualifying->SetEvent(main->Event());
  TDraw* qual = Gen.Draw(main->Event(), {.DrawType = 1, .Size = 8}, "Q");
  qual->SetStage(qualifying);
  EXPECT_TRUE(PrintFooter(main).Texts().contains(QStringLiteral("Lucky Losers")));
  EXPECT_TRUE(PrintFooter(qual).Texts().contains(QStringLiteral("Alternates")));
}

TEST_F(DrawPrintables, TheDrawDateIsUpperCaseAndBlankWithoutADate) {
  TDraw* draw = Knockout(8);
  EXPECT_TRUE(PrintFooter(draw).Texts().contains(QStringLiteral(" ")));
  draw->DrawDate = EncodeDate(2026, 12, 12);
  bool found = false;
  for (const QString& t : PrintFooter(draw).Texts())
    found =
        found || (t.contains(QStringLiteral("2026")) && t == t.toUpper() && t.contains(QStringLiteral("12")));
  EXPECT_TRUE(found);
}

TEST_F(DrawPrintables, TheDrawDateKeepsClearOfItsLabel) {
  TDraw* draw = Knockout(8);
  draw->DrawDate = EncodeDate(2026, 12, 14) + EncodeTime(20, 56, 0, 0);
  const TDisplayPage page = PrintFooter(draw);
  const TDisplayItem* label = FindText(page, QStringLiteral(" Draw date/time:"));
  const TDisplayItem* date = nullptr;
  for (const TDisplayItem& item : page.Items)
    if (item.Kind == TDisplayItem::Text && item.TextValue.contains(QStringLiteral("DEC 2026")))
      date = &item;
  ASSERT_TRUE(label && date);
  ASSERT_EQ(label->Box, date->Box);
  TReportCanvas canvas;
  canvas.Font = label->Font;
  const int labelWidth = canvas.TextWidth(label->TextValue);
  canvas.Font = date->Font;
  EXPECT_LE(labelWidth + canvas.TextWidth(date->TextValue), date->Box.width());
}

TEST_F(DrawPrintables, ProtectedRankingsAreHeadedByTheEventsGender) {
  Context->Edition = edRERUD;
  TDraw* draw = Knockout(8);
  EXPECT_TRUE(PrintFooter(draw).Texts().contains(QStringLiteral("Protected Ranking: Name")));
  draw->Event()->Gender = 2;
  EXPECT_TRUE(PrintFooter(draw).Texts().contains(QStringLiteral("Special Ranking: Name")));
  Context->Edition = edDEZURA;
  EXPECT_FALSE(PrintFooter(draw).Texts().contains(QStringLiteral("Special Ranking: Name")));
}

// ---- the draw report ------------------------------------------------------------------------

TEST_F(DrawPrintables, FederationTitlesCountThePagesOfAView) {
  Context->Edition = edDEZURA;
  TDraw* draw = Knockout(16);
  TFakePrintView a(100, 100), b(100, 100);
  a.FDraw = b.FDraw = draw;
  a.Name = QStringLiteral("MS - Main Draw");
  b.Name = QStringLiteral("MS - Main Draw");
  b.SubType = vdConsolation;
  std::vector<TDrawSection> sections(4);
  TDrawSectionList list;
  for (int i = 0; i < 4; ++i) {
    sections[size_t(i)].KorvelDraw = i < 3 ? &a : &b;
    list.Add(&sections[size_t(i)]);
  }
  TqrDraw report;
  report.Init(&list);
  EXPECT_EQ(report.SectionTitle(1), QStringLiteral("MS - MAIN DRAW\rPage 2 of 3 "));
  EXPECT_EQ(report.SectionTitle(3), QStringLiteral("MS -  CONSOLATION\r"));
  draw->Revised = true;
  EXPECT_TRUE(report.SectionTitle(3).endsWith(QStringLiteral("REVISED")));
  Context->Edition = edMVJX;
  EXPECT_EQ(report.SectionTitle(3), QStringLiteral("MS - \rREVISED"));
  Context->Edition = edJX;
  EXPECT_EQ(report.SectionTitle(3), QStringLiteral("MS - MAIN DRAW"));
}

TEST_F(DrawPrintables, TheGeneralEditionPrintsAFooterOnlyForFooterDraws) {
  TFakeClock clock(EncodeDate(2026, 12, 12) + 0.5);
  Context->Clock = &clock;
  TDraw* plain = Knockout(8);
  TDraw* footed = Knockout(8);
  footed->Footer = 1;
  TFakePrintView a(100, 100), b(100, 100);
  a.FDraw = plain;
  b.FDraw = footed;
  a.Cols = b.Cols = 4;
  TDrawSection sa, sb;
  sa.KorvelDraw = &a;
  sb.KorvelDraw = &b;
  for (TDrawSection* s : {&sa, &sb}) {
    s->X1 = 1;
    s->X2 = 4;
    s->Q1 = s->Q2 = 1;
  }
  TDrawSectionList list;
  list.Add(&sa);
  list.Add(&sb);
  list.Add(&sa);
  TqrDraw report;
  report.Init(&list);
  EXPECT_FALSE(report.HasBanner());
  const TDisplayList pages = report.Prepare();
  ASSERT_EQ(pages.PageCount(), 3);
  auto footerShown = [&](int page) {
    return pages.Pages[size_t(page)].Texts().contains(QStringLiteral("Seeded Players"));
  };
  EXPECT_FALSE(footerShown(0));
  EXPECT_TRUE(footerShown(1));
  EXPECT_FALSE(footerShown(2));
  bool stamped = false;
  for (const QString& t : pages.Pages[0].Texts())
    stamped = stamped || t.startsWith(QStringLiteral("Printed: "));
  EXPECT_TRUE(stamped) << pages.Pages[0].Texts().join(u'|').toStdString();
}

TEST_F(DrawPrintables, TheBannerIsReadOnlyFromARegularPictureFile) {
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("banner.png"));
  QImage image(40, 10, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(picture));
  const QString unreadable = dir.filePath(QStringLiteral("broken.png"));
  QFile broken(unreadable);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  const struct {
    const char* name;
    QString file;
    bool banner;
    bool picture;
  } cases[] = {{"a picture", picture, true, true},
               {"a folder", dir.path(), false, false},
               {"no such file", dir.filePath(QStringLiteral("none.png")), false, false},
               {"a file that is no picture: an empty banner", unreadable, true, false}};
  TDraw* draw = Knockout(8);
  TFakePrintView view(100, 100);
  view.FDraw = draw;
  TDrawSection section;
  section.KorvelDraw = &view;
  TDrawSectionList list;
  list.Add(&section);
  for (const auto& c : cases) {
    T.DrawBanner = c.file;
    TqrDraw report;
    report.Init(&list);
    EXPECT_EQ(report.HasBanner(), c.banner) << c.name;
    EXPECT_EQ(!report.QRKorvelImage1->Picture().isNull(), c.picture) << c.name;
    // The banner's room is taken off the bracket only when there is a banner.
    EXPECT_EQ(report.DetailHeight(),
              2970 - 254 - TqrDraw::HeaderBandHeight() - (c.banner ? TqrDraw::BannerBandHeight() : 0))
        << c.name;
  }
}
