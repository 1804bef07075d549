#include "foundation/gui/reportfonts.h"

#include "foundation/gui/displaylist.h"

#include <QFontDatabase>

namespace {
// The condensed cut is within a few per cent of Tahoma's widths, so the layouts' column
// widths, sized for Tahoma, hold their captions; the regular cut is about a tenth wider.
const QString kMainFace = QStringLiteral("DejaVu Sans Condensed");
const QString kWideFace = QStringLiteral("DejaVu Sans");  // where the condensed cut is missing
const QString kCjkFace = QStringLiteral("WenQuanYi Micro Hei");

QString MapFamily(const QString& family) {
  if (family.isEmpty() || family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0 ||
      family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
    return kMainFace;
  static QStringList installed = QFontDatabase::families();
  return installed.contains(family, Qt::CaseInsensitive) ? family : kMainFace;
}
}  // namespace

QString ReportFaceName() {
  return kMainFace;
}

QFont MakeQFont(const TReportFont& font) {
  return MakeQFont(font, font.Size);
}

QFont MakeQFont(const TReportFont& font, double pointSize) {
  QFont f;
  f.setFamilies({MapFamily(font.Family), kWideFace, kCjkFace});
  f.setPointSizeF(pointSize > 0 ? pointSize : 1);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.StrikeOut);
  // Layout and output must agree on widths: no hinting, no kerning tricks per device.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferOutline);
  return f;
}
