#pragma once

#include "reports/engine/exportitem.h"
#include "reports/engine/reportprintable.h"

#include <functional>

// A report memo: text wrapped at the control's width over as many lines as it needs. With
// Stretch on its band grows to hold every line, so a long note pushes the next band down
// instead of running into it. It hands its text to exports as one cell.
class TQRKorvelMemo : public TReportPrintable {
 public:
  TQRKorvelMemo();

  QString Lines;
  TTextAlignment Alignment = TTextAlignment::Left;
  bool Stretch = true;
  // Gives the text to print; it runs when the band measures the memo and when it prints.
  std::function<void(TQRKorvelMemo& memo, QString& text)> OnPrint;

  // The text as it prints now (Lines, then OnPrint).
  QString PrintText();
  int StretchHeight(TReport& report) override;
  void Print(TReport& report, int ofsX, int ofsY) override;

 private:
  int Flags() const;
};
