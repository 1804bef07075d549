#include "storage/settings.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "foundation/textutils.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QRegularExpression>
#include <atomic>
#include <chrono>

namespace {
constexpr const char* SettingsTable = "Settings";
constexpr const char* MemoTable = "SettingsMemo";
constexpr const char* FloatTable = "SettingsFloat";
constexpr const char* SecretNames[] = {"MCPassword", "OnlineResultsPassword", "PaypalCertificate"};
const QString UniCodeName = QStringLiteral("UniCode");
// A shorter code is no code: the opening makes a new one.
constexpr qsizetype MinUniCodeLength = 10;

// A code of blanks is no code either: two files holding the same blanks would share their
// secrets.
bool IsTournamentCode(const QString& code) {
  return code.trimmed().size() >= MinUniCodeLength;
}

// The secret store's key of a tournament's secret: by the tournament's code, or, in the keys of
// earlier builds, by its file's path.
QString SecretStoreKey(const QString& owner, const QString& name) {
  return QStringLiteral("tournament:%1:%2").arg(owner, name.toLower());
}

QStringList SplitLines(const QString& text) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(lineBreak);
  if (!lines.isEmpty() && lines.last().isEmpty())
    lines.removeLast();  // a break after the last line ends it, it opens no new line
  return lines;
}

TDM& SettingsDM() {
  if (TDM* dm = TDM::Current())
    return *dm;
  throw EDatabaseError(LoadStr(str::storage::NoFileOpen));
}
}  // namespace

