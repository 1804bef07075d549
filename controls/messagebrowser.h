#pragma once

#include <QTextBrowser>

class IUserInterface;

// Shows the body of an e-mail or text message. Message bodies come from outside (online
// entries, imported addresses, what a mail was composed from), so the browser loads nothing
// the body refers to (no picture, style sheet or frame, from disk or the network) and opens
// only web and mail links, through the desk's own OpenUrl; every other link does nothing.
class TMessageBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  TMessageBrowser(IUserInterface& ui, QWidget* parent = nullptr);

  // What a click on a link does: http, https and mailto go to OpenUrl; true when it went.
  bool FollowLink(const QUrl& url);

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  // Ctrl+C copies the selection to the desk's clipboard.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  IUserInterface& FUI;
};
