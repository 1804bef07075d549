#include "controls/korveldraw.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <optional>

namespace str::drawheader {
inline constexpr TStringEntry Initials{0, "Paraaf:"};
inline constexpr TStringEntry WeekOf{0, "Week of"};
inline constexpr TStringEntry CityCountry{0, "City,Country"};
inline constexpr TStringEntry PrizeMoney{0, "Prize Money US$"};
inline constexpr TStringEntry Grade{0, "Grade"};
inline constexpr TStringEntry TournamentKey{0, "Tourn. Key"};
inline constexpr TStringEntry TournamentDate{0, " Datum Toernooi"};
inline constexpr TStringEntry Week{0, " Week"};
inline constexpr TStringEntry Stars{0, " Dames/Heren NRt ........ sterren"};
inline constexpr TStringEntry AcceptanceDate{0, " Datum ranglijst acceptatie"};
inline constexpr TStringEntry SeedingDate{0, " Datum ranglijst plaatsing"};
inline constexpr TStringEntry TournamentCategory{0, " Toernooicategorie"};
inline constexpr TStringEntry Place{0, " Plaats"};
inline constexpr TStringEntry AgeGroup{0, " Leeftijdscategorie"};
inline constexpr TStringEntry BirthYears{0, " Geboortejaren"};
inline constexpr TStringEntry AndLater{0, " en later"};
}  // namespace str::drawheader

namespace {
// A logo is a picture file the user chose; a damaged or huge one is skipped, never decoded
// into an allocation it does not fit.
constexpr qint64 kMaxLogoPixels = 16 * 1024 * 1024;

std::optional<QImage> ReadPicture(QIODevice* device) {
  QImageReader reader(device);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxLogoPixels)
    return std::nullopt;
  QImage image;
  if (!reader.read(&image) || image.isNull())
    return std::nullopt;
  return image;
}

struct TFontSizes {
  int Large = 16;
  int Small = 8;
};

// From 32 points down until "0" fits a line: the first size under two lines is the large
// size, the first that fits one line the small size.
TFontSizes SearchFontSizes(TReportCanvas& c, int h) {
  const TReportFont saved = c.Font;
  TFontSizes sizes;
  bool large = false;
  for (int size = 32; size >= 1; --size) {
    c.Font.Size = size;
    const int height = c.TextHeight(QStringLiteral("0")) + 2;
    if (!large && height < 2 * h) {
      sizes.Large = size;
      large = true;
    }
    if (height <= h) {
      sizes.Small = size;
      break;
    }
  }
  c.Font = saved;
  return sizes;
}

// Lowers the size by one while the text is wider than `width` and the size above 8.
void FitFontSize(TReportCanvas& c, const QString& text, int width) {
  while (c.TextWidth(text) > width && c.Font.Size > 8)
    --c.Font.Size;
}

void Text(TReportCanvas& c, const QRect& box, const QString& text, int flags) {
  c.DrawText(box, text, flags | dtSingleLine | dtNoPrefix);
}

QString TournamentName(const TTournament& t) {
  return t.TournamentInformation ? t.TournamentInformation->TournamentName : QString();
}

// The tournament's name, bold, at the top left, in the large size lowered to fit the width.
void TournamentLine(TReportCanvas& c, const TTournament& t, int X, int Y, int W, int size) {
  const QString name = QStringLiteral(" ") + TournamentName(t);
  c.Font.Bold = true;
  c.Font.Size = size;
  FitFontSize(c, name, W);
  c.TextOut(X, Y, name);
}

QRect Band(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The foot band: web site, program title and club.
void FootBand(TReportCanvas& c, const QRect& band, const TTournament& t, const QString& regionalWebsite,
              int size) {
  c.Font.Size = size;
  const QString website = Edition() == edMVJX ? regionalWebsite : t.Website;
  Text(c, band, website + QStringLiteral(" "), dtRight | dtVCenter);
  Text(c, band, GetApplicationTitle(), dtCenter | dtVCenter);
  Text(c, band, QStringLiteral(" ") + t.ClubName, dtLeft | dtVCenter);
}
}  // namespace

