#pragma once

// Program-wide switches of the preview's Excel, Word, HTML, text and CSV exports, read when
// the next preview window is shown. PDF export is always offered.
extern bool PreviewExportXLS;
extern bool PreviewExportWord;
extern bool PreviewExportHTML;
extern bool PreviewExportTXT;
extern bool PreviewExportCSV;

void DisablePreviewExports();
void EnablePreviewExports();
