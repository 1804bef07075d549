#include "reports/engine/previewexports.h"

bool PreviewExportXLS = true;
bool PreviewExportWord = true;
bool PreviewExportHTML = true;
bool PreviewExportTXT = true;
bool PreviewExportCSV = true;

void DisablePreviewExports() {
  PreviewExportXLS = PreviewExportWord = PreviewExportHTML = PreviewExportTXT = PreviewExportCSV = false;
}

void EnablePreviewExports() {
  PreviewExportXLS = PreviewExportWord = PreviewExportHTML = PreviewExportTXT = PreviewExportCSV = true;
}
