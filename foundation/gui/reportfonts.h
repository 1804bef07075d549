#pragma once

#include <QFont>

struct TReportFont;

// Maps a layout's font onto the faces every machine has, so pages measure the same
// everywhere: "Tahoma" (and any face that is not installed) becomes DejaVu Sans Condensed,
// with a CJK face as fallback for Asian names. The size is in points.
QFont MakeQFont(const TReportFont& font);
QFont MakeQFont(const TReportFont& font, double pointSize);

// The face the layouts' "Tahoma" prints with.
QString ReportFaceName();
