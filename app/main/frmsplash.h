#pragma once

#include <QWidget>

class QLabel;

// The splash screen: the splash picture with the version drawn on it, without a frame,
// centred on the screen, while the main window is made.
class TfrmSplash final : public QWidget {
  Q_OBJECT
 public:
  TfrmSplash();
  // False when the system archive has no splash picture; the program starts without one.
  bool HasPicture() const { return FHasPicture; }

 private:
  bool FHasPicture = false;
};
