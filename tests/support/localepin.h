#pragma once

#include <QLocale>
#include <QString>
#include <ostream>
#include <string>

// Pins the default locale for one test and restores the previous one after it.
class TScopedLocale {
 public:
  explicit TScopedLocale(const QLocale& locale) : FSaved(QLocale()) { QLocale::setDefault(locale); }
  ~TScopedLocale() { QLocale::setDefault(FSaved); }
  TScopedLocale(const TScopedLocale&) = delete;
  TScopedLocale& operator=(const TScopedLocale&) = delete;

 private:
  QLocale FSaved;
};

inline QLocale EnglishUS() {
  return QLocale(QLocale::English, QLocale::UnitedStates);
}
inline QLocale GermanGermany() {
  return QLocale(QLocale::German, QLocale::Germany);
}

// A QString as std::string, for comparing with text literals in assertions.
inline std::string Std(const QString& text) {
  return text.toStdString();
}

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
