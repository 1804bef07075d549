#pragma once

#include <QDialog>

// The About box: the splash picture, the program's title and its version with the build date.
class TfrmAbout final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* owner);
};
