#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <functional>
#include <vector>

class TMainCommands;
class TMainSession;

namespace str::resultfiles {
inline constexpr TStringEntry WorkbookFilter{0, "XLSX (*.xlsx)|*.xlsx"};
inline constexpr TStringEntry XmlFilter{0, "XML (*.xml)|*.xml"};
inline constexpr TStringEntry CsvFilter{0, "CSV (*.csv)|*.csv"};
}  // namespace str::resultfiles

// The kinds of file a result command saves, each with its filter and extension.
enum class TResultFileKind { Workbook, Xml, Csv };

// One command that writes the tournament's results in a federation's layout: the save
// chooser proposes the prefix and the tournament's name, and the writer gets the chosen path.
struct TResultFileCommand {
  const char* Action;
  TResultFileKind Kind;
  const char* Prefix;
  std::function<void(TMainSession& session, const QString& fileName)> Write;
};

// The result-file commands in the order of the window's menu.
const std::vector<TResultFileCommand>& ResultFileCommands();

// Asks for the file and writes it; a cancelled chooser writes nothing. Errors of the writer
// reach the command's guard, which shows them.
void RunResultFileCommand(TMainSession& session, const TResultFileCommand& command);

// Registers the result-file commands and the press results with the window's commands.
void RegisterResultFileCommands(TMainCommands& commands, TMainSession& session);
