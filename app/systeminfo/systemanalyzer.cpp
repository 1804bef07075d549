#include "app/systeminfo/systemanalyzer.h"

#include <curl/curl.h>
#include <sqlite3.h>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace {
// "MemTotal:  16303412 kB" and the like, in bytes; 0 when the line is not there.
uint64_t MemInfoValue(const QByteArray& text, const QByteArray& name) {
  for (const QByteArray& line : text.split('\n'))
    if (line.startsWith(name + ':')) {
      const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
      bool isNumber = false;
      const uint64_t value = parts.value(0).toULongLong(&isNumber);
      return isNumber ? value * 1024 : 0;
    }
  return 0;
}
}  // namespace

QString MegabytesText(uint64_t bytes) {
  return QString::number(bytes >> 20);
}

void TSystemAnalyzer::AnalyzeSystem() {
  FFacts = {};
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (const QScreen* screen = app->primaryScreen())
      FFacts.BitsPerPixel = uint32_t(screen->depth());
  FFacts.OperatingSystem = QSysInfo::prettyProductName();
  QFile memInfo(QStringLiteral("/proc/meminfo"));
  if (memInfo.open(QIODevice::ReadOnly)) {
    const QByteArray text = memInfo.readAll();
    FFacts.TotalPhysicalMemory = MemInfoValue(text, "MemTotal");
    FFacts.FreePhysicalMemory = MemInfoValue(text, "MemAvailable");
  }
  FFacts.QtVersion = QString::fromLatin1(qVersion());
  FFacts.SQLiteVersion = QString::fromLatin1(sqlite3_libversion());
  if (const curl_version_info_data* curl = curl_version_info(CURLVERSION_NOW)) {
    FFacts.CurlVersion = QString::fromLatin1(curl->version);
    if ((curl->features & CURL_VERSION_SSL) && curl->ssl_version)
      FFacts.TlsLibrary = QString::fromLatin1(curl->ssl_version);
  }
}

QString TSystemAnalyzer::TotalPhysicalMemoryStringMB() const {
  return MegabytesText(FFacts.TotalPhysicalMemory);
}

QString TSystemAnalyzer::FreePhysicalMemoryStringMB() const {
  return MegabytesText(FFacts.FreePhysicalMemory);
}
