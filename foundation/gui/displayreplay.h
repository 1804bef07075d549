#pragma once

class QPainter;
struct TDisplayPage;

// Plays a recorded page onto any painter: the preview, a PDF writer, a printer or a screen
// control. The page's units are scaled to the device's resolution, so a device of the
// page's own resolution draws at scale 1 (and the caller's transform, a zoom, still applies).
void ReplayPage(QPainter& painter, const TDisplayPage& page);

// Qt alignment and text flags for the canvas's dt… flags.
int ReportQtTextFlags(int flags);
