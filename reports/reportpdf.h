#pragma once

#include "foundation/stringtable.h"

#include <QString>

class QIODevice;
class QPageLayout;
class QPdfWriter;
class QPrinter;
struct TDisplayList;
struct TDisplayPage;

namespace str::reportprint {
inline constexpr TStringEntry NoPrinters{0, "No printers are installed on this computer"};
inline constexpr TStringEntry CannotWrite{0, "Cannot write %1: %2"};
inline constexpr TStringEntry PrintJobFailed{0, "The printer could not start the print job"};
}  // namespace str::reportprint

// Prepares a PDF document with the program's settings: creator the application's title,
// A4 paper, and a resolution of 254 dpi so that one device pixel is 0.1 mm.
void InitPdfDocument(QPdfWriter& pdf);

// The paper and orientation of a page, without margins.
QPageLayout DisplayPageLayout(const TDisplayPage& page);

// Writes the pages to a PDF file, each page with its own orientation; the document title is
// the list's title. Raises an Exception when the file cannot be written.
void SaveDisplayListPdf(const TDisplayList& list, const QString& fileName);
// The same into an open device (publishing uploads the bytes without a file).
void SaveDisplayListPdf(const TDisplayList& list, QIODevice& device);

// Whether printing on paper is possible; preview and PDF never ask.
bool HasPrinters();

// Prints the pages on the printer; the paper falls back to A4 when the printer names none.
void PrintDisplayList(const TDisplayList& list, QPrinter& printer);