std::shared_ptr<const TDisplayPage> TKorvelDraw::PaintHeaderToPage() const {
  return const_cast<TKorvelDraw*>(this)->PaintHeaderToMetaFile();
}

void TKorvelDraw::PaintHeaderToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset,
                                      int32_t AWidth, int32_t AHeight) {
  PaintHeader(ACanvas, Xoffset, Yoffset, AWidth, AHeight);
}

// The footer repeats the header's design; the table itself asks for none.
void TKorvelDraw::PaintFooterToCanvas(TReportCanvas& ACanvas, int32_t Xoffset, int32_t Yoffset,
                                      int32_t AWidth, int32_t AHeight) {
  PaintHeader(ACanvas, Xoffset, Yoffset, AWidth, AHeight);
}

void TKorvelDraw::PaintHeader(TReportCanvas& ACanvas, int32_t X, int32_t Y, int32_t W, int32_t H) {
  if (!FDraw)
    return;
  ACanvas.BrushClear = true;
  if (FHeaderType == 1)
    PaintAgeFormHeader(ACanvas, X, Y, W, H);
  else if (FHeaderType == 2)
    PaintRankingFormHeader(ACanvas, X, Y, W, H);
  else if (IsFederationEdition())
    PaintFederationHeader(ACanvas, X, Y, W, H);
  else
    PaintStandardHeader(ACanvas, X, Y, W, H);
}

// The tournament's logo file, scaled into the square box at the strip's right edge; without
// a file name, and only where `pictureFallback`, the logo picture stored with the tournament.
// True when a picture was drawn.
std::optional<QImage> ReadTournamentLogo(const TTournament& tournament, bool pictureFallback) {
  std::optional<QImage> picture;
  const QString logo = tournament.Logo.trimmed();
  if (!logo.isEmpty()) {
    if (QFileInfo(logo).isFile()) {
      QFile file(logo);
      if (file.open(QIODevice::ReadOnly))
        picture = ReadPicture(&file);
    }
  } else if (pictureFallback) {
    picture = ReadTournamentLogoPicture(tournament);
  }
  return picture;
}

std::optional<QImage> ReadTournamentLogoPicture(const TTournament& tournament) {
  if (tournament.LogoPicture.isEmpty())
    return std::nullopt;
  QByteArray bytes = tournament.LogoPicture;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return ReadPicture(&buffer);
}

bool TKorvelDraw::DrawLogo(TReportCanvas& ACanvas, int32_t right, int32_t top, int32_t box,
                           bool pictureFallback) {
  const TTournament* tournament = FDraw ? FDraw->Tournament() : nullptr;
  if (!tournament)
    return false;
  const std::optional<QImage> picture = ReadTournamentLogo(*tournament, pictureFallback);
  if (!picture)
    return false;
  DrawPictureScaled(ACanvas, &*picture, TRect{right - box, top, right, top + box});
  return true;
}

void TKorvelDraw::PaintStandardHeader(TReportCanvas& c, int32_t X, int32_t Y, int32_t W, int32_t H) {
  const TTournament& t = *FDraw->Tournament();
  const int h = (H - 10) / 6;
  const TFontSizes sizes = SearchFontSizes(c, h);
  const int right = X + W;
  if (DrawLogo(c, right, Y, 6 * h, true))
    W -= 6 * h;

  TournamentLine(c, t, X, Y, W, sizes.Large);
  c.Font.Bold = false;

  if (t.TournamentType == 1) {
    c.Font.Size = 6;
    Text(c, Band(X, Y, right, Y + 4 * h), LoadStr(str::drawheader::Initials) + QString(40, u' '),
         dtRight | dtBottom);
  }

  c.Line(X, Y + 5 * h, X + W, Y + 5 * h);
  const QString drawLine = QStringLiteral(" ") + GetDrawName();
  c.Font.Size = sizes.Large;
  FitFontSize(c, drawLine, W);
  Text(c, Band(X, Y + int(Round(2.5 * h)), X + W, Y + 5 * h), drawLine, dtLeft);

  c.Font.Size = sizes.Small;
  const QString printed = FormatDateTimeDisplay(Program().Clock->Now()) + QStringLiteral(" ");
  Text(c, Band(X, Y + 4 * h, X + W, Y + 5 * h), printed, dtRight | dtBottom);

  FootBand(c, Band(X, Y + 5 * h, X + W, Y + 6 * h), t, RegionalFederationWebsite, sizes.Small);
  c.Line(X, Y + 6 * h, X + W, Y + 6 * h);
}

