#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class TDM;

// The per-tournament settings in the tables Settings (texts, integers, booleans),
// SettingsMemo (multi-line texts) and SettingsFloat (floats, date-times, money).
// Names compare without case. The secret settings live in the secret store, never in the
// file, which is backed up, mailed and published. They are kept under the tournament's own code
// (the setting "UniCode"), which every copy of the file carries, so they read back after the
// file is copied, moved, backed up or restored.
class TSettings {
 public:
  explicit TSettings(TDM& dm) : FDM(dm) {}

  // A number is true unless 0; otherwise "true" or "false" in any case; other text raises.
  bool GetSettingBool(const QString& name, bool defaultValue);
  // A text that is no integer gives the default.
  int32_t GetSettingInteger(const QString& name, int32_t defaultValue);
  // An empty value gives the empty text, not the default.
  QString GetSettingString(const QString& name, const QString& defaultValue);
  void SetSettingBool(const QString& name, bool value);
  void SetSettingInteger(const QString& name, int32_t value);
  void SetSettingString(const QString& name, const QString& value);
  void DeleteSetting(const QString& name);

  // Lines split at CR, LF or both; an absent memo gives an empty list.
  QStringList GetSettingMemo(const QString& name);
  QString GetSettingMemoFirstLine(const QString& name, const QString& defaultValue = QString());
  void SetSettingMemo(const QString& name, const QStringList& lines);
  void SetSettingMemoText(const QString& name, const QString& text);
  void DeleteSettingMemo(const QString& name);

  // An unreadable row is deleted and the default returned.
  double GetSettingFloat(const QString& name, double defaultValue);
  void SetSettingFloat(const QString& name, double value);
  void DeleteSettingFloat(const QString& name);
  // Stored as a float in amount units; an unreadable row gives the default and stays.
  Currency GetSettingCurrency(const QString& name, Currency defaultValue);
  void SetSettingCurrency(const QString& name, Currency value);

  bool HasLTASiebelID();
  bool IsKNLTBDownload();

  // True for the names whose values go to the secret store.
  static bool IsSecretName(const QString& name);
  // The tournament's code ("UniCode"); a file whose code is shorter than 10 characters, blanks
  // not counted, is given a new one here, written back.
  QString TournamentIdentity();

 private:
  std::optional<QVariant> Find(const char* table, const QString& name);
  void Write(const char* table, const QString& name, const QVariant& value);
  void Delete(const char* table, const QString& name);
  void DeleteClearSecret(const char* table, const QString& name);
  QString StoredIdentity();
  QString SecretKey(const QString& name);
  std::optional<QString> GetSecret(const QString& name);
  void RemoveSecret(const QString& name);
  void CarrySecrets(const QString& fromIdentity, const QString& toIdentity);

  TDM& FDM;
};

// A new tournament code: "yyyyMMddhhnnss" of `now` and the tick count modulo 10000 in four digits.
QString MakeUniCode(TDateTime now, uint32_t tickCount);

// The same routines on the program's data module (TDM::Current()).
bool GetSettingBool(const QString& name, bool defaultValue);
int32_t GetSettingInteger(const QString& name, int32_t defaultValue);
QString GetSettingString(const QString& name, const QString& defaultValue);
void SetSettingBool(const QString& name, bool value);
void SetSettingInteger(const QString& name, int32_t value);
void SetSettingString(const QString& name, const QString& value);
void DeleteSetting(const QString& name);
void GetSettingMemo(const QString& name, QStringList& lines);
QString GetSettingMemoFirstLine(const QString& name, const QString& defaultValue);
void SetSettingMemo(const QString& name, const QStringList& lines);
void SetSettingMemoText(const QString& name, const QString& text);
void DeleteSettingMemo(const QString& name);
double GetSettingFloat(const QString& name, double defaultValue);
void SetSettingFloat(const QString& name, double value);
Currency GetSettingCurrency(const QString& name, Currency defaultValue);
void SetSettingCurrency(const QString& name, Currency value);
bool HasLTASiebelID();
bool IsKNLTBDownload();
