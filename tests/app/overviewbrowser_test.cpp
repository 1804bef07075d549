#include "tests/app/appfixture.h"

#include "app/session/overviewpage.h"
#include "foundation/gui/sysarchivegraphics.h"
#include "tests/app/overviewviewer.h"

#include <QTextFrame>

namespace {
// The page as the viewer shows it: the style sheet read, the header drawn once above the
// body's padding, the pictures named with their folders loaded from the system archive.
class OverviewBrowserTest : public AppTest {
 protected:
  TOverviewPageData Closed() {
    TOverviewPageData data;
    data.OffersStripe = true;
    data.RecentFiles[0] = {QStringLiteral("Spring Open"), QStringLiteral("/data/spring.jx"), true};
    return data;
  }
  // The block that holds the text.
  QTextBlock BlockOf(const QString& text) {
    return Viewer.document()->find(text).block();
  }

  TOverviewBrowser Viewer;
};

TEST_F(OverviewBrowserTest, ShowsThePageAsABrowserWould) {
  Viewer.resize(1024, 700);
  Viewer.LoadFromString(OverviewPageLines(Closed()).join(u'\n'));
  Viewer.show();
  QApplication::processEvents();

  // The style sheet counts: the headings of the right column are red.
  const QTextBlock heading = BlockOf(QStringLiteral("Open a recent tournament"));
  ASSERT_TRUE(heading.isValid());
  EXPECT_EQ(heading.begin().fragment().charFormat().foreground().color(), QColor(0xCF, 0x20, 0x14));

  // The body's picture once at the top, the page below it.
  QImage header;
  LoadGraphicFromSysArchive(header, QStringLiteral("images\\header_bg.bmp"));
  ASSERT_FALSE(header.isNull());
  EXPECT_EQ(Viewer.HeaderPicture(), header);
  EXPECT_EQ(Viewer.document()->rootFrame()->frameFormat().topMargin(), 101);
  const QImage shown = Viewer.viewport()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(40, 40), header.pixelColor(40, 40));
  EXPECT_NE(header.pixelColor(40, 40), QColor(Qt::white)) << "the picture's mark";

  // Pictures named with their folders, in the style sheet and in the page.
  for (const char* source : {"images\\leftcolumn_bg.bmp", "images\\jxfile_32.bmp", "logo\\Stripe.bmp",
                             "images\\corvanta_com.bmp"})
    EXPECT_FALSE(ShownPicture(Viewer, QLatin1String(source)).isNull()) << source;
  // A logo after a heading or a paragraph stands on a line of its own.
  for (const char* text : {"Online Payments", "Please send E-mail to"})
    EXPECT_FALSE(BlockOf(QLatin1String(text)).text().contains(QChar::ObjectReplacementCharacter)) << text;
  // A picture the archive does not hold leaves a gap, without a message.
  EXPECT_FALSE(Viewer.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("images\\none.bmp"))).isValid());
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(OverviewBrowserTest, TheLinksHandTheirTargetsOver) {
  QStringList clicked;
  Viewer.HotSpotClick = [&clicked](const QString& target) { clicked << target; };
  Viewer.resize(1024, 700);
  Viewer.LoadFromString(OverviewPageLines(Closed()).join(u'\n'));
  Viewer.show();
  QApplication::processEvents();
  ASSERT_TRUE(ClickOverviewLink(Viewer, QStringLiteral("Create new tournament")));
  ASSERT_TRUE(ClickOverviewLink(Viewer, QStringLiteral("Spring Open")));
  EXPECT_EQ(clicked, (QStringList{"new", "openlast1"}));
}
}  // namespace

namespace {
// The headings keep the size the style sheet gives them: the engine would enlarge them.
TEST_F(OverviewBrowserTest, HeadingsAtTheStyleSheetsSize) {
  TOverviewPageData data = Closed();
  data.Open = true;
  data.TournamentName = QStringLiteral("Spring Open");
  Viewer.LoadFromString(OverviewPageLines(data).join(u'\n'));
  for (const char* heading : {"Spring Open", "Pick a Task", "Fees"})
    EXPECT_EQ(Viewer.document()->find(QLatin1String(heading)).charFormat().font().pointSizeF(), 12.0) << heading;
  EXPECT_EQ(Viewer.document()->find(QStringLiteral("Total Fee")).charFormat().font().pointSizeF(), 9.0);
}
}  // namespace
