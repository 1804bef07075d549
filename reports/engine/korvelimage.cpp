#include "reports/engine/korvelimage.h"

#include "foundation/numeric.h"
#include "reports/engine/drawingroutines.h"
#include "reports/engine/report.h"

TQRKorvelImage::TQRKorvelImage() {
  Width = 278;  // 105 × 105 design pixels
  Height = 278;
}

void TQRKorvelImage::SetPicture(const QImage& picture) {
  FPicture = picture;
  PictureChanged();
}

void TQRKorvelImage::SetAutoSize(bool value) {
  FAutoSize = value;
  PictureChanged();
}

void TQRKorvelImage::PictureChanged() {
  // The picture's pixels are taken as 96-dpi design pixels.
  if (FAutoSize && FPicture.width() > 0 && FPicture.height() > 0) {
    Width = RoundInt(FPicture.width() * 254.0 / 96.0);
    Height = RoundInt(FPicture.height() * 254.0 / 96.0);
  }
}

void TQRKorvelImage::Print(TReport& report, int ofsX, int ofsY) {
  if (!report.FinalPass() || !Enabled || FPicture.isNull())
    return;
  const TRect r = PageRect(ofsX, ofsY);
  DrawPictureFit(report.Canvas(), FPicture, r.Left, r.Top, r.Width(), r.Height());
}