void TKorvelDraw::PaintFederationHeader(TReportCanvas& c, int32_t X, int32_t Y, int32_t W, int32_t H) {
  using namespace str::drawheader;
  const TTournament& t = *FDraw->Tournament();
  const TTournamentInformation* info = t.EventTournamentInformation(FDraw->Event());
  const int h = (H - 10) / 6;
  const TFontSizes sizes = SearchFontSizes(c, h);
  DrawLogo(c, X + W, Y, 60, true);
  const QRect R(QPoint(X, Y), QPoint(X + W - 1, Y + int(Round(2.5 * h)) - 1));

  TournamentLine(c, t, X, Y, W, sizes.Large);

  c.Font.Size = 10;
  c.Font.Italic = true;
  c.TextOut(R.left(), R.top() + 30, info ? info->Circuit : QString());
  c.Font.Italic = false;
  c.TextOut(R.left() + 300, R.top() + 30, GetDrawName());
  c.Font.Bold = false;

  auto field = [&c, &R](int dx, const QString& label, const QString& value) {
    c.Font.Size = 6;
    c.TextOut(R.left() + dx, R.top() + 65, label);
    c.Font.Size = 8;
    c.TextOut(R.left() + dx, R.top() + 75, value);
  };
  field(0, LoadStr(WeekOf),
        t.WeekOf != 0 ? FormatDateTime(QStringLiteral("dd mmm yyyy"), t.WeekOf).toUpper() : QString());
  field(100, LoadStr(CityCountry), t.Location);
  if (info && Edition() == edRERUD && info->PrizeMoney() != 0)
    field(300, LoadStr(PrizeMoney), info->PrizeMoneyAsString());
  else if (info && Edition() == edDEZURA && info->Category != 0)
    field(300, LoadStr(Grade), TournamentCategoryToText(info->Category));
  if (info && !info->TournamentID.isEmpty())
    field(400, LoadStr(TournamentKey), info->TournamentID);

  c.Font.Size = 6;
  Text(c, Band(R.left(), R.top() + 65, R.left() + R.width(), Y + H),
       (info ? info->RefereeTitle : QString()) + u' ', dtRight);
  c.Font.Size = 8;
  Text(c, Band(R.left(), R.top() + 75, R.left() + R.width(), Y + H),
       (info ? info->Referee : QString()) + u' ', dtRight);
  const int lineY = R.top() + 75 + c.TextHeight(QStringLiteral("0")) + 4;
  const int savedWidth = c.PenWidth;
  c.PenWidth = 3;
  c.Line(X, lineY, X + W, lineY);
  c.PenWidth = savedWidth;
}

namespace {
int FormLineHeight(TReportCanvas& c) {
  const TReportFont saved = c.Font;
  c.Font.Size = 8;
  const int h = c.TextHeight(QStringLiteral("0")) + 2;
  c.Font = saved;
  return h;
}
}  // namespace

