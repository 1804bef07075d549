#include "setup/eventpickerrows.h"

#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/rankings/playerlevel.h"
#include "model/vocabulary/organization.h"

namespace {
// Collects rows in the order they are offered.
class TRowBuilder {
 public:
  std::vector<TEventRowTraits> Rows;

  void Add(int32_t gender, int32_t type, int32_t minAge = 0, int32_t maxAge = 0, const QString& caption = {},
           const QString& level = {}) {
    TEventRowTraits row;
    row.Gender = gender;
    row.EventType = type;
    row.MinAge = minAge;
    row.MaxAge = maxAge;
    row.Caption = caption;
    row.Level = level;
    Rows.push_back(row);
  }
  // Men's and women's singles, men's, women's and mixed doubles.
  void Standard(int32_t minAge = 0, int32_t maxAge = 0, const QString& level = {}) {
    for (const auto& [gender, type] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}})
      Add(gender, type, minAge, maxAge, {}, level);
  }
  TEventRowTraits& Last() { return Rows.back(); }
};

// Edition 7: singles, doubles, then the singles of the second class.
void WheelchairRows(TRowBuilder& b) {
  const std::pair<const char*, int32_t> singles[] = {{"MS", 1}, {"MS2", 1}, {"WS", 2}, {"WS2", 2}, {"QS", 7},
                                                     {"QS2", 7}, {"JS", 6}, {"BS", 4}, {"GS", 5}};
  const std::pair<const char*, int32_t> doubles[] = {{"MD", 1}, {"MD2", 1}, {"WD", 2}, {"QD", 7},
                                                     {"JD", 6}, {"BD", 4}, {"GD", 5}, {"XD", 3}};
  const std::pair<const char*, int32_t> classC[] = {{"MSC", 1}, {"MS2C", 1}, {"WSC", 2}, {"WS2C", 2}, {"QSC", 7},
                                                    {"QS2C", 7}, {"JSC", 6}, {"BSC", 4}, {"GSC", 5}};
  for (const auto& [caption, gender] : singles)
    b.Add(gender, 1, 0, 0, QLatin1String(caption));
  for (const auto& [caption, gender] : doubles)
    b.Add(gender, 2, 0, 0, QLatin1String(caption));
  for (const auto& [caption, gender] : classC)
    b.Add(gender, 1, 0, 0, QLatin1String(caption));
}

int32_t GenderOfLetter(char letter) {
  switch (letter) {
    case 'W':
      return 2;
    case 'X':
      return 3;
    case 'B':
      return 4;
    case 'G':
      return 5;
    default:
      return 1;
  }
}

// A beach-tennis row from its caption: "BD12" a boys' doubles up to 12, "MS35" men's singles
// from 35.
void BeachRow(TRowBuilder& b, const char* caption, bool maxAge, int32_t age, const char* name = nullptr) {
  const QString text = QLatin1String(name ? name : caption);
  const char* code = caption[0] == 'Q' ? caption + 4 : caption;  // "QOR MD"
  const int32_t type = code[1] == 'D' ? 2 : 1;
  b.Add(GenderOfLetter(code[0]), type, maxAge ? 0 : age, maxAge ? age : 0, text);
}

// The rows "BD12", "GD12", ... of each code for each age, ages first.
void BeachLadder(TRowBuilder& b, std::initializer_list<int32_t> ages, std::initializer_list<const char*> codes,
                 bool maxAge) {
  for (int32_t age : ages)
    for (const char* code : codes)
      BeachRow(b, (QByteArray(code) + QByteArray::number(age)).constData(), maxAge, age);
}

void BeachRows(TRowBuilder& b, TEventPickerKind kind) {
  if (kind == TEventPickerKind::Categories) {
    for (const char* c : {"MD", "WD", "XD"})
      BeachRow(b, c, true, 0);
    BeachLadder(b, {12, 14, 16, 18}, {"BD", "GD", "XD"}, true);
    BeachLadder(b, {35, 40, 50}, {"MD", "WD", "XD"}, false);
    for (const char* c : {"MS", "WS"})
      BeachRow(b, c, true, 0);
    BeachLadder(b, {12, 14, 16, 18}, {"BS", "GS"}, true);
    BeachLadder(b, {35, 40, 50}, {"MS", "WS"}, false);
    return;
  }
  BeachRow(b, "QOR MD", true, 0);
  BeachRow(b, "QOR WD", true, 0);
  BeachRow(b, "QOR BD18", true, 18);
  BeachRow(b, "QOR GD18", true, 18);
  BeachRow(b, "XD", true, 0);
  BeachRow(b, "XD18", true, 18);
  BeachLadder(b, {12, 14, 16}, {"BD", "GD", "XD"}, true);
  BeachLadder(b, {35, 40, 50}, {"MD", "WD", "XD"}, false);
  BeachRow(b, "MS", true, 99);
  BeachRow(b, "WS", true, 99);
  BeachLadder(b, {12, 14, 16, 18}, {"BS", "GS"}, true);
  BeachLadder(b, {35, 40, 50}, {"MS", "WS"}, false);
  for (const char* suffix : {" Promo", " [Non-QOR]"})
    for (const char* c : {"MD", "WD", "XD"})
      BeachRow(b, c, true, 99, (QByteArray(c) + suffix).constData());
}

