#include "foundation/inifile.h"

#include <QFile>
#include <QRegularExpression>

namespace {
QString KeyOf(const QString& section, const QString& key) {
  return section.trimmed().toLower() + u'/' + key.trimmed().toLower();
}
}  // namespace

// Read by hand rather than through QSettings, whose keys compare with case and which reads
// commas in a value as a list.
TIniFile::TIniFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return;
  QString section;
  const QStringList lines =
      QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (QString line : lines) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
      continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      section = line.mid(1, line.size() - 2);
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0)
      continue;
    const QString key = KeyOf(section, line.left(equals));
    // The first of two equal keys counts, as in the system's own reader.
    if (!FValues.contains(key))
      FValues.insert(key, line.mid(equals + 1).trimmed());
  }
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
  const auto it = FValues.constFind(KeyOf(section, key));
  return it == FValues.cend() ? defaultValue : *it;
}

int32_t TIniFile::ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const {
  const auto it = FValues.constFind(KeyOf(section, key));
  if (it == FValues.cend())
    return defaultValue;
  bool ok = false;
  const int32_t value = it->toInt(&ok);
  return ok ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
  const auto it = FValues.constFind(KeyOf(section, key));
  if (it == FValues.cend())
    return defaultValue;
  bool ok = false;
  const int32_t value = it->toInt(&ok);
  if (ok)
    return value != 0;
  if (it->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return true;
  if (it->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    return false;
  return defaultValue;
}
