// The tennis score card: two landscape sheets a match, each folded down the middle. The first
// holds the third set left of the fold and the cover right of it, the second the first and the
// second set. Pens are nominal widths (thick 2, thin 1) scaled by ScalePenWidth.
#include "reports/engine/drawingroutines.h"
#include "reports/engine/formcanvas.h"
#include "reports/forms/qrtelformulier.h"

#include <cmath>

namespace {
constexpr int kTennisThick = 2;
constexpr int kTennisThin = 1;
const QColor kTennisLightGrey(0xE0, 0xE0, 0xE0);
const QColor kTennisSilver(0xC0, 0xC0, 0xC0);

// A panel of the card: the form canvas at the panel's origin, with the card's pens.
class TTennisPanel {
 public:
  TTennisPanel(TReportCanvas& canvas, int originX, int originY) : F(canvas, originX, originY) {}
  TFormCanvas F;

  // A line of a nominal width; the pen is one pixel again afterwards.
  void Line(int x1, int y1, int x2, int y2, int width) {
    F.C.PenStyle = TPenStyle::Solid;
    F.C.PenWidth = TQRTelFormulier::ScalePenWidth(width);
    F.Line(x1, y1, x2, y2);
    F.C.PenWidth = 1;
  }
  void Thick(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, kTennisThick); }
  void Thin(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, kTennisThin); }
  void Rect(int left, int top, int right, int bottom, int width) {
    F.C.PenStyle = TPenStyle::Solid;
    F.C.PenWidth = TQRTelFormulier::ScalePenWidth(width);
    F.Rect(left, top, right, bottom);
    F.C.PenWidth = 1;
  }
  // A check box: a plain rectangle of a one-pixel pen.
  void CheckBox(int left, int top, int right, int bottom) {
    F.C.PenStyle = TPenStyle::Solid;
    F.C.PenWidth = 1;
    F.Rect(left, top, right, bottom);
  }
  // A label: 6 pt on one line from the top left of its cell.
  void Label(int left, int top, int right, int bottom, const QString& text) {
    F.Font(6);
    F.Draw(left, top, right, bottom, text, dtSingleLine);
  }
  // One line whose bottom touches y, from x.
  void OnLine(int x, int y, const QString& text) { F.Text(x, y - F.TextHeight(), text); }
  // Centred on one line from the top of the box.
  void Centred(int left, int top, int right, int bottom, const QString& text) {
    F.Draw(left, top, right, bottom, text, dtSingleLine | dtCenter);
  }
  // A circle through the box, in the current brush, with the thin pen.
  void Circle(int left, int top, int right, int bottom) {
    F.C.PenStyle = TPenStyle::Solid;
    F.C.PenWidth = TQRTelFormulier::ScalePenWidth(kTennisThin);
    const double cx = F.X0 + (left + right) / 2.0, cy = F.Y0 + (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    QPolygon points;
    for (int i = 0; i < 36; ++i) {
      const double a = i * 2 * M_PI / 36;
      points << QPoint(int(std::lround(cx + rx * std::cos(a))), int(std::lround(cy + ry * std::sin(a))));
    }
    F.C.Polygon(points);
    F.C.PenWidth = 1;
  }
  void Fill(int left, int top, int right, int bottom, const QColor& color) {
    F.Fill(left, top, right, bottom, color);
  }
};

// The x of point column k of the point grid (600 wide, 18 columns).
int PointColumnX(int k) {
  return 250 + k * 600 / 18;
}
}  // namespace

void TQRTelFormulier::DrawTennis(TFormCanvas& f) {
  if (TennisPage != 0) {
    PrintTennisSet(f, 3);
    PrintTennisCover(f);
  } else {
    PrintTennisSet(f, 1);
    PrintTennisSet(f, 2);
  }
}

