#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Keeps a widget's picture beside the test executable (artifacts/<name>.png) for review and
// returns it.
inline QImage KeepGrab(QWidget& widget, const QString& name) {
  QImage shot = widget.grab().toImage();
  QDir dir(QCoreApplication::applicationDirPath());
  dir.mkpath(QStringLiteral("artifacts"));
  shot.save(dir.filePath(QStringLiteral("artifacts/%1.png").arg(name)));
  return shot;
}
