#pragma once

#include <QImage>
#include <QTextBrowser>
#include <functional>

// The overview page's viewer: the pictures its page names are drawn on request (the rings and
// tiles of the open tournament) or read from the system archive. A picture that cannot be
// made is left out without a message.
class TOverviewBrowser : public QTextBrowser {
 public:
  explicit TOverviewBrowser(QWidget* parent = nullptr) : QTextBrowser(parent) {}

  // The drawn picture of a name; a null image for a name it does not draw.
  std::function<QImage(const QString& source)> DrawPicture;

  QVariant loadResource(int type, const QUrl& name) override;
};
