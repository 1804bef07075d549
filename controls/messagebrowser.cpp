#include "controls/messagebrowser.h"

#include "foundation/userinterface.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

TMessageBrowser::TMessageBrowser(IUserInterface& ui, QWidget* parent) : QTextBrowser(parent), FUI(ui) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setTextInteractionFlags(Qt::TextBrowserInteraction);
  setStyleSheet(QStringLiteral("QTextBrowser { background: white; }"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
}

bool TMessageBrowser::FollowLink(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
    return false;
  return FUI.OpenUrl(url.toString(QUrl::FullyEncoded));
}

QVariant TMessageBrowser::loadResource(int, const QUrl&) {
  return {};
}

void TMessageBrowser::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
    // Nothing selected leaves the clipboard as it was.
    const QString selected = textCursor().selection().toPlainText();
    if (!selected.isEmpty())
      FUI.SetClipboardText(selected);
    event->accept();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}
