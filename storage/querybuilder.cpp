#include "storage/querybuilder.h"

#include "storage/databaseerror.h"
#include "storage/schema.h"

void TKorvelQueryBuilder::AddParam(const QString& column) {
  const TColumnDef* def = FTable ? FTable->FindColumn(column) : nullptr;
  if (!def)
    throw EDatabaseError(LoadStr(str::storage::UnknownColumn)
                             .arg(FTable ? QLatin1String(FTable->Name) : QLatin1String("?"), column));
  FParams.push_back(def);
}

QString TKorvelQueryBuilder::Value(const TColumnDef& column) const {
  const QString name = QLatin1String(column.Name);
  if (column.Type == TColumnType::Text)
    return QStringLiteral("substr(@%1,1,%2)").arg(name).arg(column.TextSize());
  return QStringLiteral("@%1").arg(name);
}

QString TKorvelQueryBuilder::InsertCommand() const {
  if (!FTable)
    return QString();
  QStringList names, values;
  for (const TColumnDef* column : FParams) {
    names << QStringLiteral("[%1]").arg(QLatin1String(column->Name));
    values << Value(*column);
  }
  return QStringLiteral("INSERT INTO [%1] \r\n (%2)\r\n VALUES \r\n(%3);")
      .arg(QLatin1String(FTable->Name), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QString TKorvelQueryBuilder::UpdateCommand() const {
  if (!FTable || FWhere.isEmpty())
    return QString();
  QString text = QStringLiteral("UPDATE [%1] SET \r\n").arg(QLatin1String(FTable->Name));
  for (size_t i = 0; i < FParams.size(); ++i) {
    text += QStringLiteral("[%1] = %2").arg(QLatin1String(FParams[i]->Name), Value(*FParams[i]));
    text += i + 1 < FParams.size() ? QStringLiteral(", ") : QStringLiteral(" ");
  }
  text += QStringLiteral("\r\nWHERE ");
  for (qsizetype i = 0; i < FWhere.size(); ++i) {
    text += QStringLiteral("([%1] = @%1)").arg(FWhere[i]);
    text += i + 1 < FWhere.size() ? QStringLiteral(" AND ") : QStringLiteral(" ");
  }
  return text + QStringLiteral(";");
}
