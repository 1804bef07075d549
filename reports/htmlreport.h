#pragma once

#include "reports/report.h"

#include <QString>
#include <vector>

// An HTML page printed as the screen lays it out: the text of every line at its place, in
// its font and colour, cut into pages by the report's bands (one band a line of the page, so
// the cells of a table row stay together). Pictures and borders are not printed. At most
// MaxPages pages.
class THtmlReport : public TReport {
 public:
  explicit THtmlReport(const QString& html, const QString& title = QString());

  int MaxPages = 100;

  struct TFragment {
    int Left = 0;  // tenths of a millimetre from the body's left edge
    QString Text;
    TReportFont Font;
  };
  struct TRow {
    int Height = 0;  // to the next row, tenths of a millimetre
    std::vector<TFragment> Fragments;
  };
  // The page's rows at the body's width, top to bottom.
  static std::vector<TRow> LayOut(const QString& html, int bodyWidth);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return int(FRows.size()); }

 private:
  QString FHtml;
  std::vector<TRow> FRows;
  size_t FNext = 0;
  const TRow* FCurrent = nullptr;
};
