#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"
#include "scheduling/schedulerow.h"

#include <QImage>
#include <vector>

class TQRKorvelImage;
class TQRKorvelLabel;

namespace str::qrconflicts {
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Draw{0, "Draw"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Comment{0, "Comment"};
}  // namespace str::qrconflicts

// The printed findings of the schedule checks and the conflict lists: per line the match's
// picture when the line's player plays it, the player, the draw, the round, the time and the
// comment; every line after the first has a line above it. Portrait.
class TqrConflicts : public TReportUnit {
 public:
  TqrConflicts();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelImage* imgMatch = nullptr;
  TQRKorvelLabel *lblName = nullptr, *lblDraw = nullptr, *lblRound = nullptr, *lblTime = nullptr,
                 *lblComment = nullptr;

  // The lines and the title; the picture stands for a match the line's player plays.
  void Init(std::vector<TScheduleRow> rows, const QString& title, const QImage& matchPicture);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return int(FRows.size()); }

 private:
  std::vector<TScheduleRow> FRows;
  QString FTitle;
  QImage FMatchPicture;
  size_t FIndex = 0;
};
