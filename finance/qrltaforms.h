#pragma once

#include "reports/engine/report.h"
#include "reports/engine/reportprintable.h"

#include <QString>
#include <functional>
#include <vector>

class TEvent;
class TFormCanvas;
class TQRKorvelFooter;

// A hand-drawn part of a form: the drawing gets the canvas at the control's top left and the
// control's width, in tenths of a millimetre.
class TFormDrawing final : public TReportPrintable {
 public:
  std::function<void(TFormCanvas& f, int width)> OnDraw;
  void Print(TReport& report, int ofsX, int ofsY) override;
};

// The association's entry analysis form: a title block with the tournament's name, code and
// dates on the first page, then one row per event with its entries and three boxes to tick.
// Each page ends with the report footer. A4 portrait, 184.7 mm wide.
class TqrLTA_Administration final : public TReport {
 public:
  TqrLTA_Administration();

  QString TournamentName;
  QString TournamentNr;  // the per-tournament setting "TournamentNr"
  QString PlayingDates;
  TReportBand* TitleBand = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelFooter* QRKorvelFooter1 = nullptr;

  void Init(const std::vector<TEvent*>* eventList) { EventList = eventList; }
  // The height of the title block.
  static int TitleHeight();

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;

 private:
  void DrawTitle(TFormCanvas& f, int width) const;
  void DrawEventRow(TFormCanvas& f, int width) const;

  const std::vector<TEvent*>* EventList = nullptr;
  size_t index = 0;
  QString FEventName, FEntries;
};

// The association's income and expenditure summary: a fixed empty form to fill in by hand,
// one page with the report footer. It reads nothing of the tournament.
class TqrLTA_Income final : public TReport {
 public:
  TqrLTA_Income();

  TReportBand* DetailBand1 = nullptr;
  TQRKorvelFooter* QRKorvelFooter1 = nullptr;

  void Init(const std::vector<TEvent*>* eventList) { EventList = eventList; }
  static int FormHeight();

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;

 private:
  const std::vector<TEvent*>* EventList = nullptr;
  int32_t FRecords = 0;
};
