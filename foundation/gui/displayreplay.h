#pragma once

class QPainter;
struct TDisplayPage;

// Plays a recorded page onto any painter: the preview, a PDF writer or a printer. The page's
// tenths of a millimetre are scaled to the device's resolution, so a 254-dpi device draws
// at scale 1.
void ReplayPage(QPainter& painter, const TDisplayPage& page);

// Qt alignment and text flags for the canvas's dt… flags.
int ReportQtTextFlags(int flags);
