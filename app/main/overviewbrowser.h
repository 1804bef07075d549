#pragma once

#include <QImage>
#include <QTextBrowser>
#include <functional>

// The overview page's viewer. It shows the page's document as the rich-text engine can: the
// style sheet taken out of its comment, the body's header picture drawn once at the top left
// above the body's top padding (the engine would tile it over the whole page), a logo after a
// heading on a line of its own, the headings at the sizes the sheet gives them and the
// backslashes of the pictures' names kept. The pictures the page names are drawn on request
// (the tiles and rings of the open tournament) or read from the system archive; one that
// cannot be made is left out without a message. A click on a link hands its target over.
class TOverviewBrowser : public QTextBrowser {
 public:
  explicit TOverviewBrowser(QWidget* parent = nullptr);

  void LoadFromString(const QString& html);

  // The drawn picture of a name; a null image for a name it does not draw.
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
