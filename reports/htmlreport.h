#pragma once

#include "reports/report.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// An HTML page printed as the screen lays it out: the text of every line at its place, in
// its font and colour, and the pictures the page's own source gives, cut into pages by the
// report's bands (one band a line of the page, so the cells of a table row stay together).
// Borders are not printed. At most MaxPages pages.
class THtmlReport : public TReport {
 public:
  // The picture of a name the page gives in an image tag; a null image for none.
  using TPictures = std::function<QImage(const QString& source)>;
  explicit THtmlReport(const QString& html, const QString& title = QString(), TPictures pictures = {});

  int MaxPages = 100;

  struct TFragment {
    int Left = 0;  // tenths of a millimetre from the body's left edge
    QString Text;
    TReportFont Font;
    QImage Picture;  // a picture instead of the text
    QSize Size;      // the picture's, tenths of a millimetre
    int Top = 0;     // the picture's, from the row's top
  };
  struct TRow {
    int Height = 0;  // to the next row, tenths of a millimetre
    std::vector<TFragment> Fragments;
  };
  // The page's rows at the body's width, top to bottom.
  static std::vector<TRow> LayOut(const QString& html, int bodyWidth, const TPictures& pictures = {});

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return int(FRows.size()); }

 private:
  QString FHtml;
  TPictures FPictures;
  std::vector<TRow> FRows;
  size_t FNext = 0;
  const TRow* FCurrent = nullptr;
};
