#pragma once

#include "reports/engine/report.h"

class TMatchList;
class TQRMatchSign;

// Match signs: one a landscape page, or two a portrait page below a line each.
class TqrMatchSigns : public TReport {
 public:
  TqrMatchSigns();

  TReportBand* DetailBand1 = nullptr;
  TQRMatchSign* QRMatchSign1 = nullptr;
  bool ShowRound = false;
  bool ShowMatchNr = false;

  // The list, one sign a page.
  void Init(const TMatchList* matchList);
  // 1 or 2 signs a page; other numbers change nothing.
  void SetSignsPerPage(int numSigns);
  int SignsPerPage() const { return FSignsPerPage; }

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TMatchList* MatchList = nullptr;
  int32_t index = 0;
  int FSignsPerPage = 1;
};
