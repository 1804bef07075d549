#include "reports/lists/entriessheet.h"

#include "foundation/systeminfo.h"
#include "foundation/workbookwriter.h"
#include "foundation/worksheetcell.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/reportcolumn.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "model/venue/tournamentday.h"
#include "reports/lists/entryfields.h"
#include "reports/lists/qrentries.h"

#include <algorithm>
#include <initializer_list>

namespace {
bool IsColumnOf(int32_t id, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The first player's cell of a column: texts, whole numbers and numbers as the column is.
void WriteFirstPlayerCell(TWorkbookSheet& sheet, int32_t row, int32_t column, const TEntry& entry,
                          const TStage* stage, int32_t id) {
  const TPlayer* player = entry.Player1();
  const TEvent* event = entry.Event();
  if (IsColumnOf(id, {3, 4, 7, 9, 13, 14, 15, 16, 17, 19, 20, 29, 52, 53, 54, 58, 59, 114, 202, 203}))
    sheet.WriteText(row, column, entry.GetStringValue(id, player, stage));
  else if (IsColumnOf(id, {11, 84, 204, 299}))
    sheet.WriteInteger(row, column, entry.GetIntegerValue(id, player, stage));
  else if (!player)
    return;
  else if (id == 8)
    sheet.WriteInteger(row, column, player->ID());
  else if (id == 10)
    sheet.WriteText(row, column, player->EventRatingAsString(event));
  else if (id == 12)
    sheet.WriteNumber(row, column, player->EventPoints(event));
  else if (id == 49)
    sheet.WriteNumber(row, column, player->CurrentWeight());
  else if (id == 115)
    sheet.WriteNumber(row, column, player->EventZRP(event));
}

// The partner's cell: the entry's own values (29, 202, 203, 84, 299) are left out, and the
// rating is a number here.
void WritePartnerCell(TWorkbookSheet& sheet, int32_t row, int32_t column, const TEntry& entry,
                      const TStage* stage, int32_t id) {
  const TPlayer* player = entry.Player2();
  const TEvent* event = entry.Event();
  if (!player) {
    if (id == ecName && entry.PartnerWanted)
      sheet.WriteText(row, column, LoadStr(str::entry::PartnerWanted));
    return;
  }
  if (IsColumnOf(id, {3, 4, 7, 9, 13, 14, 15, 16, 17, 19, 20, 52, 53, 54, 58, 59, 114}))
    sheet.WriteText(row, column, entry.GetStringValue(id, player, stage));
  else if (id == 8)
    sheet.WriteInteger(row, column, player->ID());
  else if (id == 10)
    sheet.WriteNumber(row, column, player->EventRating(event));
  else if (IsColumnOf(id, {11, 204}))
    sheet.WriteInteger(row, column, entry.GetIntegerValue(id, player, stage));
  else if (id == 12)
    sheet.WriteNumber(row, column, player->EventPoints(event));
  else if (id == 115)
    sheet.WriteNumber(row, column, player->EventZRP(event));
}

// The availability grid of one player's row from `firstColumn` on: per tournament day a
// column per slot whose time is set, red where the player is not available; on the stage's
// first entry the days and times above it.
void WriteAvailability(TWorkbookSheet& sheet, const TTournament& tournament, int32_t row,
                       int32_t firstColumn, const TPlayer* player, bool partnerRow, bool header) {
  constexpr uint32_t headerStyle = csRotateDown | CellFontSize(7);
  int32_t column = firstColumn;
  for (const TTournamentDay* day : tournament.TournamentDays()) {
    const TAvailability* record = player ? player->Availability().ItemByDate(day->Date) : nullptr;
    const int32_t dayColumn = column;
    if (header)
      sheet.WriteText(2, dayColumn, day->AsString(), headerStyle | csLeftBorder);
    sheet.WriteText(row, dayColumn, QStringLiteral(" "), csLeftBorder);
    const TTournamentTimes& times = day->TournamentTimes();
    for (int32_t slot = 0; slot < times.Count(); ++slot) {
      const TTournamenttime* time = times[slot];
      if (time->Time == 0)
        continue;
      uint32_t style = column == dayColumn ? csLeftBorder : csPlain;
      if (header) {
        sheet.WriteText(3, column, time->AsString(), headerStyle | style);
        sheet.SetColumnWidth(column, kSlotColumnWidth);
      }
      if (partnerRow)
        style |= csBottomBorder;
      if (record && InAvailabilityBits(record->ConvertedBits, slot))
        style |= csFillRed;
      sheet.WriteText(row, column, QStringLiteral(" "), style);
      ++column;
    }
  }
}

// The slot marks follow the days' slots as they are now.
void RefreshConvertedBits(const TPlayer* player) {
  if (player)
    for (TAvailability* record : player->Availability())
      record->SetConvertedBits(false);
}
}  // namespace

void WriteStageSheet(TWorkbookWriter& workbook, const TTournament& tournament, const TEntryListStage& stage,
                     const std::vector<const TReportColumn*>& columns) {
  const TEvent* event = stage.Stage ? stage.Stage->Event() : nullptr;
  const QString title =
      (event ? event->FullName() : QString()) + QStringLiteral(" - ") + (stage.Stage ? stage.Stage->Name : QString());
  const QString name = RemoveInvalidSheetNameChars(title);
  TWorkbookSheet& sheet = workbook.AddSheet(name);
  const QString tournamentName =
      tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString();
  sheet.WriteText(0, 0, tournamentName, csBold | CellFontSize(12));
  sheet.WriteText(1, 0, name, csBold | CellFontSize(16));
  sheet.WriteText(2, 0, GetApplicationTitle() + QStringLiteral(" - ") + tournament.Website);
  sheet.WriteText(3, 0, LoadStr(str::qrentries::No), csBold | csBottomBorder);
  bool availability = false;
  for (size_t c = 0; c < columns.size(); ++c) {
    sheet.WriteText(3, int32_t(c) + 1, columns[c]->Caption, csBold | csBottomBorder);
    availability |= columns[c]->ColumnID == ecAvailability;
  }
  const int32_t gridColumn = int32_t(columns.size()) + 1;
  const bool doubles = event && event->IsDoubles();
  int32_t row = 4;
  for (int32_t i = 0; i < stage.Entries.Count(); ++i) {
    const TEntry* entry = stage.Entries[i]->Entry();
    if (!entry)
      continue;
    sheet.WriteInteger(row, 0, i + 1);
    for (size_t c = 0; c < columns.size(); ++c)
      WriteFirstPlayerCell(sheet, row, int32_t(c) + 1, *entry, stage.Stage, columns[c]->ColumnID);
    if (availability) {
      RefreshConvertedBits(entry->Player1());
      WriteAvailability(sheet, tournament, row, gridColumn, entry->Player1(), false, i == 0);
    }
    ++row;
    if (!doubles)
      continue;
    for (size_t c = 0; c < columns.size(); ++c)
      WritePartnerCell(sheet, row, int32_t(c) + 1, *entry, stage.Stage, columns[c]->ColumnID);
    if (availability) {
      RefreshConvertedBits(entry->Player2());
      WriteAvailability(sheet, tournament, row, gridColumn, entry->Player2(), true, false);
    }
    ++row;
  }
}
