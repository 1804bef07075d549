#pragma once

#include "foundation/exceptions.h"
#include "reports/draws/drawprinter.h"
#include "reports/draws/drawsection.h"
#include "reports/draws/printdrawshost.h"
#include "reports/draws/printdrawview.h"
#include "reports/draws/reportdraw.h"

#include <QMap>
#include <QStringList>
#include <functional>

// The program as the print-draws dialogs see it: views and days handed in, settings kept in
// maps, and every print job, report run and sub-dialog recorded.
class TFakePrintDrawsHost final : public IPrintDrawsHost {
 public:
  std::vector<IPrintDrawView*> AllViews;
  std::vector<TDateTime> Days;
  QMap<QString, int32_t> Integers;
  QMap<QString, QString> Memos;
  std::vector<IPrintDrawView*> Saved;
  // One entry per job: the names of its views joined by "+".
  QStringList Jobs;
  // One entry per report run: "preview" or "print" and the section count.
  QStringList Reports;
  std::vector<TDraw*> FooterDialogs;
  bool PageSetupResult = false;
  std::function<void(TPrintDraw&)> OnPageSetup;
  bool ReportDelivered = true;
  bool FailJobs = false;

  std::vector<IPrintDrawView*> Views() override { return AllViews; }
  std::vector<TDateTime> TournamentDays() override { return Days; }
  QString DayText(TDateTime day) override { return QStringLiteral("day %1").arg(day); }
  int32_t GetSettingInteger(const QString& name, int32_t defaultValue) override {
    return Integers.value(name, defaultValue);
  }
  void SetSettingInteger(const QString& name, int32_t value) override { Integers[name] = value; }
  QString GetSettingMemoFirstLine(const QString& name) override { return Memos.value(name); }
  void SetSettingMemoText(const QString& name, const QString& text) override { Memos[name] = text; }
  void SaveKorvelDrawSettings(IPrintDrawView* view) override { Saved.push_back(view); }
  QString PrinterName() override { return QStringLiteral("Desk printer"); }
  bool PageSetup(TPrintDraw& draw) override {
    if (OnPageSetup)
      OnPageSetup(draw);
    return PageSetupResult;
  }
  void PrintJob(TDrawPrinter& printer) override {
    if (FailJobs)
      throw Exception(QStringLiteral("The printer could not start the print job"));
    QStringList names;
    for (auto& d : printer.Draws)
      names << d->KorvelTable->GetDrawName();
    Jobs << names.join(u'+');
  }
  bool RunDrawReport(TqrDraw& report, bool preview) override {
    Reports
        << QStringLiteral("%1 %2").arg(preview ? "preview" : "print").arg(report.DrawSectionList->Count());
    return ReportDelivered;
  }
  void ShowDrawFooterProperties(TDraw* draw) override { FooterDialogs.push_back(draw); }
};
