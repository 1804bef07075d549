#include "scheduling/gui/planpictures.h"

#include "controls/imagelist.h"
#include "controls/listpictures.h"

TImageList& PlanPictures() {
  static TImageList list = [] {
    // In the order of TPlanPicture.
    const int32_t pictures[] = {-1,
                                listpictures::Man,
                                listpictures::Woman,
                                listpictures::Court,
                                listpictures::Swap,
                                listpictures::EventPicture,
                                listpictures::Court,
                                listpictures::CourtBusy,
                                listpictures::Shift,
                                listpictures::Swap,
                                listpictures::Location,
                                listpictures::DrawLocation};
    TImageList images(16, 16);
    for (const int32_t index : pictures)
      images.Add(listpictures::Images().Image(index));
    return images;
  }();
  return list;
}

QIcon PlanIcon(TPlanPicture picture) {
  const QImage image = PlanPictures().Image(int32_t(picture));
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
