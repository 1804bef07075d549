#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class TImageList;

// One picture of an image list, such as the icon at the top of a properties page; it takes
// the list's size when it paints.
class TImageListPicture : public QWidget {
  Q_OBJECT
 public:
  explicit TImageListPicture(QWidget* parent = nullptr);

  TImageList* ImageList() const { return FImageList; }
  void SetImageList(TImageList* value);
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t value);

  std::function<void(TImageListPicture* Sender)> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TImageList* FImageList = nullptr;
  int32_t FImageIndex = 0;
};
