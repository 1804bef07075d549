#include "controls/tableblocks.h"

#include "controls/customkorveltable.h"
#include "controls/korveldraw.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "model/kernel/tournament.h"

#include <QImage>
#include <optional>

namespace tableblocks {

int32_t TagAt(const TCustomKorvelTable& table, int32_t col, int32_t row) {
  const TKorvelTableCell* cell = table.GetCell(col, row);
  return cell ? cell->Tag : 0;
}

int32_t RowBelow(const TCustomKorvelTable& table, int32_t col, int32_t row, bool positiveOnly) {
  const int32_t tag = TagAt(table, col, row);
  const auto other = [&](int32_t t) { return (positiveOnly ? t > 0 : t != 0) && t != tag; };
  int32_t r = row + 1;
  while (r < table.Rows() && !other(TagAt(table, col, r)))
    ++r;
  if (r >= table.Rows())
    return -1;
  const int32_t next = TagAt(table, col, r);
  while (r + 1 < table.Rows() && TagAt(table, col, r + 1) == next)
    ++r;
  return r;
}

int32_t RowAbove(const TCustomKorvelTable& table, int32_t col, int32_t row) {
  const int32_t tag = TagAt(table, col, row);
  int32_t r = row - 1;
  while (r > 0 && (TagAt(table, col, r) == 0 || TagAt(table, col, r) == tag))
    --r;
  if (r <= 0)
    return -1;
  const int32_t previous = TagAt(table, col, r);
  while (r - 1 > 0 && TagAt(table, col, r - 1) == previous)
    --r;
  return r;
}

int32_t ColBeside(const TCustomKorvelTable& table, int32_t col, int32_t row, int32_t step) {
  const int32_t tag = TagAt(table, col, row);
  const TKorvelTableRow* cells = row >= 0 && row < table.Rows() ? table.KorvelTableRows().At(row) : nullptr;
  const int32_t count = cells ? cells->Cols() : 0;
  for (int32_t c = col + step; c >= 0 && c < count; c += step)
    if (TagAt(table, c, row) != 0 && TagAt(table, c, row) != tag)
      return c;
  return -1;
}

}  // namespace tableblocks

namespace dayheader {

void FitFont(TReportCanvas& c, const QString& text, int32_t width, int32_t start) {
  c.Font.Size = start;
  while (c.TextWidth(text) > width && c.Font.Size > 8)
    --c.Font.Size;
}

QRect Band(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int32_t PaintLogo(TCustomKorvelTable& table, TReportCanvas& c, const TTournament& tournament, int32_t X, int32_t Y,
                  int32_t W, int32_t box) {
  const std::optional<QImage> logo =
      Edition() == edRERUD ? ReadTournamentLogoPicture(tournament) : ReadTournamentLogo(tournament, false);
  if (!logo)
    return W;
  const int32_t right = X + W;
  table.DrawPictureScaled(c, &*logo, TRect{right - box, Y, right, Y + box});
  c.Line(right - box, Y, right - box, Y + box);
  c.Line(right, Y, right, Y + box);
  return W - box;
}

void PaintFoot(TReportCanvas& c, const TTournament& tournament, int32_t X, int32_t Y, int32_t textWidth,
               int32_t lineHeight) {
  const int32_t h = lineHeight;
  c.Font.Size = 8;
  c.DrawText(Band(X, Y + 4 * h, X + textWidth, Y + 5 * h),
             FormatDateTimeDisplay(Program().Clock->Now()) + QStringLiteral(" "),
             dtRight | dtVCenter | dtSingleLine | dtNoPrefix);
  const QRect foot = Band(X, Y + 5 * h, X + textWidth, Y + 6 * h);
  c.DrawText(foot, tournament.Website + QStringLiteral(" "), dtRight | dtVCenter | dtSingleLine | dtNoPrefix);
  c.DrawText(foot, GetApplicationTitle(), dtCenter | dtVCenter | dtSingleLine | dtNoPrefix);
  c.DrawText(foot, QStringLiteral(" ") + tournament.ClubName, dtLeft | dtVCenter | dtSingleLine | dtNoPrefix);
}

}  // namespace dayheader
