#include "controls/imagelistpicture.h"

#include "controls/imagelist.h"

#include <QMouseEvent>
#include <QPainter>

TImageListPicture::TImageListPicture(QWidget* parent) : QWidget(parent) {
  resize(32, 32);
}

void TImageListPicture::SetImageList(TImageList* value) {
  FImageList = value;
  update();
}

void TImageListPicture::SetImageIndex(int32_t value) {
  FImageIndex = value;
  update();
}

void TImageListPicture::paintEvent(QPaintEvent*) {
  if (!FImageList)
    return;
  if (size() != QSize(FImageList->Width, FImageList->Height))
    resize(FImageList->Width, FImageList->Height);
  const QImage image = FImageList->Image(FImageIndex);
  if (image.isNull())
    return;
  QPainter painter(this);
  painter.drawImage(QRect(0, 0, FImageList->Width, FImageList->Height), image);
}

void TImageListPicture::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
    OnClick(this);
}
