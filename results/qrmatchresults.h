#pragma once

#include "reports/engine/report.h"

class TLocation;
class TMatchList;
class TQRKorvelHeader;
class TQRMatchResultLabel;

// Result cards, 21 a landscape page in three columns of seven, below the report header titled
// "Results Form" with the day and the location.
class TqrMatchResults : public TReport {
 public:
  TqrMatchResults();

  TReportBand* PageHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRMatchResultLabel* QRMatchResultLabel1 = nullptr;
  const TLocation* Location = nullptr;
  int32_t ShowExtraInfo = 0;
  bool ShowMatchNr = false;

  void Init(const TMatchList* matchList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TMatchList* MatchList = nullptr;
  int32_t FRecord = 0;
};
