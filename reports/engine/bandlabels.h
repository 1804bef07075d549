#pragma once

#include "reports/engine/korvellabel.h"
#include "reports/engine/reportband.h"

// The one-line labels the list reports lay out on their bands, in tenths of a millimetre:
// 8 pt, one line (4.2 mm) high unless told otherwise.
struct TBandLabelPlace {
  int Left = 0;
  int Top = 0;
  int Width = 300;
  TTextAlignment Alignment = TTextAlignment::Left;
  int FontSize = 8;
  bool Bold = false;
  int Height = 42;
};

inline TQRKorvelLabel* AddBandLabel(TReportBand* band, const char* name, const TBandLabelPlace& place,
                                    const QString& caption = QString()) {
  auto* label = band->Add<TQRKorvelLabel>();
  label->Name = QString::fromLatin1(name);
  label->Left = place.Left;
  label->Top = place.Top;
  label->Width = place.Width;
  label->Height = place.Height;
  label->Alignment = place.Alignment;
  label->Font.Size = place.FontSize;
  label->Font.Bold = place.Bold;
  label->Caption = caption;
  return label;
}

// A label whose right edge lies at `right` (its column "ends at"), right-aligned.
inline TBandLabelPlace EndingAt(int right, int width, int top = 0) {
  TBandLabelPlace place;
  place.Left = right - width;
  place.Top = top;
  place.Width = width;
  place.Alignment = TTextAlignment::Right;
  return place;
}

// A bold caption of a column header.
inline TQRKorvelLabel* AddBandCaption(TReportBand* band, TBandLabelPlace place, const QString& caption) {
  place.Bold = true;
  return AddBandLabel(band, "", place, caption);
}
