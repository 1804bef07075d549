#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// XML documents from outside that are no sound document, each with the reason a reader gives
// for refusing it. The readers of imported files and replies test against the same table.
struct THostileXml {
  const char* Name;
  QByteArray Bytes;
  QString Reason;
};
std::vector<THostileXml> HostileXmlDocuments();
