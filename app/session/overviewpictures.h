#pragma once

#include <QImage>
#include <QString>

class TTournament;

// The pictures the overview page draws itself, by the name in its image tag: "donut:" and
// "matchescompleted" or "matchesscheduled" give a progress ring of the matches; "stat:" and
// "players", "entries", "matches", "events", "courts" or "days" a tile with that count (the
// figures are OverviewFigures'). An
// unknown name after either prefix gives a blank picture of the ring's or the tile's size;
// any other name gives a null image (the picture comes from the system archive then).
QImage OverviewPicture(const QString& source, const TTournament& tournament);

// A picture of the page by its name: drawn for the tournament (none: nothing is drawn), else
// read from the system archive; a null image when neither has it or the member is damaged.
QImage OverviewPageImage(const QString& source, const TTournament* tournament);
