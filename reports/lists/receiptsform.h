#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "reports/engine/report.h"

#include <functional>
#include <memory>
#include <vector>

class IReportRunner;
class TPlayer;

namespace str::receipts {
inline constexpr TStringEntry Caption{0, "Receipts"};
inline constexpr TStringEntry OnePage{0, "1 player per page"};
inline constexpr TStringEntry Collate{0, "Sort collating"};
}  // namespace str::receipts

// The fee receipt report the receipts print runs: one receipt per detail band, an empty
// place for a null player.
class TReceiptReport : public TReport {
 public:
  virtual TReportBand* ReceiptBand() const = 0;
  // Every receipt on a page of its own.
  virtual void SetOnePerPage(bool onePerPage) = 0;
  virtual void Init(const std::vector<TPlayer*>* playerList) = 0;
};

// "Receipts": the fee receipts of the chosen players, several to a page; collated, the pages
// stack so that cutting them keeps the players in order.
class TReceiptsForm {
 public:
  using TMakeReceipt = std::function<std::unique_ptr<TReceiptReport>()>;

  TReceiptsForm(TMakeReceipt makeReceipt, IReportRunner& runner);

  TCheckField chkPage, chkSort;
  std::vector<TPlayer*> PlayerList;

  // The whole receipts that fit between the page's margins.
  static int ReceiptsPerPage(const TReceiptReport& report);
  // Page by page, place by place: the player at p + pages × r, or an empty place.
  static std::vector<TPlayer*> Collated(const std::vector<TPlayer*>& players, int receiptsPerPage);
  // OK: the receipts in the preview.
  void Ok();

 private:
  TMakeReceipt FMakeReceipt;
  IReportRunner& FRunner;
};