void StandardRows(TRowBuilder& b, const TTournament& tournament, TEventPickerKind kind) {
  const int32_t organization = tournament.Organization();
  const bool categories = kind == TEventPickerKind::Categories;
  const bool rowsOn = Edition() != edRUREDI;  // edition 6 offers neither open, level nor junior rows
  const QString prefix = organization == 33 ? QStringLiteral(" ") : QString();
  if (rowsOn) {
    b.Standard();
    for (const TPlayerLevel* level : tournament.PlayerLevels())
      b.Standard(0, 0, prefix + level->Name);
  }
  if (organization == 104) {
    for (const auto& [caption, gender, type] :
         {std::tuple{"HE", 1, 1}, {"DE", 2, 1}, {"HD", 1, 2}, {"DD", 2, 2}, {"GD", 3, 2}}) {
      b.Add(gender, type, 0, 0, QLatin1String(caption) + QStringLiteral(" Rating"));
      b.Last().SubGrading = categories ? 105 : 605;
      if (categories)
        b.Last().Category = QStringLiteral("Rating");
    }
    if (!categories)
      for (const auto& [caption, gender, type] :
           {std::tuple{"HE", 1, 1}, {"DE", 2, 1}, {"HD", 1, 2}, {"DD", 2, 2}, {"GD", 3, 2}}) {
        b.Add(gender, type, 0, 0, QLatin1String(caption) + QStringLiteral(" Padel"));
        b.Last().Grading = 14;
        b.Last().SubGrading = 1206;
      }
  }
  if (organization == 17)
    for (const auto& [word, gender] : {std::pair{"Boys", 4}, {"Girls", 5}, {"Men's", 1}, {"Women's", 2}}) {
      b.Add(gender, 1, 0, 0, QLatin1String(word) + QStringLiteral(" Ratings Matches"));
      if (categories)
        b.Last().Category = gender >= 4 ? QStringLiteral("JR Ratings Matches") : QStringLiteral("Ratings Matches");
    }
  if (rowsOn) {
    int32_t first = 8, last = 18, step = 2, mixedSingles = 0;
    if (organization == 27) {
      first = 10;
      last = 19;
      step = 1;
    } else if (organization == 17) {
      step = 1;
      mixedSingles = 10;
    } else if (organization == 99 || (organization == 106 && !categories)) {
      step = 1;
    }
    for (int32_t age = first; age <= last; age += step) {
      for (const auto& [gender, type] : {std::pair{4, 1}, {5, 1}, {4, 2}, {5, 2}})
        b.Add(gender, type, 0, age);
      if (age <= mixedSingles)
        b.Add(3, 1, 0, age);
      b.Add(3, 2, 0, age);
    }
    if (organization == 17)
      b.Standard(0, 21);
    if (organization == 54) {
      b.Standard(0, 21);
      b.Standard(0, 22);
    }
  }
  if (organization == 54)
    for (const auto& [caption, gender, type] :
         {std::tuple{"HS", 1, 1}, {"DS", 2, 1}, {"HD", 1, 2}, {"DD", 2, 2}, {"MD", 3, 2}}) {
      b.Add(gender, type, 16, 0, QLatin1String(caption) + QStringLiteral(" E+U19"));
      if (categories)
        b.Last().Category = QStringLiteral("E+U19");
    }
  if (organization == 5 && !categories)
    b.Standard(0, 22);
  const int32_t lastVeterans = organization == 27 ? 70 : 85;
  for (int32_t age = OrganizationProfile().SeniorMinAge; age <= lastVeterans; age += 5)
    b.Standard(age);
  if (organization == 17 && !categories)
    for (const auto& [caption, age] : {std::pair{"Mixed Doubles (45/40)", 40}, {"Mixed Doubles (55/50)", 50},
                                       {"Mixed Doubles (65/60)", 60}, {"Mixed Doubles (70/65)", 65}})
      b.Add(3, 2, age, 0, QLatin1String(caption));
}
}  // namespace

std::vector<TEventRowTraits> BuildEventRows(const TTournament& tournament, TEventPickerKind kind,
                                          const TXLSWorksheet* workbook) {
  const int32_t organization = tournament.Organization();
  TRowBuilder b;
  if (organization == 91 || organization == 93) {
    if (workbook)
      b.Rows = WorkbookEventRows(*workbook);
  } else if (Edition() == edZIVOVA) {
    WheelchairRows(b);
  } else if (Edition() == edRURODE) {
    BeachRows(b, kind);
  } else {
    StandardRows(b, tournament, kind);
  }
  return b.Rows;
}
