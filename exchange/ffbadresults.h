#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TClub;
class TPlayer;
class TTournament;
class TXMLNode;
class IUserInterface;

// The French badminton federation's RESULTS document: the tournament, its players by club and
// every event's rounds and matches, UTF-8 with a byte-order mark.
void ExportFFBADResults(const QString& fileName, const TTournament& tournament, IUserInterface& ui,
                        double now);

// One CLUB element (nil: the players without a club) with a PERSON per player whose member
// ID passes the organization's check; the names of the others are added to `refused`.
void WriteFFBADClub(TXMLNode& results, const TClub* club, const std::vector<const TPlayer*>& players,
                    QStringList& refused);

// "YYYY-MM-DDTHH:NN:SS"; the time separator is always ":".
QString FFBADDateTime(double value);
// The age category of an event from its age limits.
QString FFBADCategory(int minAge, int maxAge);
