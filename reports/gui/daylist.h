#pragma once

class QListWidget;
class TTournament;

// Appends one row per tournament day, in the tournament's order, captioned with its short
// weekday and date (checkable and unchecked when asked), then selects, focuses and scrolls
// to the first day from today on; with none the selection stays as it was.
void FillTournamentDayList(QListWidget& list, const TTournament& tournament, bool checkable);
