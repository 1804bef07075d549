#pragma once

class TDM;
class TTournament;
class TKorvelTransaction;
class TOrderOfPlay;
class TOrderOfPlayItem;
class TTournamentSchedule;
class TEventSchedule;
class TEventScheduleBlock;
class TEventScheduleItem;
class TEventPart;

// The order-of-play tables (orders of play, their courts and cells), the tournament schedule
// and the judo event schedule tables. A cell's planning is round x 1000 + the court's id.

// The row and its court rows (renumbered from 1 in the order of Courts), in one savepoint.
void SaveOrderOfPlay(TDM& dm, TOrderOfPlay* orderOfPlay);
// The row only: its court rows stay, its cells are deleted one by one by the model first.
void DeleteOrderOfPlay(TDM& dm, TOrderOfPlay* orderOfPlay);
void SaveOrderOfPlayItem(TDM& dm, TOrderOfPlayItem* item);
void DeleteOrderOfPlayItem(TDM& dm, TOrderOfPlayItem* item);
void SaveTournamentSchedule(TDM& dm, TTournamentSchedule* row);
void DeleteTournamentSchedule(TDM& dm, TTournamentSchedule* row);
void SaveEventSchedule(TDM& dm, TEventSchedule* schedule);
void DeleteEventSchedule(TDM& dm, TEventSchedule* schedule);
void SaveEventScheduleBlock(TDM& dm, TEventScheduleBlock* block);
void DeleteEventScheduleBlock(TDM& dm, TEventScheduleBlock* block);
void SaveEventScheduleItem(TDM& dm, TEventScheduleItem* item);
void DeleteEventScheduleItem(TDM& dm, TEventScheduleItem* item);
void SaveEventPart(TDM& dm, TEventPart* part);
void DeleteEventPart(TDM& dm, TEventPart* part);

void BatchSaveOrderOfPlayItems(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveTournamentSchedules(TDM& dm, TKorvelTransaction& transaction);

// Sections of the opening. An order of play gets 6 rows and 4 courts a page for a stored 0,
// its courts in the model's court order, and is deleted when its day is gone; the others are
// announced to the views. The event schedule sections run in judo only.
void LoadOrdersOfPlay(TDM& dm, TTournament& tournament);
void LoadOrderOfPlayItems(TDM& dm, TTournament& tournament);
void LoadTournamentSchedules(TDM& dm, TTournament& tournament);
void LoadEventSchedules(TDM& dm, TTournament& tournament);
void LoadEventScheduleBlocks(TDM& dm, TTournament& tournament);
void LoadEventScheduleItems(TDM& dm, TTournament& tournament);
void LoadEventParts(TDM& dm, TTournament& tournament);

void ConnectOrderOfPlayTables(TDM& dm, TTournament& tournament);
