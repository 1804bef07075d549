#pragma once

#include "reports/engine/report.h"

class TQRKorvelFooter;
class TQRKorvelHeader;

// The shape every list report shares: A4 with 12.7 mm margins, the report header filling
// the page header band (as high as the header) and the report footer in a 7.4 mm page
// footer band that exports leave out. Each run starts by stretching both to their bands,
// giving the header the report's title and the report the application's title as its
// document name. A report with groups keeps its group key as a member; the group band reads
// it under the expression's name.
class TReportUnit : public TReport {
 public:
  explicit TReportUnit(bool landscape);

  TReportBand* PageHeaderBand1 = nullptr;
  TReportBand* PageFooterBand1 = nullptr;
  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRKorvelFooter* QRKorvelFooter1 = nullptr;
  QString GroupKey;

  static int FooterHeight() { return 74; }

 protected:
  // The group band that breaks on GroupKey, with a footer band when its height is given.
  TReportBand* AddGroupOnKey(const QString& expressionName, int height, int footerHeight = -1);
  // The start of every run: positions are the report's own; this does the shared part.
  void StartRun(const QString& title);
};
