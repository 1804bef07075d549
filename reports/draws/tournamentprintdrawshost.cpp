#include "reports/draws/tournamentprintdrawshost.h"

#include "controls/drawviewset.h"
#include "foundation/exceptions.h"
#include "foundation/gui/displaylist.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "reports/draws/drawprinter.h"
#include "reports/draws/korveldrawprintview.h"
#include "reports/draws/reportdraw.h"
#include "reports/engine/previewexports.h"
#include "reports/engine/reportpdf.h"
#include "reports/engine/reportrunner.h"
#include "reports/gui/frmdrawprinterpreview.h"
#include "storage/drawviews.h"
#include "storage/settings.h"

#include <QPrinter>
#include <algorithm>

TTournamentPrintDrawsHost::TTournamentPrintDrawsHost(TTournament& tournament, TDrawViewSet& views, TDM* dm,
                                                     IUserInterface& ui, QWidget* owner)
    : FTournament(tournament), FViews(views), FDM(dm), FUI(ui), FOwner(owner) {}

TTournamentPrintDrawsHost::~TTournamentPrintDrawsHost() = default;

std::vector<IPrintDrawView*> TTournamentPrintDrawsHost::Views() {
  std::vector<IPrintDrawView*> result;
  for (int32_t e = 0; e < FTournament.Events().Count(); ++e) {
    const TEvent* event = FTournament.Events().Items(e);
    for (int32_t d = 0; d < event->Draws().Count(); ++d)
      for (TKorvelDraw* view : FViews.KorvelDraws(event->Draws()[d])) {
        auto& adapter = FAdapters[view];
        if (!adapter)
          adapter = std::make_unique<TKorvelDrawPrintView>(*view);
        result.push_back(adapter.get());
      }
  }
  return result;
}

std::vector<TDateTime> TTournamentPrintDrawsHost::TournamentDays() {
  std::vector<TDateTime> days;
  for (int32_t i = 0; i < FTournament.TournamentDays().Count(); ++i)
    days.push_back(FTournament.TournamentDays().Items(i)->Date);
  std::sort(days.begin(), days.end());
  return days;
}

QString TTournamentPrintDrawsHost::DayText(TDateTime day) {
  for (int32_t i = 0; i < FTournament.TournamentDays().Count(); ++i)
    if (FTournament.TournamentDays().Items(i)->Date == day)
      return FTournament.TournamentDays().Items(i)->AsString();
  return QString();
}

int32_t TTournamentPrintDrawsHost::GetSettingInteger(const QString& name, int32_t defaultValue) {
  return FDM ? TSettings(*FDM).GetSettingInteger(name, defaultValue) : defaultValue;
}

void TTournamentPrintDrawsHost::SetSettingInteger(const QString& name, int32_t value) {
  if (FDM)
    TSettings(*FDM).SetSettingInteger(name, value);
}

QString TTournamentPrintDrawsHost::GetSettingMemoFirstLine(const QString& name) {
  return FDM ? TSettings(*FDM).GetSettingMemoFirstLine(name) : QString();
}

void TTournamentPrintDrawsHost::SetSettingMemoText(const QString& name, const QString& text) {
  if (FDM)
    TSettings(*FDM).SetSettingMemoText(name, text);
}

void TTournamentPrintDrawsHost::SaveKorvelDrawSettings(IPrintDrawView* view) {
  auto* adapter = dynamic_cast<TKorvelDrawPrintView*>(view);
  if (!FDM || !adapter)
    return;
  const TKorvelDraw& k = adapter->View();
  TDrawView stored;
  stored.ID = k.ID();
  stored.DrawID = k.Draw() ? k.Draw()->ID() : 0;
  stored.SheetID = k.SheetID();
  stored.DrawSubType = k.DrawSubType();
  stored.PrintZoom = k.PrintZoom();
  stored.FitToPage = k.FitToPage;
  stored.Center = k.Center;
  stored.PaperOrientation = k.PaperOrientation == poLandscape ? 1 : 0;
  ::SaveKorvelDrawSettings(*FDM, stored);
}

QString TTournamentPrintDrawsHost::PrinterName() {
  return CurrentPrinter() ? CurrentPrinter()->printerName() : QString();
}

bool TTournamentPrintDrawsHost::PageSetup(TPrintDraw& draw) {
  return TFormDrawPrinterPreview::Execute(draw, FUI, FOwner);
}

void TTournamentPrintDrawsHost::PrintJob(TDrawPrinter& printer) {
  FUI.ProcessEvents();
  printer.Print();
  FUI.ProcessEvents();
}

bool TTournamentPrintDrawsHost::RunDrawReport(TqrDraw& report, bool preview) {
  if (preview) {
    // Draw pages are a pre-formatted print: no workbook or text exports.
    TPreviewExportsHidden hidden;
    if (Runner)
      return Runner->Run(report, TReportRun::Preview);
    return TProgramReportRunner().Run(report, TReportRun::Preview);
  }
  QPrinter* printer = CurrentPrinter();
  if (!printer)
    throw Exception(LoadStr(str::drawprinter::NoPrinter));
  PrintDisplayList(report.Prepare(TReportTarget::Printer), *printer);
  return true;
}

void TTournamentPrintDrawsHost::ShowDrawFooterProperties(TDraw* draw) {
  if (DrawFooterProperties)
    DrawFooterProperties(draw);
}
