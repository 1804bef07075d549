#pragma once

#include <QImage>
#include <QTextBrowser>
#include <functional>

// The overview page's viewer. It shows the page as OverviewPageForView makes it for the
// rich-text engine, draws the body's picture once at the top left above the page, and keeps
// the headings at the sizes the style sheet gives them (the engine would enlarge them). The
// pictures the page names are drawn on request (the tiles and rings of the open tournament)
// or read from the system archive; one that cannot be made is left out without a message. A
// click on a link hands its target over.
class TOverviewBrowser : public QTextBrowser {
 public:
  explicit TOverviewBrowser(QWidget* parent = nullptr);

  void LoadFromString(const QString& html);

  // The picture of a name; without it the pictures come from the system archive.
  std::function<QImage(const QString& source)> DrawPicture;
  // A link clicked: its target as the page wrote it.
  std::function<void(const QString& target)> HotSpotClick;

  // The body's picture, as the viewer draws it; null without one.
  const QImage& HeaderPicture() const { return FHeader; }
  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage Picture(const QString& source);
  void KeepStyleSheetSizes();

  QImage FHeader;
};
