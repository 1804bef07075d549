#pragma once

#include "reports/draws/printdrawshost.h"

#include <functional>
#include <map>
#include <memory>

class IReportRunner;
class IUserInterface;
class QWidget;
class TDM;
class TDrawViewSet;
class TKorvelDraw;
class TKorvelDrawPrintView;
class TTournament;

// The print-draws dialogs on the open tournament: its draw views, its days, the settings and
// view print settings in the tournament file, the current printer and the program's preview.
class TTournamentPrintDrawsHost final : public IPrintDrawsHost {
 public:
  TTournamentPrintDrawsHost(TTournament& tournament, TDrawViewSet& views, TDM* dm, IUserInterface& ui,
                            QWidget* owner = nullptr);
  ~TTournamentPrintDrawsHost() override;

  // The draw footer properties dialog, once it exists; none: the draw prints as it is.
  std::function<void(TDraw*)> DrawFooterProperties;
  // Where a previewed draw report goes, as every other print's preview; none: the program's
  // own preview window.
  IReportRunner* Runner = nullptr;

  std::vector<IPrintDrawView*> Views() override;
  std::vector<TDateTime> TournamentDays() override;
  QString DayText(TDateTime day) override;
  int32_t GetSettingInteger(const QString& name, int32_t defaultValue) override;
  void SetSettingInteger(const QString& name, int32_t value) override;
  QString GetSettingMemoFirstLine(const QString& name) override;
  void SetSettingMemoText(const QString& name, const QString& text) override;
  void SaveKorvelDrawSettings(IPrintDrawView* view) override;
  QString PrinterName() override;
  bool PageSetup(TPrintDraw& draw) override;
  void PrintJob(TDrawPrinter& printer) override;
  bool RunDrawReport(TqrDraw& report, bool preview) override;
  void ShowDrawFooterProperties(TDraw* draw) override;

 private:
  TTournament& FTournament;
  TDrawViewSet& FViews;
  TDM* FDM;
  IUserInterface& FUI;
  QWidget* FOwner;
  std::map<TKorvelDraw*, std::unique_ptr<TKorvelDrawPrintView>> FAdapters;
};
