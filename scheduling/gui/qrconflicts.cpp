#include "scheduling/gui/qrconflicts.h"

#include "reports/engine/korvelimage.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/reportunits.h"

namespace {
const int kConflictLine = PixelsToReportUnits(22);

// The columns' left edges and widths, tenths of a millimetre.
struct TConflictColumn {
  int Left, Width;
};
constexpr TConflictColumn kName{70, 400}, kDraw{470, 380}, kRound{850, 200}, kTime{1050, 420},
    kComment{1470, 376};

TQRKorvelLabel* AddConflictLabel(TReportBand* band, TConflictColumn column, const QString& caption = {}) {
  auto* label = band->Add<TQRKorvelLabel>();
  label->Left = column.Left;
  label->Width = column.Width;
  label->Top = 10;
  label->Height = kConflictLine - 10;
  label->Caption = caption;
  label->Font.Size = 9;
  return label;
}
}  // namespace

TqrConflicts::TqrConflicts() : TReportUnit(false) {
  namespace t = str::qrconflicts;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, kConflictLine);
  ColumnHeaderBand1->FrameBottom = true;
  for (const auto& [column, text] :
       {std::pair{kName, t::Name}, std::pair{kDraw, t::Draw}, std::pair{kRound, t::Round},
        std::pair{kTime, t::Time}, std::pair{kComment, t::Comment}})
    AddConflictLabel(ColumnHeaderBand1, column, LoadStr(text))->Font.Bold = true;
  DetailBand1 = AddBand(TBandKind::Detail, kConflictLine);
  imgMatch = DetailBand1->Add<TQRKorvelImage>();
  imgMatch->Left = 0;
  imgMatch->Top = 5;
  imgMatch->Width = 60;
  imgMatch->Height = kConflictLine - 10;
  lblName = AddConflictLabel(DetailBand1, kName);
  lblDraw = AddConflictLabel(DetailBand1, kDraw);
  lblRound = AddConflictLabel(DetailBand1, kRound);
  lblTime = AddConflictLabel(DetailBand1, kTime);
  lblComment = AddConflictLabel(DetailBand1, kComment);
}

void TqrConflicts::Init(std::vector<TScheduleRow> rows, const QString& title, const QImage& matchPicture) {
  FRows = std::move(rows);
  FTitle = title;
  FMatchPicture = matchPicture;
}

void TqrConflicts::BeforePrint(bool&) {
  FIndex = 0;
  lblComment->Width = BandWidth(DetailBand1) - lblComment->Left;
  StartRun(FTitle);
}

void TqrConflicts::NeedData(bool& moreData) {
  moreData = FIndex < FRows.size();
  if (!moreData)
    return;
  const TScheduleRow& row = FRows[FIndex];
  DetailBand1->FrameTop = FIndex > 0;
  const bool plays = row.Image == TScheduleRowImage::Match || row.Image == TScheduleRowImage::Finished;
  imgMatch->SetPicture(plays ? FMatchPicture : QImage());
  lblName->Caption = row.Name;
  lblDraw->Caption = row.Draw;
  lblRound->Caption = row.Round;
  // A match without a time prints a blank.
  lblTime->Caption = row.Draw.isEmpty() || !row.Time.isEmpty() ? row.Time : QStringLiteral(" ");
  lblComment->Caption = row.Comment;
  ++FIndex;
}
