#include "setup/eventpickerrows.h"

#include "foundation/programcontext.h"
#include "foundation/worksheetcell.h"
#include "foundation/xlsworksheet.h"
#include "model/kernel/tournament.h"
#include "model/rankings/playerlevel.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"

namespace {
QString GenderWord(int32_t gender) {
  switch (gender) {
    case 1:
      return QStringLiteral("Men's");
    case 2:
      return QStringLiteral("Women's");
    case 3:
      return QStringLiteral("Mixed");
    case 4:
      return QStringLiteral("Boys");
    case 5:
      return QStringLiteral("Girls");
    case 7:
      return QStringLiteral("Quad");
    default:
      return QString();
  }
}

QString SinglesOrDoubles(int32_t eventType) {
  return eventType == 1 ? QStringLiteral("Singles") : QStringLiteral("Doubles");
}

// The base of a name outside organization 17: the code of gender and type.
QString EventCode(int32_t gender, int32_t eventType, int32_t sport, int32_t organization) {
  const bool singles = eventType == 1;
  static const char* const singlesCodes[] = {"", "MS", "WS", "", "BS", "GS", "S", "S"};
  static const char* const doublesCodes[] = {"", "MD", "WD", "XD", "BD", "GD", "D", "D"};
  const bool known = gender >= 1 && gender <= 7;
  QString code = known ? QLatin1String(singles ? singlesCodes[gender] : doublesCodes[gender]) : QString();
  if (sport == sportJudo && known && gender != 3) {
    static const char* const judo[] = {"", "Men", "Women", "", "Boys", "Girls", "S", "S"};
    code = QLatin1String(judo[gender]);
  }
  if (organization == 54) {
    if (gender == 1 || gender == 4)
      code = singles ? QStringLiteral("HS") : QStringLiteral("HD");
    else if (gender == 2 || gender == 5)
      code = singles ? QStringLiteral("DS") : QStringLiteral("DD");
    else if (gender == 3 && !singles)
      code = QStringLiteral("MD");
    else if (gender == 6)
      code = singles ? QStringLiteral("S") : QStringLiteral("D");
  }
  return code;
}

// Level, limits and weights, each part with its leading blank.
QString LimitsPart(const TEventRowTraits& row, int32_t sport, int32_t organization) {
  QString part;
  if (!row.Level.isEmpty())
    part += u' ' + row.Level;
  if (organization == 54 && row.Level.isEmpty() && row.MinAge == 0 && row.MaxAge == 0)
    part += QStringLiteral(" Elit");
  if (row.MinAge > 0 && !(sport == sportJudo && row.MaxAge > 0))
    part += (organization == 54 ? QStringLiteral(" V") : QStringLiteral(" ")) + QString::number(row.MinAge);
  if (row.MaxAge > 0) {
    if (sport == sportSquash || sport == sportBadminton)
      part += QStringLiteral(" U") + QString::number(row.MaxAge + 1);
    else if (sport == sportJudo)
      part += u' ' + QString::number(row.MaxAge + 1);
    else
      part += u' ' + QString::number(row.MaxAge);
  }
  if (row.MinWeight > 0 && row.MaxWeight > 0)
    part += QStringLiteral(" %1-%2 kg").arg(row.MinWeight).arg(row.MaxWeight);
  else if (row.MaxWeight > 0)
    part += QStringLiteral(" -%1 kg").arg(row.MaxWeight);
  else if (row.MinWeight > 0)
    part += QStringLiteral(" +%1 kg").arg(row.MinWeight);
  return part;
}

bool JuniorOf17(const TEventRowTraits& row) {
  return row.MaxAge >= 5 && row.MaxAge <= 21;
}

QString NumberOrEmptyText(int32_t value) {
  return value == 0 ? QString() : QString::number(value);
}
}  // namespace

QString EventRowName(const TEventRowTraits& row, int32_t sport, int32_t organization) {
  if (organization == 17) {
    const QString word = GenderWord(row.Gender);
    if (JuniorOf17(row))
      return QStringLiteral("%1U ").arg(row.MaxAge) + (row.Gender == 6 ? QStringLiteral(" ") : word + u' ') +
             SinglesOrDoubles(row.EventType);
    if (row.MaxAge == 0 && row.MinAge > 0)
      return (row.Gender == 6 ? QString::number(row.MinAge) : word + u' ' + QString::number(row.MinAge)) + u' ' +
             SinglesOrDoubles(row.EventType);
    const QString base = (row.Gender == 6 ? QString() : word + u' ') + SinglesOrDoubles(row.EventType);
    return base + LimitsPart(row, sport, organization);
  }
  return EventCode(row.Gender, row.EventType, sport, organization) + LimitsPart(row, sport, organization);
}

QString EventRowCategory(const TEventRowTraits& row, int32_t sport, int32_t organization) {
  if (!row.Category.isEmpty())
    return row.Category;
  if (organization == 17 && JuniorOf17(row))
    return QStringLiteral("%1U").arg(row.MaxAge);
  return LimitsPart(row, sport, organization);
}

QString EventRowCaption(const TEventRowTraits& row, int32_t sport, int32_t organization) {
  return row.Caption.isEmpty() ? EventRowName(row, sport, organization) : row.Caption;
}

QStringList EventRowSubItems(const TEventRowTraits& row) {
  return {GenderToText(row.Gender),          EventTypeToText(row.EventType),   row.Level,
          NumberOrEmptyText(row.MinAge),     NumberOrEmptyText(row.MaxAge),    NumberOrEmptyText(row.MinWeight),
          NumberOrEmptyText(row.MaxWeight),  NumberOrEmptyText(row.ContestTime), NumberOrEmptyText(row.Grading),
          NumberOrEmptyText(row.SubGrading)};
}

int32_t WorkbookGender(const QString& letter) {
  if (letter.startsWith(u'F') || letter.startsWith(u'W'))
    return 2;
  if (letter.startsWith(u'X'))
    return 3;
  return 1;
}

std::vector<TEventRowTraits> WorkbookEventRows(const TXLSWorksheet& sheet) {
  std::vector<TEventRowTraits> rows;
  for (int32_t r = 1; r <= sheet.LastRow(); ++r) {
    TEventRowTraits row;
    row.Caption = sheet.CellAsString(0, r).trimmed();
    row.Gender = WorkbookGender(sheet.CellAsString(1, r).trimmed());
    row.EventType = sheet.CellAsString(2, r).trimmed().startsWith(u'D') ? 2 : 1;
    row.Level = sheet.CellAsString(3, r).trimmed();
    row.MinAge = GetCellAsInteger(sheet, 4, r);
    row.MaxAge = GetCellAsInteger(sheet, 5, r);
    row.MinWeight = GetCellAsInteger(sheet, 6, r);
    row.MaxWeight = GetCellAsInteger(sheet, 7, r);
    row.ContestTime = GetCellAsInteger(sheet, 8, r);
    rows.push_back(row);
  }
  return rows;
}
