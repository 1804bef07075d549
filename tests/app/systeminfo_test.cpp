#include "app/systeminfo/formsysteminfo.h"
#include "app/systeminfo/systemanalyzer.h"
#include "app/systeminfo/systeminfotree.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTreeWidget>

namespace {

class TFakeAnalyzer final : public ISystemAnalyzer {
 public:
  explicit TFakeAnalyzer(TSystemFacts facts) : FFacts(std::move(facts)) {}
  const TSystemFacts& Facts() const override { return FFacts; }

 private:
  TSystemFacts FFacts;
};

TSystemFacts Facts(const char* sqlite, const char* curl, const char* tls) {
  TSystemFacts facts;
  facts.SQLiteVersion = QString::fromLatin1(sqlite);
  facts.CurlVersion = QString::fromLatin1(curl);
  facts.TlsLibrary = QString::fromLatin1(tls);
  return facts;
}

// The tree as text: two blanks a level, then [picture] text, "+" for an expanded node, "*"
// for bold and the FAQ number of a link.
QString Dump(const std::vector<TInfoNode>& nodes, int depth = 0) {
  QString text;
  for (const TInfoNode& n : nodes) {
    text += QString(depth * 2, u' ') + QStringLiteral("[%1]").arg(n.Image);
    if (n.Bold)
      text += u'*';
    if (n.Expanded)
      text += u'+';
    text += u' ' + n.Text + (n.Faq ? QStringLiteral(" faq %1").arg(n.Faq) : QString()) + u'\n';
    text += Dump(n.Children, depth + 1);
  }
  return text;
}

TEST(SystemInfoTree, SufficientAndMissingFacts) {
  struct Case {
    const char* name;
    TSystemFacts facts;
    bool sufficient;
    const char* tree;
  } cases[] = {
      {"both sufficient", Facts("3.40.1", "7.88.1", "OpenSSL/3.0.11"), true,
       "[0]* SQLite Database Engine\n"
       "  [-1] Installed version: 3.40.1\n"
       "  [-1] SQLite 3.27 or later is required to run this software.\n"
       "  [1] Double click here to visit the website for more information. faq 16\n"
       "[0]* Secure connections (TLS)\n"
       "  [-1] Installed version: libcurl 7.88.1, OpenSSL/3.0.11\n"
       "  [-1] Secure connections are required to send mail and to exchange data with the online platform.\n"
       "  [1] Double click here to visit the website for more information. faq 22\n"},
      {"old SQLite, no TLS", Facts("3.26.0", "7.88.1", ""), false,
       "[2]*+ SQLite Database Engine\n"
       "  [-1] Installed version: 3.26.0\n"
       "  [-1] SQLite 3.27 or later is required to run this software.\n"
       "  [1] Double click here to visit the website for more information. faq 16\n"
       "[2]*+ Secure connections (TLS)\n"
       "  [-1] Installed version: libcurl 7.88.1\n"
       "  [-1] Secure connections are required to send mail and to exchange data with the online platform.\n"
       "  [1] Double click here to visit the website for more information. faq 22\n"},
      {"nothing found: no version lines", Facts("", "", ""), false,
       "[2]*+ SQLite Database Engine\n"
       "  [-1] SQLite 3.27 or later is required to run this software.\n"
       "  [1] Double click here to visit the website for more information. faq 16\n"
       "[2]*+ Secure connections (TLS)\n"
       "  [-1] Secure connections are required to send mail and to exchange data with the online platform.\n"
       "  [1] Double click here to visit the website for more information. faq 22\n"},
  };
  for (const Case& c : cases) {
    const TSystemInfoTree tree = BuildSystemInfoTree(c.facts);
    EXPECT_EQ(tree.Sufficient, c.sufficient) << c.name;
    EXPECT_EQ(Dump(tree.Nodes), QString::fromLatin1(c.tree)) << c.name;
  }
}

TEST(SystemInfoTree, SQLiteVersionsAndFaqAddress) {
  const std::pair<const char*, bool> versions[] = {
      {"3.27.0", true},  {"3.27", true}, {"3.26.9", false}, {"4.0.0", true},
      {"3.100.0", true}, {"", false},    {"x.y", false},
  };
  for (const auto& [version, ok] : versions)
    EXPECT_EQ(SQLiteVersionSufficient(QString::fromLatin1(version)), ok) << version;
  EXPECT_TRUE(FaqUrl(16).startsWith(QStringLiteral("https://")));
  EXPECT_TRUE(FaqUrl(16).endsWith(QStringLiteral("/products/jx/faq.asp?id=16")));
}

TEST(SystemAnalyzer, FactsOfThisComputer) {
  TSystemAnalyzer analyzer;
  const TSystemFacts& facts = analyzer.Facts();
  EXPECT_FALSE(facts.OperatingSystem.isEmpty());
  EXPECT_EQ(analyzer.WindowsVersionString(), facts.OperatingSystem);
  EXPECT_EQ(facts.QtVersion, QString::fromLatin1(qVersion()));
  EXPECT_TRUE(SQLiteVersionSufficient(facts.SQLiteVersion)) << facts.SQLiteVersion.toStdString();
  EXPECT_FALSE(facts.CurlVersion.isEmpty());
  EXPECT_GT(facts.TotalPhysicalMemory, 0u);
  EXPECT_LE(facts.FreePhysicalMemory, facts.TotalPhysicalMemory);
  EXPECT_EQ(MegabytesText(3u << 20), QStringLiteral("3"));
  EXPECT_EQ(MegabytesText((3u << 20) - 1), QStringLiteral("2"));
}

TEST(FormSystemInfo, WindowSmoke) {
  TScriptedUserInterface ui;
  TFormSystemInfo form(ui);
  EXPECT_FALSE(form.AnalyzeSystem(TFakeAnalyzer(Facts("3.40.1", "7.88.1", ""))));
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("System Info"));
  QTreeWidget* tree = form.Tree();
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());
  EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
  EXPECT_TRUE(tree->topLevelItem(0)->font(0).bold());
  QDir artifacts(QCoreApplication::applicationDirPath());
  artifacts.mkpath(QStringLiteral("artifacts"));
  form.grab().save(artifacts.filePath(QStringLiteral("artifacts/systeminfo.png")));
  form.tvMainDblClick(tree->topLevelItem(1)->child(0));  // a text line opens nothing
  form.tvMainDblClick(tree->topLevelItem(1)->child(2));
  EXPECT_EQ(ui.OpenedUrls, QStringList{FaqUrl(22)});
}

}  // namespace
