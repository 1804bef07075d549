#include "controls/messagebrowser.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

namespace {

TEST(MessageBrowser, OpensOnlyWebAndMailLinksThroughTheDesk) {
  TScriptedUserInterface ui;
  TMessageBrowser browser(ui);
  struct TCase {
    const char* Url;
    bool Opened;
  };
  for (const TCase& c : {TCase{"https://example.org/draw", true}, TCase{"http://example.org", true},
                         TCase{"mailto:referee@example.org", true}, TCase{"file:///etc/passwd", false},
                         TCase{"javascript:alert(1)", false}, TCase{"relative/page.html", false}}) {
    ui.OpenedUrls.clear();
    EXPECT_EQ(browser.FollowLink(QUrl(QString::fromLatin1(c.Url))), c.Opened) << c.Url;
    EXPECT_EQ(ui.OpenedUrls.size(), c.Opened ? 1 : 0) << c.Url;
  }
}

TEST(MessageBrowser, LoadsNothingTheBodyRefersTo) {
  TScriptedUserInterface ui;
  TMessageBrowser browser(ui);
  QTemporaryDir dir;
  const QString picture = dir.filePath(QStringLiteral("p.png"));
  QImage(4, 4, QImage::Format_RGB32).save(picture);
  browser.setHtml(QStringLiteral("<p>Hello</p><img src=\"%1\"><img src=\"http://example.org/x.png\">")
                      .arg(QUrl::fromLocalFile(picture).toString()));
  EXPECT_TRUE(browser.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(picture)).isNull());
  EXPECT_TRUE(browser.loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("http://example.org/s.css")))
                  .isNull());
  EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Hello")));
  EXPECT_TRUE(ui.OpenedUrls.isEmpty());
}

TEST(MessageBrowser, CtrlCCopiesTheSelection) {
  TScriptedUserInterface ui;
  TMessageBrowser browser(ui);
  browser.setHtml(QStringLiteral("<p>Dear Ann,</p><p>your match is at 10:00.</p>"));
  ui.Clipboard = QStringLiteral("before");
  QTest::keyClick(&browser, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ui.Clipboard, QStringLiteral("before")) << "nothing selected";
  browser.selectAll();
  QTest::keyClick(&browser, Qt::Key_C);
  EXPECT_EQ(ui.Clipboard, QStringLiteral("before")) << "C alone";
  QTest::keyClick(&browser, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ui.Clipboard, QStringLiteral("Dear Ann,\nyour match is at 10:00."));
}

}  // namespace
