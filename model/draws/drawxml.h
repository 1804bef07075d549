#pragma once

#include <QStringList>

class TDraw;

// Appends the DRAW element of the draw document (positions, entries, standings), one element
// a line. Every inserted value is escaped for an attribute.
void WriteDrawXML(TDraw& draw, QStringList& xml);
