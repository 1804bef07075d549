#pragma once

class QPrinterInfo;
class TReport;

// Before a report is previewed or printed: its paper becomes the paper of the desktop's
// default printer, or A4 when there is no printer.
void ApplyCurrentPrinterToReport(TReport& report);
// The same for a given printer (a null printer: A4).
void ApplyPrinterToReport(TReport& report, const QPrinterInfo& printer);
