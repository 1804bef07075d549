#include "app/commands/defaultfiles.h"

#include "foundation/xlsworksheet.h"

namespace {
int32_t NumberOr0(const QString& text) {
  bool ok = false;
  const int32_t value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}
}  // namespace

std::vector<TFixtureTemplateRecord> ParseFixtureFile(const QStringList& lines) {
  std::vector<TFixtureTemplateRecord> templates;
  QString lastName;
  // The first line names the fields.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // Strict delimiting: quotes and blanks are part of the fields.
    const QStringList fields = lines[i].split(u';');
    const QString name = fields.value(0).trimmed();
    if (!name.isEmpty() && name != lastName) {
      TFixtureTemplateRecord record;
      record.Name = name;
      record.DrawSize = NumberOr0(fields.value(1));
      record.Stages = NumberOr0(fields.value(2));
      record.IsDefault = !fields.value(3).trimmed().isEmpty();
      templates.push_back(record);
      lastName = name;
    }
    if (templates.empty())
      continue;
    templates.back().Items.push_back({NumberOr0(fields.value(4)), NumberOr0(fields.value(5)),
                                      NumberOr0(fields.value(6)), NumberOr0(fields.value(7))});
  }
  return templates;
}

QString FixtureFileOf(int32_t organization) {
  switch (organization) {
    case 24:
    case 16:
      return QStringLiteral("fixtures\\bwf.csv");
    case 4:
      return QStringLiteral("fixtures\\NTTB.csv");
    case 66:
      return QStringLiteral("fixtures\\ITTF.csv");
    case 65:
      return QStringLiteral("fixtures\\ffbad.csv");
    case 91:
    case 93:
      return QStringLiteral("fixtures\\jbn.csv");
    case 131:
      return QStringLiteral("fixtures\\TennisCroatia.csv");
    default:
      return QString();
  }
}

std::vector<TParaClassRecord> ParaClassesOf(const TXLSWorksheet& sheet, int32_t organization) {
  std::vector<TParaClassRecord> classes;
  // The last used row is the workbook's closing row and is not read.
  for (int32_t row = 1; row < sheet.LastRow(); ++row) {
    bool ok = false;
    const double id = sheet.CellAsString(0, row).trimmed().toDouble(&ok);
    if (!ok || id != double(organization))
      continue;
    // A text cell may read "3" or "3.0".
    const int32_t classId = int32_t(sheet.CellAsString(1, row).trimmed().toDouble());
    classes.push_back({classId, sheet.CellAsString(2, row).trimmed()});
  }
  return classes;
}

QString ParaClassFileOf(int32_t organization) {
  switch (organization) {
    case 5:
    case 14:
    case 24:
    case 34:
    case 71:
    case 121:
      return QStringLiteral("para\\para.xlsx");
    default:
      return QString();
  }
}
