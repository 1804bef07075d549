#pragma once

#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

class IUserInterface;
class TExcelImport;
struct TFieldLink;

namespace str::importwizard {
inline constexpr TStringEntry UnknownExtension{
    0, "This file has an unknown file extension and can not be read."};
inline constexpr TStringEntry NotOpened{
    0, "This file could not be opened.\r\nPlease make sure the file is not in use by any other program."};
inline constexpr TStringEntry NextCaption{0, "Next >"};
inline constexpr TStringEntry Finish{0, "Finish"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry NothingImported{0, "The import failed and nothing was imported: %1"};
}  // namespace str::importwizard

// The page kinds every import wizard shows, in order.
enum class TImportPageKind { File, Fields, Result, Importing };

// What the import wizards have in common on their pages.
struct TImportPageTexts {
  QString ResultSubtitle;
  QString ImportingSubtitle;
  QString ResultNext;     // the caption of Next on the result page
  QString ImportingNext;  // and on the importing page
};

// A page's titles and buttons: Back is off on the file page and while importing; Next on
// the file page waits for a file, and on the importing page for the end of the write.
TWizardPage ImportWizardPage(TImportPageKind kind, const TImportPageTexts& texts, bool validFile,
                             bool importDone);

// Opens a workbook through the reader; an error escaping it is shown with the advice to
// close the program that holds the file.
bool OpenImportWorkbook(TExcelImport& excel, IUserInterface& ui, const QString& fileName);
// A wizard's file choice: an extension other than ".xls" or ".xlsx" is refused with the
// message, else the workbook is opened and its columns listed into every box; false when the
// file is not usable.
bool OpenImportWorkbookFile(TExcelImport& excel, IUserInterface& ui, const QString& fileName,
                            std::span<TFieldLink> boxes);

// The wizards' last two steps: Next on the result page asks the question and, on Yes, shows
// the importing page, writes, and shows it again with Next enabled. False after No.
bool RunImportStep(IUserInterface& ui, const QString& question, bool& importDone,
                   const std::function<void()>& showImporting, const std::function<void()>& write);
// The same without the question, for imports that start at once.
void RunImportWrite(bool& importDone, const std::function<void()>& showImporting,
                    const std::function<void()>& write);

// Runs a write into the tournament; an error is told with "nothing was imported" and gives
// false. The caller's savepoint takes back what reached the file, and the window reads the
// file again, since the model already holds the half-written import.
bool RunTournamentWrite(IUserInterface& ui, const std::function<void()>& write);

// A status text with two "%d" in it: added, then updated.
QString ImportStatusText(const TStringEntry& entry, int32_t added, int32_t updated);
