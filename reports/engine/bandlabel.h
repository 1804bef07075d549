#pragma once

#include "reports/engine/korvellabel.h"
#include "reports/engine/reportband.h"

// A label placed on a band at design time: left and width in tenths of a millimetre, the
// band's height, Tahoma of the given size.
inline TQRKorvelLabel* AddBandLabel(TReportBand* band, int left, int width, const QString& caption = {},
                                    int fontSize = 8, bool bold = false,
                                    TTextAlignment alignment = TTextAlignment::Left) {
  auto* label = band->Add<TQRKorvelLabel>();
  label->Left = left;
  label->Width = width;
  label->Height = band->Height;
  label->Caption = caption;
  label->Font.Size = fontSize;
  label->Font.Bold = bold;
  label->Alignment = alignment;
  return label;
}
