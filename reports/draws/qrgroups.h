#pragma once

#include "reports/engine/reportunit.h"

#include <vector>

class TDraw;
class TQRKorvelLabel;
class TQRRoundRobinGroupLabel;

// The round-robin groups of chosen events for posting: per event a heading, then its groups
// side by side, NumLabels to a row, the row as high as its largest group; an event whose rows
// do not fit on the rest of the page starts on a new one.
class TqrGroups : public TReportUnit {
 public:
  TqrGroups();

  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel* lblEvent = nullptr;
  std::vector<TQRRoundRobinGroupLabel*> LabelList;  // the printables of a row, owned by the band
  bool ShowStartTime = true, ShowCourt = true, ShowClub = false, ShowCountry = false, ShowState = false,
       ShowMemberID = false;

  int NumLabels() const { return int(LabelList.size()); }
  // Makes n printables across the row, each a nth of its width.
  void SetNumLabels(int n);
  void Init(const std::vector<TDraw*>& drawList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return int(DrawList.size()); }

 private:
  void PlaceLabels();

  std::vector<TDraw*> DrawList;
  const TDraw* FirstDraw = nullptr;
  int32_t index = 0;
};
