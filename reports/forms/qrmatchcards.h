#pragma once

#include "reports/engine/report.h"

class TMatch;
class TMatchList;
class TQRMatchCardLabel;

// The order codes of the match-card selection, which the report also breaks on: 0 time (a new
// column each day), 1 location (a new column), 2 event (a new page), 3 court (a new page).
enum TMatchCardOrder : int32_t { mcoTime = 0, mcoLocation = 1, mcoEvent = 2, mcoCourt = 3 };

// Match cards in two columns: six a landscape page, or eight a portrait one; optionally a
// new column or page where the order's key changes.
class TqrMatchCards : public TReport {
 public:
  TqrMatchCards();

  TReportBand* DetailBand1 = nullptr;
  TQRMatchCardLabel* QRMatchCardLabel1 = nullptr;
  int32_t ShowExtraInfo = 0;
  bool ShowMatchNr = false;
  int32_t GroupType = mcoTime;
  bool NewPageAfterGroup = false;

  void Init(const TMatchList* matchList) { MatchList = matchList; }
  // 8: portrait, four cards a column; any other number: six, landscape.
  void SetCardsPerPage(int numCards) { FCardsPerPage = numCards; }
  int CardsPerPage() const { return FCardsPerPage == 8 ? 8 : 6; }

  // Whether two matches fall in one group of the order.
  static bool SameGroup(int32_t groupType, const TMatch& a, const TMatch& b);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TMatchList* MatchList = nullptr;
  int32_t index = 0;
  int FCardsPerPage = 6;
};
