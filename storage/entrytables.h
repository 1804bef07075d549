#pragma once

#include "model/kernel/korveltransaction.h"

#include <vector>

class TDM;
class TTournament;
class TEntry;
class TStageEntry;
class TOnlineEntry;
class TWithDrawal;

// The entry, stage entry, online entry and withdrawal tables: their single-record writers
// (the model's hooks), the bulk writers of entries and stage entries, and their sections of
// the opening.

// Columns of the single save of an entry, in the order written (no entrytype).
const std::vector<const char*>& EntrySaveColumns();
// Columns the bulk writer of entries writes for one list type; the union for a mask of
// types (bit 1 << type), in type order.
std::vector<const char*> EntryListColumns(TEntryListType listType);
std::vector<const char*> EntryListColumns(uint32_t listTypes);
const std::vector<const char*>& StageEntryBulkColumns();

void SaveEntry(TDM& dm, TEntry* entry);
void DeleteEntry(TDM& dm, TEntry* entry);
void SaveStageEntry(TDM& dm, TStageEntry* item);
void DeleteStageEntry(TDM& dm, TStageEntry* item);
void SaveOnlineEntry(TDM& dm, TOnlineEntry* item);
void DeleteOnlineEntry(TDM& dm, TOnlineEntry* item);
void SaveWithdrawal(TDM& dm, TWithDrawal* item);
void DeleteWithdrawal(TDM& dm, TWithDrawal* item);

// Queued entries without an event are skipped: no row, and they keep their ids.
void BatchSaveEntries(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveStageEntries(TDM& dm, TKorvelTransaction& transaction);

// Sections of the opening. An entry whose first player does not exist is deleted from the
// model and the file; no other entry is written while loading, even when the partner order
// exchanges its players in memory.
void LoadEntries(TDM& dm, TTournament& tournament);
void LoadStageEntries(TDM& dm, TTournament& tournament);
void LoadOnlineEntries(TDM& dm, TTournament& tournament);
void LoadWithdrawals(TDM& dm, TTournament& tournament);

// Points the hooks of these tables at the data module and installs the bulk writers.
void ConnectEntryTables(TDM& dm, TTournament& tournament);
