#pragma once

#include "foundation/stringtable.h"

#include <QString>

class IUserInterface;
class TTournament;

namespace str::workbookfile {
inline constexpr TStringEntry Filter{0, "XLSX (*.xlsx)|*.xlsx"};
}  // namespace str::workbookfile

// Asks for the ".xlsx" file of a print dialog's "Excel" button, proposing the prefix, a blank
// and the tournament's name, cleaned of what a file name cannot hold; asks before
// overwriting. Empty when the user cancels.
QString ChooseWorkbookFile(IUserInterface& ui, const QString& prefix, const TTournament& tournament);
