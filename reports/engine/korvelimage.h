#pragma once

#include "reports/engine/reportprintable.h"

#include <QImage>

// A picture on a report, always printed fitted into its box with its aspect ratio kept and
// centred (banners, icons in list lines).
class TQRKorvelImage : public TReportPrintable {
 public:
  TQRKorvelImage();

  const QImage& Picture() const { return FPicture; }
  void SetPicture(const QImage& picture);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  // Screen drawing only; the printed picture is fitted and centred either way.
  bool Stretch = false;
  bool Center = false;

  void Print(TReport& report, int ofsX, int ofsY) override;

 private:
  void PictureChanged();
  QImage FPicture;
  bool FAutoSize = false;
};
