#include "app/roster/entrycolumnsets.h"

#include "app/roster/rosterstrings.h"

#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/organization.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>

namespace {

// "all" in a placement: every stage gets the column.
const std::vector<int32_t> AllStages{};

// One column of a federation layout: the stage types that get it (none listed: all), a
// caption it takes from here on in the build, and the match types it is limited to.
struct TPlacement {
  int32_t ColumnID;
  std::vector<int32_t> StageTypes;
  const char* Caption = nullptr;
  std::vector<int32_t> OnlyMatchTypes = {};
};

// A layout part: the match types it serves (none listed: the common part).
struct TLayoutPart {
  std::vector<int32_t> MatchTypes;
  std::vector<TPlacement> Rows;
};

const std::vector<int32_t> Singles12{1, 2, 11, 12};
const std::vector<int32_t> Doubles34{3, 4, 5, 13, 14};

// clang-format off
const std::vector<TLayoutPart> LayoutRERUD = {
    {{}, {{1, AllStages}, {57, AllStages}, {70, AllStages}, {201, {1, 2}}, {7, {9999}}, {4, AllStages},
          {19, AllStages}, {14, AllStages}}},
    {{1, 2}, {{29, {1, 2, 9998, 9999}}, {44, {1, 2, 9998}}, {115, {1, 2, 9998}}, {45, {1, 2, 9998}},
              {33, {1, 2, 9998}, "SR", {2}}, {33, {1, 2, 9998}, "PR", {1}}, {22, {2, 9998, 9999}},
              {28, {1, 2, 9998}}, {24, {2, 9998}}, {207, {1}}, {208, {2}}, {205, {3}},
              {109, {1, 2, 3, 9998}, "Seed\rRank"}, {25, {1, 2}}, {202, {1, 2}}, {206, {3}}, {207, {9999}},
              {208, {9999}}}},
    {{3, 5}, {{29, {1, 2, 9998, 9999}}, {110, {1, 2, 9998}}, {111, {1, 2, 9998}}, {33, {1, 2, 9998}, "PR"},
              {22, {1, 9999}}, {28, {1, 2, 9998}}, {40, {1, 2, 9998}}, {24, {1, 2, 9998}}, {207, {1}}, {208, {2}},
              {43, {1, 2, 9998}}, {25, {1, 2}}, {202, {1, 2}}, {207, {9999}}}},
    {{4}, {{29, {1, 2, 9998, 9999}}, {110, {1, 2, 9998}}, {111, {1, 2, 9998}}, {33, {1, 2, 9998}, "SR"},
           {22, {1, 9999}}, {28, {1, 2, 9998}}, {40, {1, 2, 9998}}, {24, {1, 2, 9998}}, {207, {1}}, {208, {2}},
           {205, {3}}, {43, {1, 2, 3, 9998}}, {25, {1, 2}}, {202, {1, 2}}, {206, {3}}, {207, {9999}},
           {208, {9999}}}},
};

const std::vector<TLayoutPart> LayoutDEZURA = {
    {{}, {{1, AllStages}, {57, AllStages}, {70, AllStages}, {7, {9999}}, {4, AllStages}, {19, AllStages, "Nat"},
          {14, AllStages}}},
    {Singles12, {{29, {8, 1, 2, 9998, 9999}}, {60, {8, 1, 2, 9998}, "Ety/OSA\rRank\rJr"}, {61, {8, 1, 2, 9998}},
                 {115, {8, 1, 2, 9998}}, {22, {8, 1, 2, 9998, 9999}}, {47, {5}}, {64, {8, 1, 2, 9998}},
                 {24, {8, 1, 2, 9998}}, {207, {8, 1}}, {208, {2, 9998}}, {205, {3}}, {62, {8, 1, 2, 3, 9998, 5}},
                 {63, {8, 1, 2, 3, 9998, 5}}, {25, {8, 1, 2}}, {202, {8, 1, 2}}, {206, {3}}, {207, {9999}},
                 {208, {9999}}}},
    {Doubles34, {{29, {8, 1, 2, 9998, 9999}}, {62, {8, 1, 2, 9998}, "Junior\rRank\r7 day"},
                 {63, {8, 1, 2, 9998}, "Pro\rRank\r7 day"}, {22, {8, 1, 9999}}, {47, {5}}, {65, {8, 1, 2, 9998}},
                 {24, {1, 2, 9998}}, {207, {8, 1}}, {208, {2}}, {62, {8, 1, 2, 3, 9998, 9999}},
                 {63, {8, 1, 2, 3, 9998}}, {25, {8, 1, 2}}, {202, {8, 1, 2}}, {207, {9999}}}},
};

const std::vector<TLayoutPart> LayoutRUREDI = {
    {{}, {{1, AllStages}, {57, AllStages}, {70, AllStages}, {3, AllStages}, {7, {9999}}, {4, AllStages},
          {19, AllStages, "Nat"}, {14, AllStages}, {83, AllStages}}},
    {Singles12, {{29, {1, 2, 9998, 9999}}, {115, {1, 2, 5, 9998, 5}}, {22, {1, 2, 9998, 9999}}, {47, {5}},
                 {71, {1, 2, 9998}}, {24, {1, 2, 9998}}, {207, {1}}, {208, {2}}, {205, {3}},
                 {73, {1, 2, 5, 9998, 5}, "Seed\rPoints\rOAG"}, {74, {1, 2, 5, 9998, 5}}, {25, {1, 2}},
                 {202, {1, 2, 5}}, {206, {3}}, {207, {9999}}, {208, {9999}}}},
    {Doubles34, {{29, {1, 2, 9998, 9999}}, {22, {1, 9999}}, {47, {5}}, {72, {1, 2, 9998}}, {24, {1, 2, 9998}},
                 {207, {1}}, {208, {2}}, {75, {1, 2, 5, 9998, 5}}, {73, {1, 2, 5, 9998, 5}, "Do\rPoints\rOAG"},
                 {76, {1, 2, 5, 9998, 5}, "Seed\rPoints\rOAG"}, {77, {1, 2, 5, 9998, 5}}, {25, {1, 2}},
                 {202, {1, 2}}, {207, {9999}}}},
};

const std::vector<int32_t> WheelSinglesTypes{1, 2, 7, 11, 12, 101};
const std::vector<int32_t> WheelDoublesTypes{3, 4, 13, 14, 17, 102};
const std::vector<TLayoutPart> LayoutZIVOVA = {
    {{}, {{1, AllStages}, {57, AllStages}, {70, AllStages}, {7, {9999}}, {4, AllStages}, {19, AllStages, "Nat"},
          {13, AllStages}, {14, AllStages}, {89, AllStages}, {90, AllStages}}},
    {{1, 2, 3, 4, 7, 11, 12, 13, 14, 17, 101, 102},
     {{29, {1, 2, 9998, 9999}}, {22, {1, 2, 9998, 9999}}, {47, {5}}, {86, {1, 2, 9998}, nullptr, WheelDoublesTypes},
      {85, {1, 2, 9998}, nullptr, WheelSinglesTypes}, {24, {1, 2, 9998}}, {207, {1}}, {208, {2}}, {205, {3}},
      {88, {1, 2, 3, 9998, 5}, nullptr, {101, 102}}, {87, {1, 2, 3, 9998, 5}},
      {105, {1, 2, 3, 9998, 5}, nullptr, {3, 4, 13, 14, 17, 102}}, {25, {1, 2, 9998}}, {202, {1, 2}}, {206, {3}},
      {207, {9999}}, {208, {9999}}}},
    {{5}, {{29, {1, 2, 9998, 9999}}, {22, {1, 9999}}, {47, {5}}, {72, {1, 2, 9998}}, {24, {1, 2, 9998}},
           {207, {1}}, {208, {2}}, {75, {1, 2, 3, 9998, 5}}, {73, {1, 2, 3, 9998, 5}, "Do\rPoints\rOAG"},
           {76, {1, 2, 3, 9998, 5}, "Seed\rPoints\rOAG"}, {77, {1, 2, 3, 9998, 5}}, {25, {1, 2}}, {202, {1, 2}},
           {207, {9999}}}},
};

const std::vector<TLayoutPart> LayoutRURODE = {
    {{}, {{1, AllStages}, {57, AllStages}, {70, AllStages}, {201, {1, 2}}, {7, {9999}}, {4, AllStages},
          {19, AllStages, "Nat"}, {13, AllStages}, {14, AllStages}}},
    {{1, 2, 3, 4, 5, 11, 12, 13, 14, 101, 102},
     {{41, {1, 2, 3, 9998}, "7 day\rAcc\rPoints"}, {29, {1, 2, 9998, 9999}, "Order"}, {22, {1, 2, 9998, 9999}},
      {47, {5}}, {28, {1, 2, 9998}}, {24, {1, 2, 9998}}, {207, {1}}, {208, {2}}, {205, {3}},
      {11, {1, 2, 3, 9998, 5}}, {25, {1, 2, 9998}}, {202, {1, 2}}, {206, {3}}, {207, {9999}}, {208, {9999}}}},
};

const std::vector<TLayoutPart> LayoutMVJX = {
    {{}, {{1, AllStages}, {57, AllStages}, {70, AllStages}, {7, {9999}}, {4, AllStages}, {19, AllStages, "Nat"},
          {14, AllStages}}},
    {Singles12, {{29, {8, 1, 2, 9998, 9999}}, {60, {8, 1, 2, 9998}}, {26, {8, 1, 2, 9998}, "National\rRank"},
                 {22, {8, 1, 2, 9998, 9999}}, {47, {5}}, {68, {8, 1, 2, 9998}}, {24, {8, 1, 2, 9998}},
                 {207, {8, 1}}, {208, {2, 9998}}, {205, {3}}, {62, {8, 1, 2, 3, 9998, 5}, "Seed\rRank"},
                 {25, {8, 1, 2}}, {202, {8, 1, 2}}, {206, {3}}, {207, {9999}}, {208, {9999}}}},
    {{3, 4, 5, 13, 14},
     {{29, {8, 1, 2, 9998, 9999}}, {62, {8, 1, 2, 9998}, "Junior\rRank\r7 day"}, {22, {8, 1, 9999}}, {47, {5}},
      {69, {8, 1, 2, 9998}}, {48, {8, 1, 2, 9998}}, {24, {8, 1, 2, 9998}}, {207, {8, 1}}, {208, {2, 9998}},
      {43, {8, 1, 2, 9998}, "Seed\rRank"}, {25, {8, 1, 2}}, {202, {8, 1, 2}}, {207, {9999}}}},
};
// clang-format on

const std::vector<TLayoutPart>* FederationLayout(int edition) {
  switch (edition) {
    case edRERUD:
      return &LayoutRERUD;
    case edDEZURA:
      return &LayoutDEZURA;
    case edMVJX:
      return &LayoutMVJX;
    case edRUREDI:
      return &LayoutRUREDI;
    case edZIVOVA:
      return &LayoutZIVOVA;
    case edRURODE:
      return &LayoutRURODE;
    default:
      return nullptr;
  }
}

bool Holds(const std::vector<int32_t>& values, int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The list column of a catalogue definition; columns 1, 2 and the icon columns 3 and 57
// keep a fixed width.
TEntryColumnDef ColumnDef(const TReportColumn& column, const QString& caption) {
  TEntryColumnDef def{column.ColumnID, caption, column.Width, column.Alignment, 0};
  return def;
}

// The general edition's fixed-width columns.
void FixGeneralWidth(TEntryColumnDef& def) {
  if (def.ColumnID == 1 || def.ColumnID == 2 || def.ColumnID == 3 || def.ColumnID == 98)
    def.FixedWidth = 20;
}

std::vector<TEntryColumnSet> FederationEntryColumns(const std::vector<TLayoutPart>& layout,
                                                    const TReportColumns& catalogue, int32_t matchType,
                                                    const std::vector<int32_t>& stageTypes) {
  std::vector<TEntryColumnSet> sets(stageTypes.size());
  // A caption set by a placement holds for every later copy of that column in this build.
  QHash<int32_t, QString> captions;
  for (size_t part = 0; part < layout.size(); ++part) {
    if (part > 0 && !Holds(layout[part].MatchTypes, matchType))
      continue;
    for (const TPlacement& row : layout[part].Rows) {
      if (!row.OnlyMatchTypes.empty() && !Holds(row.OnlyMatchTypes, matchType))
        continue;
      const TReportColumn* column = catalogue.ItemByID(row.ColumnID);
      if (!column)
        continue;
      if (row.Caption)
        captions[row.ColumnID] = LoadStr(TStringEntry{0, row.Caption});
      TEntryColumnDef def = ColumnDef(*column, captions.value(row.ColumnID, column->Caption));
      if (def.ColumnID == 1 || def.ColumnID == 2)
        def.FixedWidth = 20;
      else if (def.ColumnID == 3 || def.ColumnID == 57)
        def.FixedWidth = 17;
      if (row.StageTypes.empty()) {
        for (TEntryColumnSet& set : sets)
          set.push_back(def);
      } else {
        for (int32_t stageType : row.StageTypes)
          AddEntryColumnToStageType(def, stageType, stageTypes, sets);
      }
    }
  }
  return sets;
}

// Stages of these types cannot have draws, so their lists have no "Seed".
bool StageTypeCanHaveDraws(int32_t stageType) {
  return stageType != 3 && stageType != 9998 && stageType != 9999;
}

constexpr int32_t kLTA = 17;

// The general columns in order. The roster's own build (`roster`) also shows sign-in, para
// class, ZRP conference, UTR status and match percentages; the tournament's standard list
// instead has the LTA's play-up and passport columns.
std::vector<int32_t> StandardEntryColumnIDs(const TEntryColumnSettings& s, bool hasParaClass, bool roster) {
  const bool judo = s.Sport == 13;
  const int32_t org = s.Organization;
  if (org == 52) {
    std::vector<int32_t> ids{1, 2, 98, 3, 4, 7, 202, 203, 9, 83};
    if (s.UsePoints)
      ids.push_back(12);
    ids.insert(ids.end(), {91, 92, 82, 81, 13, 15, 16, 19, 20});
    return ids;
  }
  std::vector<int32_t> ids{1, 2};
  auto addIf = [&ids](bool condition, std::initializer_list<int32_t> more) {
    if (condition)
      ids.insert(ids.end(), more);
  };
  addIf(s.UsePlayerValidation, {57});
  ids.insert(ids.end(), {98, 3, 4});
  addIf(judo, {151, 49});
  ids.insert(ids.end(), {202, 203});
  addIf(!judo, {29});
  addIf(s.UseLevels, {9});
  addIf(org == kLTA, {28});
  addIf(roster && s.UseOnlineSignIn, {22});
  addIf(s.UseRatings, {10});
  addIf(roster && s.UseParaClasses && hasParaClass, {50, 51});
  addIf(s.UseRankings, {11});
  addIf(org == 31, {63, 62});
  addIf(s.UsePoints, {12});
  addIf(org == kLTA, {84});
  addIf(s.UseZRP, {115});
  addIf(roster && s.UseZRP, {116});
  addIf(s.UseUTR, {117});
  addIf(roster && s.UseUTR, {118, 119});
  ids.push_back(13);
  addIf(!roster && org == kLTA, {97, 96});
  addIf(org == kLTA, {95});
  addIf(roster && org == 126, {120, 121, 122, 123});
  ids.push_back(14);
  addIf(s.UseClubs, {15});
  if (org == kLTA)
    ids.push_back(59);
  else
    addIf(s.UseClubs, {16, 17});
  ids.insert(ids.end(), {19, 20});
  return ids;
}

// The caption an organization gives a general column; the catalogue's otherwise.
QString GeneralCaption(const TEntryColumnSettings& s, const TReportColumn& column, bool standardList) {
  if (standardList && s.Organization == kLTA && column.ColumnID == 9)
    return LoadStr(str::roster::RatingCaption);
  if (s.Organization == 31 && column.ColumnID == 63)
    return LoadStr(str::roster::ProRankCaption);
  if (s.Organization == 31 && column.ColumnID == 62)
    return LoadStr(str::roster::JuniorRankCaption);
  return column.Caption;
}

}  // namespace

TEntryColumnSettings TEntryColumnSettings::Of(const TTournament& tournament) {
  const TOrganizationProfile& profile = OrganizationProfile();
  TEntryColumnSettings s;
  s.Edition = Program().Edition;
  s.Organization = tournament.Organization();
  s.Sport = tournament.Sport();
  s.UsePlayerValidation = profile.UsePlayerValidation;
  s.UseOnlineSignIn = profile.UseInternetSignIn;
  s.UseRatings = profile.UseRating;
  s.UseLevels = profile.UseLevels;
  s.UseRankings = profile.UseRanking;
  s.UsePoints = profile.UsePoints;
  s.UseZRP = profile.UseZRP;
  s.UseUTR = profile.UseUTR;
  s.UseClubs = profile.UseClubs;
  s.UseParaClasses = profile.UseParaClasses;
  return s;
}

void AddEntryColumnToStageType(const TEntryColumnDef& column, int32_t stageType,
                               const std::vector<int32_t>& stageTypes, std::vector<TEntryColumnSet>& sets) {
  for (size_t i = 0; i < stageTypes.size() && i < sets.size(); ++i)
    if (stageTypes[i] == stageType)
      sets[i].push_back(column);
}

std::vector<int32_t> GeneralEntryColumnIDs(const TEntryColumnSettings& s, bool hasParaClass) {
  return StandardEntryColumnIDs(s, hasParaClass, true);
}

std::vector<TEntryColumnSet> BuildEntryColumns(const TEntryColumnSettings& settings, const TReportColumns& catalogue,
                                               int32_t matchType, const std::vector<int32_t>& stageTypes,
                                               bool hasParaClass) {
  if (const std::vector<TLayoutPart>* layout = FederationLayout(settings.Edition))
    return FederationEntryColumns(*layout, catalogue, matchType, stageTypes);
  std::vector<TEntryColumnSet> sets(stageTypes.size());
  const std::vector<int32_t> ids = GeneralEntryColumnIDs(settings, hasParaClass);
  for (size_t i = 0; i < stageTypes.size(); ++i) {
    for (int32_t id : ids) {
      const TReportColumn* column = catalogue.ItemByID(id);
      if (!column || (id == 202 && !StageTypeCanHaveDraws(stageTypes[i])))
        continue;
      TEntryColumnDef def = ColumnDef(*column, GeneralCaption(settings, *column, false));
      FixGeneralWidth(def);
      sets[i].push_back(def);
    }
  }
  return sets;
}

QString EntryColumnIDText(const std::vector<int32_t>& ids) {
  QString text;
  for (int32_t id : ids)
    text += QString::number(id) + QLatin1Char('-');
  return text;
}

int32_t ClampedSortColumn(int32_t sortColumn, int32_t columnCount) {
  return sortColumn >= columnCount ? columnCount - 1 : sortColumn;
}

TEntryColumnSet InitEntryColumns(const TEntryColumnSettings& s, const TReportColumns& catalogue) {
  TEntryColumnSet set;
  for (int32_t id : StandardEntryColumnIDs(s, false, false)) {
    const TReportColumn* column = catalogue.ItemByID(id);
    if (!column)
      continue;
    TEntryColumnDef def = ColumnDef(*column, GeneralCaption(s, *column, true));
    FixGeneralWidth(def);
    set.push_back(def);
  }
  return set;
}
