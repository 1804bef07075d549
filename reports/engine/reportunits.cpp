#include "reports/engine/reportunits.h"

#include "foundation/numeric.h"

namespace {
int gScreenDpi = 96;
}

int ScreenPixelsPerInch() {
  return gScreenDpi;
}
void SetScreenPixelsPerInch(int dpi) {
  gScreenDpi = dpi > 0 ? dpi : 96;
}

int ScaleToScreenDPI(int value) {
  return ScaleToScreenDPI(value, gScreenDpi);
}
int ScaleFromScreenDPI(int value) {
  return ScaleFromScreenDPI(value, gScreenDpi);
}

int ScaleToScreenDPI(int value, int screenDpi) {
  return RoundInt(double(value) * screenDpi / 96.0);
}
int ScaleFromScreenDPI(int value, int screenDpi) {
  return RoundInt(double(value) * 96.0 / (screenDpi > 0 ? screenDpi : 96));
}

double PixelsToMM(double pixels) {
  return pixels / 96.0 * 25.4;
}

int PixelsToReportUnits(int pixels) {
  return RoundInt(double(pixels) * 254.0 / 96.0);
}
