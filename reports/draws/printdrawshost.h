#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <vector>

class IPrintDrawView;
class TDraw;
class TDrawPrinter;
class TPrintDraw;
class TqrDraw;

// What the print-draws dialogs need of the program: the draw views, the tournament days, the
// tournament's settings, and the ways out to the printer, the preview and the sub-dialogs.
// The application implements it on the open tournament; tests hand in a fake.
class IPrintDrawsHost {
 public:
  virtual ~IPrintDrawsHost() = default;

  // Every view, by event in tournament order, draw in event order, view in sheet order.
  virtual std::vector<IPrintDrawView*> Views() = 0;
  // The tournament days in date order.
  virtual std::vector<TDateTime> TournamentDays() = 0;
  virtual QString DayText(TDateTime day) = 0;  // the day as its own AsString gives it

  virtual int32_t GetSettingInteger(const QString& name, int32_t defaultValue) = 0;
  virtual void SetSettingInteger(const QString& name, int32_t value) = 0;
  virtual QString GetSettingMemoFirstLine(const QString& name) = 0;
  virtual void SetSettingMemoText(const QString& name, const QString& text) = 0;
  // Stores the view's zoom, fit-to-page, centring and orientation with the tournament.
  virtual void SaveKorvelDrawSettings(IPrintDrawView* view) = 0;

  virtual QString PrinterName() = 0;
  // The page set-up of one draw; true when closed with OK.
  virtual bool PageSetup(TPrintDraw& draw) = 0;
  // Sends the printer's draws to the printer as one job; raises when it fails.
  virtual void PrintJob(TDrawPrinter& printer) = 0;
  // Prints the report, or shows it in the preview; true when its pages went to the printer
  // or into a file (from the preview: when the user printed or saved there).
  virtual bool RunDrawReport(TqrDraw& report, bool preview) = 0;
  // The draw footer properties of one draw; absent until that dialog exists.
  virtual void ShowDrawFooterProperties(TDraw* draw) = 0;
};
