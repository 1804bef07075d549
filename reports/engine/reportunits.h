#pragma once

// Conversions between 96-dpi design pixels, screen pixels and millimetres.

// The screen's pixels per inch; 96 until the user interface sets the real value.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int dpi);

int ScaleToScreenDPI(int value);    // rnd(value × screen dpi / 96)
int ScaleFromScreenDPI(int value);  // rnd(value × 96 / screen dpi)
int ScaleToScreenDPI(int value, int screenDpi);
int ScaleFromScreenDPI(int value, int screenDpi);
double PixelsToMM(double pixels);  // pixels / 96 × 25.4
// A length in 96-dpi design pixels in the report's tenths of a millimetre (× 254 / 96),
// rounded: a page laid out from design pixels is the same on every screen.
int PixelsToReportUnits(int pixels);
