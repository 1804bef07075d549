#pragma once

#include <QHash>
#include <QString>
#include <cstdint>

// An .ini file read once, with the usual rules of such files: section and key names compare
// without case, and a missing file, section or key gives the default.
class TIniFile {
 public:
  explicit TIniFile(const QString& fileName);

  QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
  // A value that is no integer gives the default.
  int32_t ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const;
  // An integer is true unless 0; "true" and "false" are read as such; anything else gives the default.
  bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

 private:
  QHash<QString, QString> FValues;  // "section/key" in lower case
};
