#pragma once

#include "reports/engine/report.h"

class TMatchList;
class TQRKorvelFooter;
class TQRMatchFormLabel;

// Match forms: one strip a match, one below the other on landscape pages, with the report
// footer.
class TqrMatchForm : public TReport {
 public:
  TqrMatchForm();

  TReportBand* DetailBand1 = nullptr;
  TReportBand* PageFooterBand1 = nullptr;
  TQRMatchFormLabel* QRMatchFormLabel1 = nullptr;
  TQRKorvelFooter* QRKorvelFooter1 = nullptr;
  int32_t ShowExtraInfo = 0;

  void Init(const TMatchList* matchList) { MatchList = matchList; }

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TMatchList* MatchList = nullptr;
  int32_t index = 0;
};