void TQRTelFormulier::PrintTennisCover(TFormCanvas& f) {
  const int fold = f.X0 + FWidth / 2;
  TTennisPanel p(f.C, fold + 130, f.Y0 + 50);
  TFormCanvas& c = p.F;

  // Event box.
  p.Rect(0, 390, 1110, 750, kTennisThick);
  p.Thin(430, 390, 430, 750);
  p.Thin(580, 390, 580, 660);
  p.Thin(720, 390, 720, 480);
  p.Thin(930, 480, 930, 750);
  for (int y : {480, 570, 660})
    p.Thin(0, y, 1110, y);

  c.Font(8);
  const std::pair<QPoint, const char*> headings[] = {
      {{0, 390}, " EVENT"},   {{0, 840}, " MATCH"},   {{870, 840}, " FLIP"},       {{0, 1110}, " vs."},
      {{870, 1110}, " FLIP"}, {{0, 1380}, " RESULT"}, {{0, 1670}, " CHAIR UMPIRE"}};
  for (const auto& [at, text] : headings)
    p.OnLine(at.x(), at.y(), QString::fromLatin1(text));

  struct TCell {
    int Left, Top, Right, Bottom;
    const char* Text;
  };
  const TCell labels[] = {{0, 390, 430, 480, " Tournament"},      {430, 390, 580, 480, " Round"},
                          {580, 390, 720, 480, " Court No."},     {720, 390, 1110, 480, " Date"},
                          {0, 480, 430, 570, " Event"},           {430, 480, 580, 570, " No. of sets"},
                          {580, 480, 720, 570, " Format"},        {620, 510, 930, 570, " TB all sets"},
                          {620, 540, 930, 570, " Final set MTB"}, {930, 480, 1110, 570, " Scoring"},
                          {970, 510, 1110, 570, " Trad."},        {970, 540, 1110, 570, " No Ad"},
                          {0, 570, 430, 660, " Supervisor"},      {430, 570, 580, 660, " Rest"},
                          {580, 570, 930, 660, " Ball change"},   {780, 570, 930, 660, " (number)"},
                          {930, 570, 1110, 660, " Line umpires"}, {0, 660, 430, 750, " Referee"},
                          {430, 660, 930, 750, " Chair Umpire"},  {930, 660, 1110, 750, " Net umpire"}};
  for (const TCell& cell : labels)
    p.Label(cell.Left, cell.Top, cell.Right, cell.Bottom, QString::fromLatin1(cell.Text));
  c.Font(8);
  c.Draw(470, 610, 580, 660, QStringLiteral(" Yes"), dtSingleLine);
  for (const QRect& box :
       {QRect(QPoint(590, 510), QPoint(620, 540)), QRect(QPoint(590, 540), QPoint(620, 570)),
        QRect(QPoint(940, 510), QPoint(970, 540)), QRect(QPoint(940, 540), QPoint(970, 570)),
        QRect(QPoint(440, 610), QPoint(470, 640))})
    p.CheckBox(box.left(), box.top(), box.right(), box.bottom());

  // The players' boxes.
  static const char* const infoNames[] = {" Country", " Country", " County", " State", " Club"};
  const QString info =
      QString::fromLatin1(infoNames[ScoreSheetInfo >= 0 && ScoreSheetInfo <= 4 ? ScoreSheetInfo : 0]);
  for (int top : {840, 1110}) {
    const int bottom = top + 180;
    p.Rect(0, top, 1110, bottom, kTennisThick);
    for (int x : {580, 870, 990})
      p.Thin(x, top, x, bottom);
    p.Thin(0, top + 90, 870, top + 90);
    p.Label(0, top, 430, top + 90, QStringLiteral(" Player(s)"));
    p.Label(580, top, 870, top + 90, info);
    p.Label(870, top, 1110, top + 90, QStringLiteral(" Won"));
    p.Label(990, top, 1110, top + 90, QStringLiteral(" Elect"));
  }

  // The result: times, the winner and the score by set with the tie-breaks.
  p.Fill(720, 1470, 930, 1600, kTennisLightGrey);
  c.C.PenStyle = TPenStyle::Solid;
  c.C.PenWidth = ScalePenWidth(kTennisThick);
  c.C.Polygon(QPolygon({QPoint(c.X0, c.Y0 + 1380), QPoint(c.X0, c.Y0 + 1560), QPoint(c.X0 + 720, c.Y0 + 1560),
                        QPoint(c.X0 + 720, c.Y0 + 1600), QPoint(c.X0 + 1110, c.Y0 + 1600),
                        QPoint(c.X0 + 1110, c.Y0 + 1380)}));
  c.C.PenWidth = 1;
  for (int x : {290, 580, 870})
    p.Thin(x, 1380, x, 1470);
  p.Thick(0, 1470, 1110, 1470);
  p.Thin(930, 1515, 1110, 1515);
  for (int x : {720, 930, 990, 1050, 1110})
    p.Thin(x, 1470, x, 1600);
  p.Thin(720, 1560, 1110, 1560);
  p.Thin(720, 1600, 1110, 1600);
  p.Label(0, 1380, 430, 1470, QStringLiteral(" Time called"));
  p.Label(290, 1380, 580, 1470, QStringLiteral(" Time started"));
  p.Label(580, 1380, 870, 1470, QStringLiteral(" Time finished"));
  p.Label(870, 1380, 1110, 1470, QStringLiteral(" Duration"));
  p.Label(0, 1470, 430, 1560, QStringLiteral(" Winner(s)"));
  c.Font(8);
  p.Centred(720, 1470, 930, 1515, QStringLiteral(" MATCH"));
  p.Centred(720, 1515, 930, 1560, QStringLiteral(" SCORE"));
  p.Centred(720, 1560, 930, 1600, QStringLiteral(" TIE-BREAK"));

  p.Rect(0, 1670, 1110, 1740, kTennisThick);
  p.Thin(870, 1670, 870, 1740);
  p.Label(0, 1670, 430, 1740, QStringLiteral(" Signature"));
  p.Label(870, 1670, 1110, 1740, QStringLiteral(" Certification"));

  // The match's data.
  c.Font(8, true);
  c.Text(50, 880, T1P1);
  c.Text(50, 970, T1P2);
  c.Text(50, 1150, T2P1);
  c.Text(50, 1240, T2P2);
  c.Draw(630, 880, 870, 930, Club1, dtSingleLine);
  c.Draw(630, 970, 870, 1020, Club2, dtSingleLine);
  c.Draw(630, 1150, 870, 1200, Club3, dtSingleLine);
  c.Draw(630, 1240, 870, 1290, Club4, dtSingleLine);
  c.Font(8);
  c.Fit(10, 430, 420, 480, TournamentName, dtSingleLine | dtCenter);
  c.Draw(430, 430, 580, 480, NoString, dtSingleLine | dtCenter);
  c.Draw(580, 430, 720, 480, CourtName, dtSingleLine | dtCenter);
  c.Text(770, 430, PlayDateString);
  c.Fit(10, 510, 420, 570, EventName, dtSingleLine | dtCenter);
  c.Font(8, true);
  c.Text(50, 700, Referee);
  c.Text(480, 700, Official1);

  c.Font(10, true);
  p.Centred(0, 0, 1110, 80, QStringLiteral("SCORECARD"));
  c.Font(8, true);
  p.Centred(0, 200, 1110, 280, Website);
  c.Font(8);
  p.Centred(0, 240, 1110, 280, ReportAppTitle);

  // Logos, 20 mm wide at the panel's top corners, ending at their box's right edge.
  const auto logo = [&](const QImage& picture, int left, int right) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
      return;
    const int height = (right - left) * picture.height() / picture.width();
    const int width = int(std::lround(double(height) / picture.height() * picture.width()));
    const TRect box = c.R(right - width, 0, right, height);
    DrawPictureFit(c.C, picture, box.Left, box.Top, box.Width(), box.Height());
  };
  logo(Logo1, 0, 200);
  logo(Logo2, 910, 1110);
}

