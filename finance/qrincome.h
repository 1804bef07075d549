#pragma once

#include "reports/engine/reportunit.h"

#include <QString>
#include <cstdint>

class TIncomes;
class TQRKorvelLabel;
class TTournament;

// The statement of the budget: the incomes, then the expenses, each with its head, its lines
// and its total, and last the result of income over expenditure. A4 portrait.
class TqrIncome : public TReportUnit {
 public:
  explicit TqrIncome(const TTournament& tournament);

  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel* lblName = nullptr;
  TQRKorvelLabel* lblTotalCaption = nullptr;
  TQRKorvelLabel* lblAmount = nullptr;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;

 private:
  // What the current row of a section is: its head, a line, its foot; after both sections the
  // summary row.
  enum class TRowKind { Head, Line, Foot, Summary, Done };
  void ShowRow(TRowKind kind);

  const TTournament& FTournament;
  const TIncomes* IncomeList = nullptr;
  int32_t FSection = 0;
  int32_t FLine = 0;
  TRowKind FNext = TRowKind::Head;
};
