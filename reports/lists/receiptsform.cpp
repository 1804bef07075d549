#include "reports/lists/receiptsform.h"

#include "reports/engine/applyprinter.h"
#include "reports/engine/reportrunner.h"

#include <algorithm>

TReceiptsForm::TReceiptsForm(TMakeReceipt makeReceipt, IReportRunner& runner)
    : FMakeReceipt(std::move(makeReceipt)), FRunner(runner) {
  chkPage.Caption = LoadStr(str::receipts::OnePage);
  chkSort.Caption = LoadStr(str::receipts::Collate);
}

int TReceiptsForm::ReceiptsPerPage(const TReceiptReport& report) {
  const int height = std::max(1, report.ReceiptBand()->Height);
  return std::max(1, (report.PageHeight() - report.TopMargin - report.BottomMargin) / height);
}

std::vector<TPlayer*> TReceiptsForm::Collated(const std::vector<TPlayer*>& players, int receiptsPerPage) {
  const int count = int(players.size());
  const int perPage = std::max(1, receiptsPerPage);
  const int pages = (count + perPage - 1) / perPage;
  std::vector<TPlayer*> list;
  for (int page = 0; page < pages; ++page)
    for (int place = 0; place < perPage; ++place) {
      const int position = page + pages * place;
      list.push_back(position < count ? players[size_t(position)] : nullptr);
    }
  return list;
}

void TReceiptsForm::Ok() {
  std::unique_ptr<TReceiptReport> report = FMakeReceipt();
  ApplyCurrentPrinterToReport(*report);
  const std::vector<TPlayer*> list =
      chkSort.Checked ? Collated(PlayerList, ReceiptsPerPage(*report)) : PlayerList;
  report->Init(&list);
  report->SetOnePerPage(chkPage.Checked);
  FRunner.Run(*report);
}
