#pragma once

class QPrinterInfo;
class TReport;

// Before a report is previewed or printed: its paper becomes that of the printer chosen in the
// program's printer set-up, or A4 when none is chosen. The printer gives the paper size only:
// every report keeps its own orientation.
void ApplyCurrentPrinterToReport(TReport& report);
// The same for a given printer (a null printer: A4).
void ApplyPrinterToReport(TReport& report, const QPrinterInfo& printer);
