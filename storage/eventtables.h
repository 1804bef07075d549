#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TDM;
class TTournament;
class TKorvelTransaction;
class TLeague;
class TEvent;
class TStage;
class TEventPrizeMoney;

// The league, event, stage and event prize money tables: their single-record writers (the
// model's hooks), their bulk writers and their sections of the opening.

// Columns of the single-record saves, in the order they are written.
const std::vector<const char*>& LeagueSaveColumns();
const std::vector<const char*>& EventSaveColumns();
const std::vector<const char*>& StageSaveColumns();
// Columns of the bulk writers (the INSERT and the UPDATE carry the same).
const std::vector<const char*>& LeagueBulkColumns();
const std::vector<const char*>& EventBulkColumns();
const std::vector<const char*>& StageBulkColumns();

void SaveLeague(TDM& dm, TLeague* league);
void DeleteLeague(TDM& dm, TLeague* league);
void SaveEvent(TDM& dm, TEvent* event);
// Stores the deletion in the activity log (through the tournament's log hook), then deletes
// the row. The model has deleted the event's dependants already.
void DeleteEvent(TDM& dm, TEvent* event);
void SaveStage(TDM& dm, TStage* stage);
void DeleteStage(TDM& dm, TStage* stage);
void SaveEventPrizeMoney(TDM& dm, TEventPrizeMoney* item);
void DeleteEventPrizeMoney(TDM& dm, TEventPrizeMoney* item);

// The lines the activity log gets for a deleted event.
QStringList EventDeleteLogLines(const TEvent& event);

void BatchSaveLeagues(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveEvents(TDM& dm, TKorvelTransaction& transaction);
void BatchSaveStages(TDM& dm, TKorvelTransaction& transaction);

// Sections of the opening, in the order they run.
void LoadLeagues(TDM& dm, TTournament& tournament);
// Both passes of the event table: the second gives each event its parent, which may come
// later in the table.
void LoadEvents(TDM& dm, TTournament& tournament);
// Judo only, after the event schedule tables: each event's block. Nothing in other sports.
void LoadEventBlocks(TDM& dm, TTournament& tournament);
// A stage without an existing event is deleted from the model and the file.
void LoadStages(TDM& dm, TTournament& tournament);
void LoadEventPrizeMoneys(TDM& dm, TTournament& tournament);

// Points the hooks of these tables at the data module and installs the bulk writers.
void ConnectEventTables(TDM& dm, TTournament& tournament);
