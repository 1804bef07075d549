#include "controls/htmlhelp.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The help pages the build packs: every context the windows pass has a page of its own, and
// every link between pages leads to a page that is there.
TEST(HelpPages, EveryContextAndLinkHasItsPage) {
  TScopedProgramContext context;
  context->ProgramFolder = QFileInfo(QStringLiteral(JX_SYSARCHIVE_FILE)).absolutePath() + u'/';
  THelpTopics topics;
  const int contexts[] = {1,    1000,  2000,  2310,  3000,  4000,  5000,  6000,  7000, 8000,
                          8500, 10200, 10300, 13000, 13010, 13020, 13030, 13040, 13050};
  QStringList pages{THelpTopics::IndexPage};
  for (int c : contexts) {
    const QString page = topics.PageFor(c);
    if (c != THelpTopics::ContentsContext) {
      EXPECT_NE(page, topics.PageFor(THelpTopics::ContentsContext)) << c << " has no page of its own";
    }
    pages << page;
  }
  static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
  for (const QString& page : pages) {
    const QString text = topics.PageText(page);
    ASSERT_FALSE(text.isEmpty()) << page.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<h2>"))) << page.toStdString();
    for (const QRegularExpressionMatch& m : link.globalMatch(text))
      EXPECT_FALSE(topics.PageText(m.captured(1)).isEmpty())
          << page.toStdString() << " -> " << m.captured(1).toStdString();
  }
}

}  // namespace
