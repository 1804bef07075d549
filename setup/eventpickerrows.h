#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TXLSWorksheet;
class TTournament;

// One standard event the pickers offer: gender and type codes, level text, limits (0: none)
// and, for a row with a name of its own, its caption; rows of the category picker also carry
// their category.
struct TEventRowTraits {
  int32_t Gender = 1;
  int32_t EventType = 1;
  QString Level;
  int32_t MinAge = 0, MaxAge = 0, MinWeight = 0, MaxWeight = 0, ContestTime = 0, Grading = 0, SubGrading = 0;
  QString Caption;
  QString Category;
};

// Which picker the rows are for: they differ in a few rows (edition 8, organizations 5, 17,
// 104, 106) and in the categories.
enum class TEventPickerKind { List, Categories };

// The event naming rule: a base of gender and type (the sport's and the organization's
// codes, or the gender word of organization 17), then level, minimum and maximum age and
// weights; organization 17 names juniors "12U Boys Singles" and seniors "Men's 45 Doubles".
QString EventRowName(const TEventRowTraits& row, int32_t sport, int32_t organization);
// The category of a row without one of its own: the naming rule without its base ("  12",
// " U13", " A"), "%dU" for organization 17's juniors; empty for a row without limits.
QString EventRowCategory(const TEventRowTraits& row, int32_t sport, int32_t organization);
// The row's caption: its own, else the name by the rule.
QString EventRowCaption(const TEventRowTraits& row, int32_t sport, int32_t organization);
// The ten sub-items the openers read: gender, type, level, min and max age, min and max
// weight, contest time, grading, sub-grading (numbers empty for 0).
QStringList EventRowSubItems(const TEventRowTraits& row);

// The rows of the events workbook: from the second row through the last used row (the
// last one included), columns A to I.
std::vector<TEventRowTraits> WorkbookEventRows(const TXLSWorksheet& sheet);
// The gender code of a workbook gender letter: "F" or "W" women, "X" mixed, else men.
int32_t WorkbookGender(const QString& letter);

// The pickers' rows for the tournament, its organization and the running edition, in the
// order they are offered; `workbook` gives the rows of organizations 91 and 93 (none: no
// rows). Edition 6 leaves out the open, level and junior rows.
std::vector<TEventRowTraits> BuildEventRows(const TTournament& tournament, TEventPickerKind kind,
                                          const TXLSWorksheet* workbook);
