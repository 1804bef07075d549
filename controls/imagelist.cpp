#include "controls/imagelist.h"

#include "foundation/gui/reportcanvas.h"

int32_t TImageList::Add(const QImage& image) {
  FImages.push_back(image);
  return Count() - 1;
}

QImage TImageList::Image(int32_t index) const {
  if (index < 0 || index >= Count())
    return {};
  return FImages[size_t(index)];
}

void TImageList::Draw(TReportCanvas& canvas, int32_t x, int32_t y, int32_t index) const {
  QImage image = Image(index);
  if (image.isNull())
    return;
  canvas.DrawImage(QRect(x, y, Width, Height), image);
}
