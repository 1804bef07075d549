#include "reports/federation/qrofficiallabel.h"

#include "foundation/displayformat.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/people/country.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"

#include <map>

namespace str::officiallabel {
inline constexpr TStringEntry FamilyName{0, " Family Name"};
inline constexpr TStringEntry FirstName{0, " First Name"};
inline constexpr TStringEntry Total{0, "Total"};
inline constexpr TStringEntry Certification{0, " QOR Certification/Nat'l Certif."};
inline constexpr TStringEntry Nationality{0, " Nationality"};
inline constexpr TStringEntry Remarks{0, " Remarks"};
inline constexpr TStringEntry NonRegistered{0, "NON REG"};
inline constexpr TStringEntry OffCourtUmpire{0, "Worked as Off-court Umpire"};
inline constexpr TStringEntry OffCourtUmpireQualifying{0, "Worked qualifying as Off-court Umpire"};
inline constexpr TStringEntry Cross{0, "X"};
}  // namespace str::officiallabel

namespace {
namespace ol = str::officiallabel;

constexpr int32_t kOfficialChairUmpire = 10;
constexpr int32_t kOfficialChiefUmpire = 9;

// The tournament day a match counts on: the day of its earliest order-of-play cell, else the
// day of its planned date. None for a match without either.
const TTournamentDay* OfficialMatchDay(const TTournament& tournament, const TMatch& match) {
  const TOrderOfPlayItem* earliest = nullptr;
  for (const TOrderOfPlayItem* item : match.OrderOfPlayItems())
    if (!earliest || item->Date() < earliest->Date())
      earliest = item;
  if (earliest)
    return earliest->OrderOfPlay() ? earliest->OrderOfPlay()->TournamentDay : nullptr;
  return tournament.TournamentDays().ItemByDate(DateOf(match.PlayTime()));
}

// Walkovers and matches that were not played do not count.
bool IsOfficiatedMatch(const TMatch& match) {
  return IsOneOf(match.ScoreStatus(), {0, 2, 10, 11});
}

QString OfficialCertificationText(const TOfficial& official) {
  const int32_t function = official.QORfunction;
  if (function >= 1 && function <= 7)
    return OfficialCertificationToText(official.RefereeCertification);
  if (function == kOfficialChiefUmpire)
    return OfficialCertificationToText(official.ChiefUmpireCertification);
  if (function == kOfficialChairUmpire)
    return OfficialCertificationToText(official.ChairUmpireCertification);
  return QString();
}
}  // namespace

TQROfficialLabel::TQROfficialLabel() {
  Width = 1844;  // 697 × 57 design pixels
  Height = 151;
}

TQROfficialLabel::TRowValues TQROfficialLabel::RowValues(const TTournament& tournament,
                                                         const TOfficial& official) {
  TRowValues row;
  TDateTime first = EncodeDate(3000, 1, 1), last = EncodeDate(2000, 1, 1);
  for (const TTournamentDay* day : tournament.TournamentDays()) {
    first = std::min(first, DateOf(day->Date));
    last = std::max(last, DateOf(day->Date));
  }
  row.FirstDay = first;
  row.LastDay = last;

  // Matches per tournament day, on every day of the tournament.
  std::map<const TTournamentDay*, int32_t> counts;
  int32_t matches = 0;
  for (const TMatch* match : const_cast<TOfficial&>(official).Matches())
    if (IsOfficiatedMatch(*match))
      if (const TTournamentDay* day = OfficialMatchDay(tournament, *match)) {
        ++counts[day];
        ++matches;
      }

  const bool chair = official.QORfunction == kOfficialChairUmpire;
  const TDateTime start = DateOf(official.StartDate()), end = DateOf(official.EndDate());
  int32_t worked = 0;
  for (int i = 0; i < DayColumns; ++i) {
    const TDateTime d = first - 1 + i;
    if (d <= last)
      row.Weekdays[size_t(i)] = FormatShortDayName(d);
    if (!chair) {
      if (d >= start && d <= end) {
        row.Days[size_t(i)] = LoadStr(ol::Cross);
        ++worked;
      }
    } else if (const TTournamentDay* day = tournament.TournamentDays().ItemByDate(d)) {
      const auto it = counts.find(day);
      row.Days[size_t(i)] = QString::number(it == counts.end() ? 0 : it->second);
    }
  }
  row.Total = QString::number(chair ? matches : worked);
  row.Certification = OfficialCertificationText(official);
  row.NonRegistered = official.OfficialID.trimmed().isEmpty();
  row.Nationality = official.Country ? official.Country->Code : QString();
  if (official.WorkedQualies)
    row.Remarks =
        LoadStr(IsOneOf(Edition(), {edDEZURA, edMVJX, edRUREDI, edZIVOVA}) ? ol::OffCourtUmpire
                                                                           : ol::OffCourtUmpireQualifying) +
        QStringLiteral("  ");
  row.Remarks += official.Remarks;
  return row;
}

