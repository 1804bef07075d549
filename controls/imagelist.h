#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

class TReportCanvas;

// Pictures of one size, addressed by index, that cells and list items draw from. Images of
// another size are drawn scaled into the list's size; an index outside the list draws nothing.
class TImageList {
 public:
  TImageList(int32_t width = 16, int32_t height = 16) : Width(width), Height(height) {}

  int32_t Width;
  int32_t Height;

  int32_t Count() const { return int32_t(FImages.size()); }
  int32_t Add(const QImage& image);
  // A null image for an index outside the list.
  QImage Image(int32_t index) const;
  // Image `index` with its top-left at (x, y), its transparent parts showing what is below.
  void Draw(TReportCanvas& canvas, int32_t x, int32_t y, int32_t index) const;

 private:
  std::vector<QImage> FImages;
};
