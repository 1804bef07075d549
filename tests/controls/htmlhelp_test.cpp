#include "controls/htmlhelp.h"
#include "controls/helpwindow.h"
#include "widgetartifacts.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QLineEdit>
#include <QTextBrowser>

namespace {

// A help folder in memory: a contexts list and a few pages.
THelpTopics::TReader Members(QHash<QString, QByteArray>* read = nullptr) {
  static const QHash<QString, QByteArray> members = {
      {QStringLiteral("help\\contexts.txt"),
       "1=contents.html\n2310=dial.html\r\n13000 = options.html\nbad line\n"},
      {QStringLiteral("help\\contents.html"),
       "<html><body><h2>Contents</h2><a href=\"dial.html\">Dial</a></body></html>"},
      {QStringLiteral("help\\dial.html"),
       "<html><body><h2>Calling a player</h2><p>modem line</p></body></html>"},
      {QStringLiteral("help\\options.html"), "<html><body><h2>Options</h2></body></html>"},
      {QStringLiteral("help\\index.html"), "<html><body><h2>Index</h2></body></html>"},
      {QStringLiteral("secret.txt"), "outside the help folder"},
  };
  return [read](const QString& member, QByteArray& bytes) {
    if (read)
      read->insert(member, {});
    if (!members.contains(member))
      return false;
    bytes = members.value(member);
    return true;
  };
}

TEST(HelpTopics, ContextsToPages) {
  THelpTopics topics(Members());
  const std::pair<int, const char*> cases[] = {
      {1, "contents.html"},     {2310, "dial.html"},  {13000, "options.html"},
      {13010, "contents.html"}, {0, "contents.html"},
  };
  for (const auto& [context, page] : cases)
    EXPECT_EQ(topics.PageFor(context), QString::fromLatin1(page)) << context;
}

TEST(HelpTopics, PagesOnlyFromTheHelpFolder) {
  QHash<QString, QByteArray> read;
  THelpTopics topics(Members(&read));
  EXPECT_TRUE(topics.PageText(QStringLiteral("dial.html")).contains(QStringLiteral("modem line")));
  for (const char* name : {"../secret.txt", "..\\secret.txt", "/etc/passwd", "", "a/b.html", "missing.html"})
    EXPECT_EQ(topics.PageText(QString::fromLatin1(name)), QString()) << name;
  EXPECT_FALSE(read.contains(QStringLiteral("secret.txt")));
  EXPECT_FALSE(read.contains(QStringLiteral("help\\../secret.txt")));
}

TEST(HTMLHelp, WindowShowsPagesByContext) {
  THTMLHelp help(Members());
  help.ShowContext(2310);
  THelpWindow* window = help.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));  // closing the main window ends the program
  EXPECT_EQ(window->CurrentPage(), QStringLiteral("dial.html"));
  EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Calling a player")));
  KeepGrab(*window, QStringLiteral("helpwindow"));
  help.ShowContext(99999);
  EXPECT_EQ(window->CurrentPage(), QStringLiteral("contents.html"));
  // A link between pages stays inside the help.
  window->Browser()->setSource(QUrl(QStringLiteral("dial.html")));
  EXPECT_EQ(window->CurrentPage(), QStringLiteral("dial.html"));
  help.ShowIndex();
  EXPECT_EQ(window->CurrentPage(), QStringLiteral("index.html"));
  help.ShowContents();
  EXPECT_EQ(window->CurrentPage(), QStringLiteral("contents.html"));
  help.ShowSearch();
  EXPECT_EQ(help.Window(), window);  // one window
  window->SearchEdit()->setText(QStringLiteral("Dial"));
  emit window->SearchEdit()->returnPressed();
  EXPECT_EQ(window->Browser()->textCursor().selectedText(), QStringLiteral("Dial"));
}

}  // namespace