void TKorvelDraw::PaintRankingFormHeader(TReportCanvas& c, int32_t X, int32_t Y, int32_t W, int32_t H) {
  using namespace str::drawheader;
  const TTournament& t = *FDraw->Tournament();
  const int h = FormLineHeight(c);
  const int right = X + W;
  c.Rectangle(QRect(QPoint(X, Y), QPoint(X + W - 1, Y + 6 * h + 12 - 1)));
  if (DrawLogo(c, right, Y, 6 * h, false)) {
    W -= 6 * h;
    c.Line(X + W, Y, X + W, Y + 6 * h);
    c.Line(right, Y, right, Y + 6 * h);
  }
  // Band 1: the draw and the tournament.
  c.Font.Size = 8;
  c.Font.Bold = true;
  Text(c, Band(X, Y, X + W, Y + h), GetDrawName() + u' ', dtRight | dtVCenter);
  c.Font.Bold = false;
  Text(c, Band(X, Y, X + W, Y + h), QStringLiteral(" ") + TournamentName(t), dtLeft | dtVCenter);
  c.Line(X, Y + h, X + W, Y + h);
  // Band 2: three fields, left blank for the referee.
  const int third = W / 3;
  c.Font.Size = 6;
  c.TextOut(X, Y + h, LoadStr(TournamentDate));
  c.TextOut(X + third, Y + h, LoadStr(Week));
  c.Font.Size = 8;
  c.TextOut(X + 2 * third, Y + 2 * h, LoadStr(Stars));
  c.Line(X + third, Y + h, X + third, Y + 3 * h);
  c.Line(X + 2 * third, Y + h, X + 2 * third, Y + 3 * h);
  c.Line(X, Y + 3 * h, X + W, Y + 3 * h);
  // Band 3: the two ranking dates.
  c.Font.Size = 6;
  c.TextOut(X, Y + 3 * h, LoadStr(AcceptanceDate));
  c.TextOut(X + W / 2, Y + 3 * h, LoadStr(SeedingDate));
  c.Line(X + W / 2, Y + 3 * h, X + W / 2, Y + 5 * h);
  c.Line(X, Y + 5 * h, X + W, Y + 5 * h);
  FootBand(c, Band(X, Y + 5 * h, X + W, Y + 6 * h), t, RegionalFederationWebsite, 8);
}

void TKorvelDraw::PaintAgeFormHeader(TReportCanvas& c, int32_t X, int32_t Y, int32_t W, int32_t H) {
  using namespace str::drawheader;
  const TTournament& t = *FDraw->Tournament();
  const int h = FormLineHeight(c);
  if (DrawLogo(c, X + W, Y, 6 * h, false))
    W -= 6 * h;
  c.Rectangle(QRect(QPoint(X, Y), QPoint(X + W - 1, Y + 5 * h - 1)));
  const int third = W / 3;
  auto lowerHalf = [&](int column, int top) {
    return Band(X + column * third, top + h, X + (column + 1) * third, top + 2 * h);
  };

  // Band 1: tournament, dates, category.
  c.Font.Size = 8;
  c.TextOut(X, Y, QStringLiteral(" ") + TournamentName(t));
  c.Font.Size = 6;
  c.TextOut(X + third, Y, LoadStr(TournamentDate));
  c.TextOut(X + 2 * third, Y, LoadStr(TournamentCategory));
  c.Font.Size = 8;
  c.TextOut(X + third, Y + h, QStringLiteral("  ") + t.PlayingDates());
  Text(c, lowerHalf(2, Y), t.Category, dtCenter | dtVCenter);
  for (int column : {1, 2})
    c.Line(X + column * third, Y, X + column * third, Y + 4 * h);
  c.Line(X, Y + 2 * h, X + W, Y + 2 * h);

  // Band 2: place, age group, birth years.
  c.Font.Size = 6;
  c.TextOut(X, Y + 2 * h, LoadStr(Place));
  c.TextOut(X + third, Y + 2 * h, LoadStr(AgeGroup));
  c.TextOut(X + 2 * third, Y + 2 * h, LoadStr(BirthYears));
  c.Font.Size = 8;
  Text(c, lowerHalf(0, Y + 2 * h), t.Location, dtCenter | dtVCenter);
  Text(c, lowerHalf(1, Y + 2 * h), GetDrawName(), dtCenter | dtVCenter);
  const TEvent* event = FDraw->Event();
  if (event && event->MaxAge != 0 && !t.TournamentDays().IsEmpty()) {
    int year, month, day;
    DecodeDate(t.TournamentDays()[0]->Date, year, month, day);
    const QString years = QString::number(year - event->MaxAge) + QStringLiteral(", ") +
                          QString::number(year - event->MaxAge + 1) + LoadStr(AndLater);
    Text(c, lowerHalf(2, Y + 2 * h), years, dtCenter | dtVCenter);
  }
  c.Line(X, Y + 4 * h, X + W, Y + 4 * h);
  FootBand(c, Band(X, Y + 4 * h, X + W, Y + 5 * h), t, RegionalFederationWebsite, 8);
}
