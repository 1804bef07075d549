#pragma once

#include "model/information/reportcolumn.h"

#include <QString>
#include <cstdint>
#include <vector>

class TEvent;
class TTournament;

// What decides the columns of the roster's entry lists besides the event: the edition, the
// tournament's organization and sport and the organization's switches.
struct TEntryColumnSettings {
  int Edition = 0;
  int32_t Organization = 0;
  int32_t Sport = 0;
  bool UsePlayerValidation = false;
  bool UseOnlineSignIn = false;
  bool UseRatings = true;
  bool UseLevels = true;
  bool UseRankings = true;
  bool UsePoints = true;
  bool UseZRP = false;
  bool UseUTR = false;
  bool UseClubs = true;
  bool UseParaClasses = false;

  // The running program's edition and the open tournament's organization profile.
  static TEntryColumnSettings Of(const TTournament& tournament);
};

// One column of an entry list: what the list column shows and its Tag (ColumnID).
// FixedWidth, when above 0, is both the least and the greatest width.
struct TEntryColumnDef {
  int32_t ColumnID = 0;
  QString Caption;
  int32_t Width = 0;
  TAlignment Alignment = taLeftJustify;
  int32_t FixedWidth = 0;
  bool operator==(const TEntryColumnDef&) const = default;
};
using TEntryColumnSet = std::vector<TEntryColumnDef>;

// The column sets of an event's stage lists, one per stage type given (in the event's stage
// order). The federation editions lay out each stage by its type and the event's match type;
// the general edition gives every stage the same set, without "Seed" where no draw can be.
// `hasParaClass`: the event has a para class (general edition only).
std::vector<TEntryColumnSet> BuildEntryColumns(const TEntryColumnSettings& settings, const TReportColumns& catalogue,
                                               int32_t matchType, const std::vector<int32_t>& stageTypes,
                                               bool hasParaClass);

// The general edition's wanted column ids, before stages are considered.
std::vector<int32_t> GeneralEntryColumnIDs(const TEntryColumnSettings& settings, bool hasParaClass);

// Adds a copy of the column to the set of every stage of the type; other stages and a type
// that no stage has are left alone.
void AddEntryColumnToStageType(const TEntryColumnDef& column, int32_t stageType,
                               const std::vector<int32_t>& stageTypes, std::vector<TEntryColumnSet>& sets);

// The ids of a set as "1-2-98-", the general edition's test for an equal rebuild.
QString EntryColumnIDText(const std::vector<int32_t>& ids);

// The sort column a list keeps when its columns are replaced: the last column when the old
// index is not below the new number of columns.
int32_t ClampedSortColumn(int32_t sortColumn, int32_t columnCount);

// The standard list of the tournament's entry columns (EntryColumnList) with the captions
// the organization gives them; columns 1, 2, 3 and 98 are 20 pixels fixed.
TEntryColumnSet InitEntryColumns(const TEntryColumnSettings& settings, const TReportColumns& catalogue);
