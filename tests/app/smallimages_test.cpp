#include "app/icons/smallimages.h"
#include "foundation/utilities.h"

#include <gtest/gtest.h>

namespace {

// Every status an event can have shows its own picture; numbers the window never shows have
// none.
TEST(SmallImages, EachEventStatusHasItsOwnPicture) {
  std::vector<QImage> seen;
  for (int status = 0; status <= 6; ++status) {
    SCOPED_TRACE(status);
    const QImage image = smallimages::Image(GetEventStatusImageIndex(status));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(16, 16));
    for (const QImage& other : seen)
      EXPECT_NE(image, other);
    seen.push_back(image);
  }
  for (int index : {smallimages::Draw, smallimages::Entry, smallimages::Warning, smallimages::Memo,
                    smallimages::League, smallimages::LiveResult, 16, 17, 18, 19, 23, 26, 27})
    EXPECT_TRUE(smallimages::Has(index)) << index;
  for (int index : {-1, 0, 113, 122, 1000}) {
    EXPECT_FALSE(smallimages::Has(index)) << index;
    EXPECT_TRUE(smallimages::Icon(index).isNull()) << index;
  }
}

}  // namespace
