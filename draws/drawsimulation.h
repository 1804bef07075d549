#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class TAutoLootForm;
class TMakeDrawQORForm;

// The developer simulations of the two draw wizards: many lotteries of one stage, the line each
// entry got written into a workbook beside the tournament file, to judge the lottery's fairness.

// One workbook row: cells by column; a text that is a whole number is written as a number.
using TSimulationRow = std::map<int32_t, QString>;

// "<tournament file without extension><suffix>" in the tournament file's folder.
QString SimulationWorkbookName(const QString& tournamentFile, const QString& suffix);
// Adds the rows under the last used row of the workbook's first sheet and writes the workbook
// back; a missing workbook is made with its first sheet. Raises when it cannot be read or written.
void AppendSimulationRows(const QString& fileName, const std::vector<TSimulationRow>& rows);

// Seeds the stage as Next does, then makes `runs` lotteries: one row per lottery, the column of
// each entry its chip number, the value the line it got. The rows are written once, at the end.
void RunQORSimulation(TMakeDrawQORForm& form, const QString& workbook, int32_t runs);
// Runs the wizard to its lottery and writes one row: the tournament's name, then the lines of
// player 1 of the stage's second entry (column 1) and of its first entry (column 2).
void RunBWFSimulation(TAutoLootForm& form, const QString& workbook, const QString& tournamentName);