void TQROfficialLabel::Print(TReport& report, int ofsX, int ofsY) {
  if (!report.FinalPass() || !Enabled || !Official || !Tournament)
    return;
  const TRowValues row = RowValues(*Tournament, *Official);
  const TRect r = PageRect(ofsX, ofsY);
  TReportCanvas& c = report.Canvas();
  const TReportFont savedFont = c.Font;
  const bool savedClear = c.BrushClear;
  c.BrushClear = true;

  auto box = [&](int x1, int y1, int x2, int y2) { c.Rectangle(QRect(QPoint(x1, y1), QPoint(x2, y2))); };
  auto text = [&](int x1, int y1, int x2, int y2, const QString& value, int size, bool bold, int align) {
    c.Font.Size = size;
    c.Font.Bold = bold;
    c.DrawText(QRect(QPoint(x1, y1), QPoint(x2, y2)), value, dtSingleLine | dtNoPrefix | align);
  };
  // A box with its 6 pt caption at the top and its 8 pt value 3 mm lower.
  auto captioned = [&](int x1, int x2, int y1, int y2, const QString& caption, const QString& value,
                       bool bold, int align) {
    box(x1, y1, x2, y2);
    text(x1, y1, x2, y2, caption, 6, false, align);
    text(x1, y1 + 30, x2, y2, value, 8, bold, align);
  };

  SetGeometricPen(c, 0, 4);
  box(r.Left, r.Top, r.Right, r.Bottom);
  SetGeometricPen(c, 0, 1);
  const int x0 = r.Left, y0 = r.Top, row1 = r.Top + 75;
  captioned(x0, x0 + 350, y0, row1, LoadStr(ol::FamilyName), u' ' + Official->Name, true, dtLeft);
  captioned(x0 + 350, x0 + 650, y0, row1, LoadStr(ol::FirstName), u' ' + Official->FirstName, true, dtLeft);
  for (int i = 0; i < DayColumns; ++i) {
    const int x = x0 + 650 + 80 * i;
    captioned(x, x + 80, y0, row1, row.Weekdays[size_t(i)], row.Days[size_t(i)], false, dtCenter);
  }
  captioned(x0 + 1610, x0 + 1730, y0, row1, LoadStr(ol::Total), row.Total, true, dtCenter);
  box(x0 + 1730, y0, r.Right, r.Bottom);

  captioned(x0, x0 + 350, row1, r.Bottom, LoadStr(ol::Certification), u' ' + row.Certification, false,
            dtLeft);
  if (row.NonRegistered)
    text(x0, row1 + 30, x0 + 350, r.Bottom, LoadStr(ol::NonRegistered) + u' ', 8, true, dtRight);
  captioned(x0 + 350, x0 + 650, row1, r.Bottom, LoadStr(ol::Nationality), u' ' + row.Nationality, false,
            dtLeft);
  captioned(x0 + 650, r.Right, row1, r.Bottom, LoadStr(ol::Remarks), u' ' + row.Remarks, false, dtLeft);

  c.Font = savedFont;
  c.BrushClear = savedClear;
}
