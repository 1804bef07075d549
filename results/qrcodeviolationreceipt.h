#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"
#include "results/codeviolationform.h"

class IReportRunner;
class TCodeViolation;
class TQRCodeViolation;

namespace str::codeviolationreceipt {
inline constexpr TStringEntry Title{0, "Code Violation Record"};
}  // namespace str::codeviolationreceipt

// The record of one code violation on a page of its own, under the report header: one record,
// again on every run.
class TqrCodeviolationReceipt final : public TReportUnit {
 public:
  TqrCodeviolationReceipt();

  TReportBand* DetailBand1 = nullptr;
  TQRCodeViolation* QRCodeViolation1 = nullptr;

  void Init(const TCodeViolation* violation) { CodeViolation = violation; }

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;

 private:
  const TCodeViolation* CodeViolation = nullptr;
  int32_t FRecords = 0;
};

// The violation dialog's "Print": the record in the preview.
class TCodeViolationPreview final : public ICodeViolationPrint {
 public:
  explicit TCodeViolationPreview(IReportRunner& runner) : FRunner(runner) {}
  void PreviewCodeViolation(TCodeViolation* violation) override;

 private:
  IReportRunner& FRunner;
};
