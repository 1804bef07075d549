#include "reports/engine/korvelmemo.h"

#include "reports/engine/report.h"

TQRKorvelMemo::TQRKorvelMemo() {
  Width = 400;
  Height = 42;
}

QString TQRKorvelMemo::PrintText() {
  QString text = Lines;
  if (OnPrint)
    OnPrint(*this, text);
  // Carriage returns would measure as a character of their own.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

int TQRKorvelMemo::Flags() const {
  const int alignment = Alignment == TTextAlignment::Right
                            ? dtRight
                            : (Alignment == TTextAlignment::Center ? dtCenter : dtLeft);
  return dtWordBreak | dtNoPrefix | alignment;
}

int TQRKorvelMemo::StretchHeight(TReport& report) {
  if (!Stretch)
    return 0;
  const QString text = PrintText();
  if (text.trimmed().isEmpty())
    return 0;
  TReportCanvas& canvas = report.Canvas();
  const TReportFont saved = canvas.Font;
  canvas.Font = Font;
  const int height = canvas.MeasureText(QRect(0, 0, Width, Height), text, Flags() | dtCalcRect).height();
  canvas.Font = saved;
  return std::max(Height, height);
}

void TQRKorvelMemo::Print(TReport& report, int ofsX, int ofsY) {
  const QString text = PrintText();
  if (report.Exporting())
    report.ExportText({0, Left + ofsX, Top + ofsY, QString(text).replace(u'\n', u' '), Font, Alignment});
  const int height = Stretch ? std::max(Height, StretchHeight(report)) : Height;
  PrintInOwnFont(report, ofsX, ofsY, [&](TReportCanvas& canvas, const TRect& r) {
    canvas.DrawText(QRect(r.Left, r.Top, Width, height), text, Flags());
  });
}