void TQRTelFormulier::PrintTennisSet(TFormCanvas& f, int setNo) {
  const int fold = f.X0 + FWidth / 2;
  const bool third = setNo == 3;
  const int rows = third ? 16 : 12;
  const int H = third ? 1560 : 1290;
  const int E = third ? 1560 : 1200;
  const int originX = setNo == 2 ? fold + 130 : fold - 1170;
  TTennisPanel p(f.C, originX, f.Y0 + 50);
  TFormCanvas& c = p.F;

  // The fold, drawn by every set page.
  c.C.PenStyle = TPenStyle::Solid;
  c.C.PenWidth = 1;
  c.C.Line(fold, 0, fold, f.Y0 + Height);

  p.Fill(0, 120, 100, 165, kTennisSilver);
  p.Fill(0, H - 45, 100, H, kTennisSilver);
  p.Fill(950, 0, 1040, H, kTennisLightGrey);
  p.Thick(0, 120, 1040, 120);
  for (int q = 1; q < rows; q += 2)
    p.Fill(0, 120 + 90 * q, 950, 210 + 90 * q, kTennisLightGrey);

  p.Rect(0, 0, 1040, H, kTennisThick);
  p.Thin(50, 165, 50, H - 45);
  p.Thick(100, 0, 100, H);
  p.Thin(150, 120, 150, E);
  for (int x : {200, 250, 850})
    p.Thick(x, 0, x, H);
  p.Thin(900, 30, 900, H);
  p.Thick(950, 0, 950, H);

  p.Thin(0, 30, 100, 30);
  p.Thin(50, 30, 50, 120);
  p.Thin(450, 0, 450, 120);
  p.Thin(550, 30, 550, 90);
  p.Thin(480, 60, 620, 60);
  p.Thin(650, 0, 650, 120);
  p.Thin(850, 30, 950, 30);
  p.Thin(900, 30, 900, 120);

  // Six plain point boxes, then pairs for the advantage points.
  for (int k = 1; k <= 17; ++k)
    p.Line(PointColumnX(k), 120, PointColumnX(k), E, k >= 6 && k % 2 == 0 ? kTennisThick : kTennisThin);

  for (int q = 0; q < rows; ++q) {
    p.Thin(0, 165 + 90 * q, 100, 165 + 90 * q);
    // The players change ends every six tie-break points.
    if (q > 2 && q % 3 == 0)
      p.Thick(0, 165 + 90 * q, 100, 165 + 90 * q);
    p.Thin(0, 120 + 90 * q, 950, 120 + 90 * q);
    if (third && q == 12)
      p.Thick(100, 1200, 950, 1200);
    p.Thin(250, 165 + 90 * q, 850, 165 + 90 * q);
    c.Font(8, true);
    p.Centred(200, 120 + 90 * q, 250, 210 + 90 * q, QString::number(q + 1));
  }
  p.Thick(950, 120, 1040, 120);

  if (!third) {
    p.Thick(0, 1245, 100, 1245);
    p.Thin(0, 1200, 950, 1200);
    c.Font(8, true);
    p.Centred(200, 1200, 250, 1290, QStringLiteral("13"));
    // The extended games.
    p.Fill(0, 1335, 100, 1560, kTennisLightGrey);
    p.Fill(850, 1335, 1040, 1560, kTennisLightGrey);
    p.Fill(100, 1380, 850, 1470, kTennisLightGrey);
    p.Rect(0, 1335, 1040, 1560, kTennisThick);
    p.Thick(100, 1380, 850, 1380);
    p.Thin(100, 1470, 850, 1470);
    p.Thin(250, 1425, 850, 1425);
    p.Thin(250, 1515, 850, 1515);
    for (int x : {100, 200, 250, 850})
      p.Thick(x, 1335, x, 1560);
    p.Thin(150, 1380, 150, 1560);
    for (int k = 1; k <= 17; ++k)
      p.Line(PointColumnX(k), 1380, PointColumnX(k), 1560, k % 2 == 0 ? kTennisThick : kTennisThin);
  }

  // The score so far: a 7 mm column per set, ending at x 850.
  p.Rect(0, 1600, 1040, 1740, kTennisThick);
  p.Thin(850, 1600, 850, 1740);
  const int firstSetX = 850 - 70 * setNo;
  for (int i = 1; i <= setNo; ++i)
    p.Thin(firstSetX + 70 * (i - 1), 1600, firstSetX + 70 * (i - 1), 1740);
  p.Thin(0, 1670, 850, 1670);

  c.Font(8);
  if (!third) {
    p.OnLine(0, 1335, QStringLiteral(" EXTENDED GAMES"));
    c.Draw(250, 1200, 850, 1290, QStringLiteral(" TIE-BREAK"), dtSingleLine | dtCenter | dtVCenter);
    c.Font(6);
    c.Draw(100, 1335, 200, 1380, QStringLiteral(" Server"), dtSingleLine | dtCenter | dtVCenter);
    c.Font(4);
    c.Draw(200, 1335, 250, 1380, QStringLiteral(" Game"), dtSingleLine | dtCenter | dtVCenter);
    c.Font(6);
    c.Draw(250, 1335, 850, 1380, QStringLiteral(" Additional advantage points"),
           dtSingleLine | dtCenter | dtVCenter);
    c.Font(8);
  }
  p.OnLine(0, 0, QStringLiteral(" SET No. %1").arg(setNo));
  p.OnLine(0, 1600, QStringLiteral(" SCORE"));
  for (int i = 1; i <= setNo; ++i) {
    const int left = firstSetX + 70 * (i - 1);
    c.Draw(left, 1600 - c.TextHeight(), left + 70, 1600, QString::number(i),
           dtSingleLine | dtCenter | dtBottom);
  }
  const QString setCaption = QStringLiteral(" Set No.");
  p.OnLine(firstSetX - c.TextWidth(setCaption), 1600, setCaption);

  c.Font(6);
  p.Label(0, 0, 100, 120, QStringLiteral(" Tie-break"));
  p.Centred(100, 30, 200, 120, QStringLiteral("Server"));
  p.Centred(100, 60, 200, 120, QStringLiteral("Side"));
  c.Draw(200, 10, 250, 120, QStringLiteral("G\nA\nM\nE"), dtCenter);
  p.Label(250, 0, 450, 120, QStringLiteral(" Format"));
  p.CheckBox(260, 30, 290, 60);
  c.Text(290, 30, QStringLiteral(" Tie-break"));
  p.CheckBox(260, 60, 290, 90);
  if (third) {
    c.Text(290, 60, QStringLiteral(" Adv. Set"));
    p.CheckBox(260, 90, 290, 120);
    c.Text(290, 90, QStringLiteral(" Match Tie-Break"));
  } else {
    c.Text(290, 60, QStringLiteral(" No Ad"));
  }
  p.Label(450, 0, 650, 120, QStringLiteral(" Doubles receivers"));
  c.Font(4);
  p.Centred(450, 90, 650, 120, QStringLiteral(" cu"));
  p.Label(650, 0, 850, 120, QStringLiteral(" Time started"));
  c.Font(6);
  p.Centred(850, 0, 950, 120, QStringLiteral(" Games"));
  p.Centred(950, 30, 1040, 120, QStringLiteral("Ball"));
  p.Centred(950, 60, 1040, 120, QStringLiteral("change"));
  p.Label(0, 1600, 850, 1670, QStringLiteral(" Team/Player(s)"));
  p.Label(0, 1670, 850, 1740, QStringLiteral(" Team/Player(s)"));
  p.Label(850, 1600, 1040, 1740, QStringLiteral(" Time finished"));

  // Ball changes: after the 7th, 9th and 11th game and in the tie-break of set 1, after every
  // game of the others.
  c.C.BrushClear = false;
  c.C.BrushColor = Qt::white;
  const auto mark = [&](int q) {
    const int y = 210 + 90 * q;
    p.Thick(950, y, 1000, y);
    p.Circle(970, y - 30, 1030, y + 30);
  };
  if (setNo == 1) {
    for (int q : {6, 8, 10})
      mark(q);
    p.Circle(970, 1260, 1030, 1320);
  } else {
    for (int q = 0; q < rows; ++q)
      mark(q);
  }
  c.C.BrushClear = true;

  c.Font(8, true);
  const auto side = [](const QString& first, const QString& second) {
    return second.isEmpty() ? first : first + u'/' + second;
  };
  c.Fit(0, 1630, 640, 1670, side(T1P1, T1P2), dtSingleLine | dtCenter);
  c.Fit(0, 1700, 640, 1740, side(T2P1, T2P2), dtSingleLine | dtCenter);
}
