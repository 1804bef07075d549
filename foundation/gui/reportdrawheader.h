#pragma once

#include <memory>

struct TDisplayPage;

// A draw view that paints its own page header; the header control stretches it into its box.
class IReportDrawHeader {
 public:
  virtual ~IReportDrawHeader() = default;
  virtual int HeaderType() const = 0;  // 1..3 print the view's own header
  virtual std::shared_ptr<const TDisplayPage> PaintHeaderToPage() const = 0;
};
