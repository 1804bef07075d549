#pragma once

#include "model/draws/drawgeneratormatch.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Lays out the positions of one draw type and size as planning-number records with their
// sources and winner-to / loser-to links. Planning numbers of knock-out layouts are
// section × 100000 + level × 1000 + index, level 1 being the outcome of the final.
class TDrawGenerator {
 public:
  TDrawGenerator() = default;
  ~TDrawGenerator() = default;
  TDrawGenerator(const TDrawGenerator&) = delete;
  TDrawGenerator& operator=(const TDrawGenerator&) = delete;

  TDBMatches DBMatches;

  // ---- basic layouts (drawgenerator_elimination.cpp, drawgenerator_roundrobin.cpp) ----------
  // Adds to the records already present (compass sections are built this way).
  void MakeProgressive(int32_t aSize, int32_t EndSize, int32_t PlayOffSize, int32_t Offset);
  void MakeElimination(int32_t aSize);
  void MakeQualifying(int32_t aSize, int32_t aEndSize);
  void MakeRoundRobin(int32_t aSize, int32_t aNumDouble);
  void MakeSwissLadder(int32_t aSize, int32_t NumRounds);
  // Template lines: a heading, then "kind;planning;source1;source2;winnerTo;loserTo;...".
  // Adds to the records already present.
  void ReadFromStrings(const QStringList& MatchList);
  // Clears the records first; a file that cannot be read raises EFOpenError.
  void ReadFromTemplate(const QString& FileName);

  // ---- consolation parts (drawgenerator_consolation.cpp) ----------------------------------
  void MakeConsolationFirstRound(int32_t aSize);
  void MakeConsolationFirstMatch(int32_t aSize);
  void MakeConsolationFullFeedIn(int32_t aSize, int32_t LastFeedInRound);
  void MakeConsolationCustom(int32_t aSize, int32_t aConsolationSize);
  void MakeConsolationTriplePlate(int32_t aSize);
  void MakeConsolationRepechage(int32_t aSize);
  void MakeConsolationFullRepechage(int32_t aSize);
  void MakeConsolationPlayOff();

  // ---- special formats (drawgenerator_formats.cpp) -----------------------------------------
  void MakeCompass(int32_t aSize);
  // Both add to the records already present.
  void MakeCompassSection(int32_t aSize, int32_t Offset);
  void LinkCompassSections(int32_t Section1, int32_t Section2, int32_t Size1, int32_t Size2);
  void MakeDoubleElimination(int32_t aSize);
  void MakeContinuous(int32_t aSize);
  void MakeAMT(int32_t aSize);
  void MakeMatchplay(int32_t aSize);
  void MakeRankingSystem16_5(int32_t aSize);

  // The records a new draw gets for its type; `readTemplate` gives the lines of a template
  // of the system archive by its name (an empty list when it has none).
  void MakeForDrawType(int32_t drawType, int32_t size, int32_t playOffSize, int32_t drawEndSize,
                       int32_t drawRounds, const std::function<QStringList(const QString&)>& readTemplate);
  // The records a consolation of the given type adds to a draw of `size` lines.
  void MakeForConsolationType(int32_t consolationType, int32_t size, int32_t lastFeedInRound,
                              int32_t consolationSize);

 private:
  // A plain knock-out with `size` lines in a section, its lines without sources.
  void AddPlainKnockOut(int32_t size, int32_t offset);
  void AddFeedInLayout(int32_t aSize, int32_t smallestWidth, const std::function<bool(int32_t)>& isFed,
                       const std::function<std::vector<int32_t>(int32_t)>& feedOrder);
};

// What the caller does after writing consolation records: both positions of a main match that
// feeds a consolation position get that position as their loser-to. Main records in the same
// list are left alone.
void SetConsolationLoserTo(TDBMatches& records);

// Bracket sizes for sizes that are not powers of two; give back the maximum number of entries.
int32_t NormalizeMainDrawSize(int32_t& size);
int32_t NormalizeQualDrawSize(int32_t& size, int32_t qualifiers);

// The fields of a template line: ";" separates; a field opened with a double quote runs to the
// closing quote, may hold ";" and writes a quote as "".
QStringList SplitTemplateLine(const QString& line);
// One field of a template line; fields count from 1, a missing field reads as empty.
QString DrawTemplateField(const QString& line, int32_t field);
// The same field as a number; a missing or malformed field reads as 0.
int32_t DrawTemplateNumber(const QString& line, int32_t field);
