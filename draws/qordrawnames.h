#pragma once

#include <QString>

class TDM;
class TDraw;
class TEvent;

// The federation editions lay out an event's draws from its draw set-up (size and draw type of
// the main draw, of the qualifying and the consolation size), never by hand. These routines
// bring the event's draws in line with that set-up: draws that still fit stay with their
// entries and results, the others are deleted, the missing ones are created with their
// structure in the tournament file, loaded, and given the federation's standard names; in four
// editions the group winners are linked into the playoff. Everything is written at once,
// outside any bulk change. The federation import and the tournament wizard call
// AssignQorDrawNames too and find the draws stored and loaded when it returns.
//
// A draw whose structure cannot be written is taken out again before the fault passes on; the
// draws deleted or created before it stay so.
void AssignQorDrawNames(TDM& dm, TEvent* event);
void AssignQorMainDraws(TDM& dm, TEvent* event);
void AssignQorConsolationDraw(TDM& dm, TEvent* event);
void AssignQorQualifyingDraws(TDM& dm, TEvent* event);

// Marks the first-round positions of the draw that stay empty (ShowBye), opposite the top
// seeds: DrawSize - MaxEntries of them, spread over the sections of a qualifying draw.
void MarkQorByePositions(TDraw* draw);

// The standard names of the federation draws of an event, by the running edition.
enum class TQorDrawKind { Main, Group, Playoff, Consolation, Qualifying, QualGroup };
// `index` counts the groups from 1 (their letter); ignored for the other kinds.
QString QorDrawName(const TEvent* event, TQorDrawKind kind, int index = 0);
