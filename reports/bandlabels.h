#pragma once

#include "reports/korvellabel.h"
#include "reports/reportband.h"

// The one-line labels the list reports lay out on their bands, in tenths of a millimetre:
// 8 pt, one line (4.2 mm) high unless told otherwise.
struct TBandLabelSpec {
  int Left = 0;
  int Top = 0;
  int Width = 300;
  TTextAlignment Alignment = TTextAlignment::Left;
  int FontSize = 8;
  bool Bold = false;
  int Height = 42;
};

inline TQRKorvelLabel* AddBandLabel(TReportBand* band, const char* name, const TBandLabelSpec& spec,
                                    const QString& caption = QString()) {
  auto* label = band->Add<TQRKorvelLabel>();
  label->Name = QString::fromLatin1(name);
  label->Left = spec.Left;
  label->Top = spec.Top;
  label->Width = spec.Width;
  label->Height = spec.Height;
  label->Alignment = spec.Alignment;
  label->Font.Size = spec.FontSize;
  label->Font.Bold = spec.Bold;
  label->Caption = caption;
  return label;
}

// A label whose right edge lies at `right` (its column "ends at"), right-aligned.
inline TBandLabelSpec EndingAt(int right, int width, int top = 0) {
  TBandLabelSpec spec;
  spec.Left = right - width;
  spec.Top = top;
  spec.Width = width;
  spec.Alignment = TTextAlignment::Right;
  return spec;
}

// A bold caption of a column header.
inline TQRKorvelLabel* AddBandCaption(TReportBand* band, TBandLabelSpec spec, const QString& caption) {
  spec.Bold = true;
  return AddBandLabel(band, "", spec, caption);
}
