#include "draws/drawsimulation.h"

#include "draws/autolootform.h"
#include "draws/drawmaker.h"
#include "draws/makedrawqorform.h"
#include "foundation/workbookwriter.h"
#include "foundation/xlsworkbook.h"
#include "foundation/xlsworksheet.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <QDir>
#include <QFileInfo>

namespace {

void WriteSimulationCell(TWorkbookSheet& sheet, int32_t row, int32_t column, const QString& text) {
  bool number = false;
  const qlonglong value = text.toLongLong(&number);
  if (number)
    sheet.WriteInteger(row, column, value);
  else if (!text.isEmpty())
    sheet.WriteText(row, column, text);
}

// The line of the lottery's position of the entry whose player 1 has that member id; 0 for none.
int32_t SimulationLineOf(const TDrawMaker& maker, const QString& memberId) {
  for (const TMatchPlaceHolder* holder : maker.LotteryFillOrder.Data()) {
    const TEntryPlaceHolder* participant = holder->EntryPlaceHolder;
    const TEntry* entry = participant ? participant->Entry : nullptr;
    if (holder->Match && entry && entry->Player1() && entry->Player1()->MemberID == memberId)
      return holder->Match->Planning() % 1000;
  }
  return 0;
}

QString SimulationMember(const TStage* stage, int32_t index) {
  if (!stage || index >= stage->StageEntries().Count())
    return {};
  const TEntry* entry = stage->StageEntries()[index]->Entry();
  return entry && entry->Player1() ? entry->Player1()->MemberID : QString();
}

}  // namespace

QString SimulationWorkbookName(const QString& tournamentFile, const QString& suffix) {
  const QFileInfo info(tournamentFile);
  return info.absoluteDir().filePath(info.completeBaseName() + suffix);
}

void AppendSimulationRows(const QString& fileName, const std::vector<TSimulationRow>& rows) {
  std::vector<TSimulationRow> all;
  QString sheetName = QStringLiteral("Sheet1");
  if (QFileInfo::exists(fileName)) {
    const TXLSWorkbook old = TXLSWorkbook::FromFile(fileName);
    if (const TXLSWorksheet* sheet = old.Sheet(0)) {
      if (!sheet->Name().isEmpty())
        sheetName = sheet->Name();
      for (int32_t row = 0; row <= sheet->LastRow(); ++row) {
        TSimulationRow cells;
        for (int32_t column = 0; column <= sheet->LastCol(); ++column) {
          const QString text = sheet->CellAsString(column, row);
          if (!text.isEmpty())
            cells[column] = text;
        }
        all.push_back(cells);
      }
    }
  }
  all.insert(all.end(), rows.begin(), rows.end());
  TWorkbookWriter writer(fileName);
  TWorkbookSheet& sheet = writer.AddSheet(sheetName);
  for (size_t row = 0; row < all.size(); ++row)
    for (const auto& [column, text] : all[row])
      WriteSimulationCell(sheet, int32_t(row), column, text);
  writer.Save();
}

void RunQORSimulation(TMakeDrawQORForm& form, const QString& workbook, int32_t runs) {
  form.Simulation = true;
  form.Next();
  form.Next();
  std::vector<TSimulationRow> rows;
  for (int32_t run = 0; run < runs; ++run) {
    form.MakeDraw();
    TSimulationRow row;
    for (const TMatchPlaceHolder* holder : form.Maker().LotteryFillOrder.Data()) {
      const TEntryPlaceHolder* participant = holder->EntryPlaceHolder;
      const TEntry* entry = participant ? participant->Entry : nullptr;
      const TStageEntry* stageEntry = entry ? entry->StageEntries().FindStage(form.Stage) : nullptr;
      if (holder->Match && stageEntry)
        row[stageEntry->Chip] = QString::number(holder->Match->Planning() % 1000);
    }
    rows.push_back(row);
  }
  AppendSimulationRows(workbook, rows);
}

void RunBWFSimulation(TAutoLootForm& form, const QString& workbook, const QString& tournamentName) {
  form.HideWarnings = true;
  form.Simulation = true;
  // To the result page, where the lottery is made; saving is not part of the simulation.
  for (int32_t step = 0; step < 4 && form.Page < 4; ++step)
    form.Next();
  TSimulationRow row;
  row[0] = tournamentName;
  row[1] = QString::number(SimulationLineOf(form.Maker(), SimulationMember(form.Stage, 1)));
  row[2] = QString::number(SimulationLineOf(form.Maker(), SimulationMember(form.Stage, 0)));
  AppendSimulationRows(workbook, {row});
}
