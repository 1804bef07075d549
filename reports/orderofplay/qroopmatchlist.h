#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TOrderOfPlayItem;
class TQRKorvelLabel;
class TQROOPFooter;

// The order of play as a list of its matches round by round, each winner first and in bold
// with the score from its side when results are shown. A4 landscape.
class TqrOOPMatchList : public TReportUnit {
 public:
  TqrOOPMatchList();

  // The cells are not owned and must outlive the report's runs; sorted by the caller.
  void Init(const std::vector<TOrderOfPlayItem*>* cells);
  // "List with results": wider team columns and the score.
  void SetWithResults(bool withResults);

  // The two sides of a cell's match in print order, the score from the first printed side,
  // and whether the first printed side is the winner.
  struct TSides {
    QString First, Second, Score;
    bool FirstWon = false;
  };
  static TSides Sides(const TOrderOfPlayItem& cell);
  static QString EventText(const TOrderOfPlayItem& cell);

  bool ShowHeader = false;
  bool ShowScore = false;

  TReportBand* HeaderTextBand = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblHeader = nullptr, *lblRound = nullptr, *lblType = nullptr, *lblEvent = nullptr,
                 *lblTeam1 = nullptr, *lblTeam2 = nullptr, *lblScore = nullptr;
  TQROOPFooter* QROOPFooter1 = nullptr;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TOrderOfPlayItem*>* Cells = nullptr;
  int32_t index = 0;
};