bool TSettings::IsSecretName(const QString& name) {
  for (const char* secret : SecretNames)
    if (name.compare(QLatin1String(secret), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

QString MakeUniCode(TDateTime now, uint32_t tickCount) {
  return FormatDateTime(QStringLiteral("yyyymmddhhnnss"), now) +
         QStringLiteral("%1").arg(tickCount % 10000, 4, 10, QLatin1Char('0'));
}

QString TSettings::StoredIdentity() {
  const std::optional<QVariant> stored = Find(SettingsTable, UniCodeName);
  return stored ? stored->toString() : QString();
}

QString TSettings::TournamentIdentity() {
  QString code = StoredIdentity();
  if (IsTournamentCode(code))
    return code;
  // Files given a code in the same millisecond (a batch of them) still get codes of their own.
  static std::atomic<uint32_t> madeBefore{0};
  const uint32_t tick = uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  code = MakeUniCode(Program().Clock->Now(), tick + madeBefore++);
  Write(SettingsTable, UniCodeName, code);
  return code;
}

// Keyed by the tournament's code, not by the file's path: a copy, a backup or a restore of the
// file is the same tournament and finds its secrets.
QString TSettings::SecretKey(const QString& name) {
  return SecretStoreKey(TournamentIdentity(), name);
}

std::optional<QString> TSettings::GetSecret(const QString& name) {
  const QString key = SecretKey(name);
  if (std::optional<QString> secret = FDM.Secrets().Get(key))
    return secret;
  // Earlier builds kept a tournament's secrets under its file's path; one found there moves.
  const QString pathKey = SecretStoreKey(FDM.FileName(), name);
  std::optional<QString> secret = FDM.Secrets().Get(pathKey);
  if (secret) {
    FDM.Secrets().Set(key, *secret);
    FDM.Secrets().Remove(pathKey);
  }
  return secret;
}

// A tournament given another code keeps its secrets; the old code's stay for the copies of the
// file that still carry it. Secrets the new code already has (another file carries it) win.
void TSettings::CarrySecrets(const QString& fromIdentity, const QString& toIdentity) {
  for (const char* secretName : SecretNames) {
    const QString name = QString::fromLatin1(secretName);
    const QString target = SecretStoreKey(toIdentity, name);
    if (FDM.Secrets().Get(target))
      continue;
    if (const std::optional<QString> secret = FDM.Secrets().Get(SecretStoreKey(fromIdentity, name)))
      FDM.Secrets().Set(target, *secret);
  }
}

std::optional<QVariant> TSettings::Find(const char* table, const QString& name) {
  try {
    SQLite::Statement query(FDM.Connection(), QStringLiteral("SELECT [Value] FROM [%1] WHERE [name] = @name")
                                                  .arg(QLatin1String(table))
                                                  .toStdString());
    BindValue(query, QStringLiteral("@name"), name);
    if (!query.executeStep())
      return std::nullopt;
    return ColumnValue(query, 0);
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

void TSettings::Write(const char* table, const QString& name, const QVariant& value) {
  const TTableDef& def = SchemaTable(QLatin1String(table));
  const std::optional<QVariant> stored = Find(table, name);
  try {
    if (stored) {
      // The name keeps the case it was stored with; an unchanged value is not written.
      if (*stored == value && stored->typeId() == value.typeId())
        return;
      SQLite::Statement update(FDM.Connection(),
                               QStringLiteral("UPDATE [%1] SET [Value] = @value WHERE [name] = @name")
                                   .arg(QLatin1String(table))
                                   .toStdString());
      BindValue(update, QStringLiteral("@value"), value);
      BindValue(update, QStringLiteral("@name"), name);
      update.exec();
      return;
    }
    SQLite::Statement insert(FDM.Connection(),
                             QStringLiteral("INSERT INTO [%1] ([name], [Value]) VALUES (@name, @value)")
                                 .arg(QLatin1String(table))
                                 .toStdString());
    BindValue(insert, QStringLiteral("@name"),
              LeftWholeCharacters(name, def.FindColumn(QStringLiteral("name"))->TextSize()));
    BindValue(insert, QStringLiteral("@value"), value);
    insert.exec();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

void TSettings::Delete(const char* table, const QString& name) {
  try {
    SQLite::Statement statement(
        FDM.Connection(),
        QStringLiteral("DELETE FROM [%1] WHERE [name] = @name").arg(QLatin1String(table)).toStdString());
    BindValue(statement, QStringLiteral("@name"), name);
    statement.exec();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

bool TSettings::GetSettingBool(const QString& name, bool defaultValue) {
  const std::optional<QVariant> stored = Find(SettingsTable, name);
  if (!stored)
    return defaultValue;
  const QString text = stored->toString().trimmed();
  bool isNumber = false;
  const double number = text.toDouble(&isNumber);
  if (isNumber)
    return number != 0;
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    return false;
  throw EConvertError(LoadStr(str::storage::NotABoolean).arg(stored->toString()));
}

int32_t TSettings::GetSettingInteger(const QString& name, int32_t defaultValue) {
  const std::optional<QVariant> stored = Find(SettingsTable, name);
  if (!stored)
    return defaultValue;
  bool ok = false;
  const int32_t value = stored->toString().trimmed().toInt(&ok);
  return ok ? value : defaultValue;
}

QString TSettings::GetSettingString(const QString& name, const QString& defaultValue) {
  if (IsSecretName(name)) {
    if (std::optional<QString> secret = GetSecret(name))
      return *secret;
  }
  const std::optional<QVariant> stored = Find(SettingsTable, name);
  if (!stored)
    return defaultValue;
  return stored->toString();
}

void TSettings::SetSettingBool(const QString& name, bool value) {
  SetSettingString(name, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TSettings::SetSettingInteger(const QString& name, int32_t value) {
  SetSettingString(name, QString::number(value));
}

void TSettings::DeleteClearSecret(const char* table, const QString& name) {
  // Zeroed as it is deleted, so the freed page keeps no copy of it either.
  SQLite::Database& db = FDM.Connection();
  try {
    const int previous = db.execAndGet("PRAGMA secure_delete").getInt();
    db.exec("PRAGMA secure_delete = ON");
    try {
      Delete(table, name);
    } catch (...) {
      db.tryExec(previous ? "PRAGMA secure_delete = ON" : "PRAGMA secure_delete = OFF");
      throw;
    }
    db.exec(previous ? "PRAGMA secure_delete = ON" : "PRAGMA secure_delete = OFF");
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

void TSettings::SetSettingString(const QString& name, const QString& value) {
  if (IsSecretName(name)) {
    FDM.Secrets().Set(SecretKey(name), value);
    DeleteClearSecret(SettingsTable, name);  // a value an older file kept in the clear goes
    return;
  }
  const TColumnDef* column = SchemaTable(QLatin1String(SettingsTable)).FindColumn(QStringLiteral("Value"));
  const bool identity = name.compare(UniCodeName, Qt::CaseInsensitive) == 0;
  const QString before = identity ? StoredIdentity() : QString();
  Write(SettingsTable, name, LeftWholeCharacters(value, column->TextSize()));
  if (identity) {
    const QString after = StoredIdentity();
    if (IsTournamentCode(before) && IsTournamentCode(after) &&
        after.compare(before, Qt::CaseInsensitive) != 0)
      CarrySecrets(before, after);
  }
}

void TSettings::RemoveSecret(const QString& name) {
  FDM.Secrets().Remove(SecretKey(name));
  FDM.Secrets().Remove(SecretStoreKey(FDM.FileName(), name));  // or it would move back on the next read
}

void TSettings::DeleteSetting(const QString& name) {
  if (IsSecretName(name))
    RemoveSecret(name);
  Delete(SettingsTable, name);
}

QStringList TSettings::GetSettingMemo(const QString& name) {
  if (IsSecretName(name)) {
    if (std::optional<QString> secret = GetSecret(name))
      return SplitLines(*secret);
  }
  const std::optional<QVariant> stored = Find(MemoTable, name);
  return stored ? SplitLines(stored->toString()) : QStringList();
}

QString TSettings::GetSettingMemoFirstLine(const QString& name, const QString&) {
  const QStringList lines = GetSettingMemo(name);
  return lines.isEmpty() ? QString() : lines.first();
}

void TSettings::SetSettingMemo(const QString& name, const QStringList& lines) {
  QString text;
  for (const QString& line : lines)
    text += line + QStringLiteral("\r\n");
  if (IsSecretName(name)) {
    FDM.Secrets().Set(SecretKey(name), text);
    DeleteClearSecret(MemoTable, name);
    return;
  }
  Write(MemoTable, name, text);
}

void TSettings::SetSettingMemoText(const QString& name, const QString& text) {
  SetSettingMemo(name, SplitLines(text));
}

void TSettings::DeleteSettingMemo(const QString& name) {
  if (IsSecretName(name))
    RemoveSecret(name);
  Delete(MemoTable, name);
}

void TSettings::DeleteSettingFloat(const QString& name) {
  Delete(FloatTable, name);
}

double TSettings::GetSettingFloat(const QString& name, double defaultValue) {
  const std::optional<QVariant> stored = Find(FloatTable, name);
  if (!stored)
    return defaultValue;
  if (stored->isNull())
    return 0;
  const int type = stored->typeId();
  if (type == QMetaType::Double || type == QMetaType::LongLong)
    return stored->toDouble();
  // A value that is no number cannot be repaired: the row goes and the default stands.
  Delete(FloatTable, name);
  return defaultValue;
}

void TSettings::SetSettingFloat(const QString& name, double value) {
  Write(FloatTable, name, QVariant(value));
}

Currency TSettings::GetSettingCurrency(const QString& name, Currency defaultValue) {
  const std::optional<QVariant> stored = Find(FloatTable, name);
  if (!stored)
    return defaultValue;
  if (stored->isNull())
    return Currency();
  const int type = stored->typeId();
  if (type != QMetaType::Double && type != QMetaType::LongLong)
    return defaultValue;
  try {
    return Currency::FromDouble(stored->toDouble());
  } catch (const Exception&) {
    return defaultValue;
  }
}

void TSettings::SetSettingCurrency(const QString& name, Currency value) {
  SetSettingFloat(name, value.ToDouble());
}

bool TSettings::HasLTASiebelID() {
  return !GetSettingString(QStringLiteral("LTASiebelID"), QString()).isEmpty();
}

bool TSettings::IsKNLTBDownload() {
  return GetSettingBool(QStringLiteral("KNLTBDownload"), false);
}

bool GetSettingBool(const QString& name, bool defaultValue) {
  return SettingsDM().Settings().GetSettingBool(name, defaultValue);
}
int32_t GetSettingInteger(const QString& name, int32_t defaultValue) {
  return SettingsDM().Settings().GetSettingInteger(name, defaultValue);
}
QString GetSettingString(const QString& name, const QString& defaultValue) {
  return SettingsDM().Settings().GetSettingString(name, defaultValue);
}
void SetSettingBool(const QString& name, bool value) {
  SettingsDM().Settings().SetSettingBool(name, value);
}
void SetSettingInteger(const QString& name, int32_t value) {
  SettingsDM().Settings().SetSettingInteger(name, value);
}
void SetSettingString(const QString& name, const QString& value) {
  SettingsDM().Settings().SetSettingString(name, value);
}
void DeleteSetting(const QString& name) {
  SettingsDM().Settings().DeleteSetting(name);
}
void GetSettingMemo(const QString& name, QStringList& lines) {
  lines = SettingsDM().Settings().GetSettingMemo(name);
}
QString GetSettingMemoFirstLine(const QString& name, const QString& defaultValue) {
  return SettingsDM().Settings().GetSettingMemoFirstLine(name, defaultValue);
}
void SetSettingMemo(const QString& name, const QStringList& lines) {
  SettingsDM().Settings().SetSettingMemo(name, lines);
}
void SetSettingMemoText(const QString& name, const QString& text) {
  SettingsDM().Settings().SetSettingMemoText(name, text);
}
void DeleteSettingMemo(const QString& name) {
  SettingsDM().Settings().DeleteSettingMemo(name);
}
double GetSettingFloat(const QString& name, double defaultValue) {
  return SettingsDM().Settings().GetSettingFloat(name, defaultValue);
}
void SetSettingFloat(const QString& name, double value) {
  SettingsDM().Settings().SetSettingFloat(name, value);
}
Currency GetSettingCurrency(const QString& name, Currency defaultValue) {
  return SettingsDM().Settings().GetSettingCurrency(name, defaultValue);
}
void SetSettingCurrency(const QString& name, Currency value) {
  SettingsDM().Settings().SetSettingCurrency(name, value);
}
bool HasLTASiebelID() {
  return SettingsDM().Settings().HasLTASiebelID();
}
bool IsKNLTBDownload() {
  return SettingsDM().Settings().IsKNLTBDownload();
}
