#include "app/main/frmsplash.h"

#include "foundation/gui/splashpicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmSplash"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* picture = new QLabel(this);
  const QImage image = SplashPicture();
  FHasPicture = !image.isNull();
  if (FHasPicture) {
    picture->setPixmap(QPixmap::fromImage(image));
    setFixedSize(image.size());
  }
  layout->addWidget(picture);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}
