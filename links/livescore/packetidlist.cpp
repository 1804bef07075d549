#include "links/livescore/packetidlist.h"

#include "foundation/streamerror.h"
#include "links/livescore/livescoretexts.h"

#include <QFile>
#include <QSaveFile>

namespace livescore {

void TPacketIDList::SaveToFile(const QString& fileName) {
  auto map = Locked();
  QByteArray text;
  for (const auto& [matchID, packetID] : *map)
    text += QByteArray::number(matchID) + ',' + QByteArray::number(packetID) + "\r\n";
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
    throw EFCreateError(LoadStr(str::livescore::CannotWriteFile).arg(fileName, file.errorString()));
}

void TPacketIDList::LoadFromFile(const QString& fileName) {
  auto map = Locked();
  map->clear();
  QFile file(fileName);
  if (!file.exists() || !file.open(QIODevice::ReadOnly))
    return;
  const QList<QByteArray> lines = file.readAll().split('\n');
  for (QByteArray line : lines) {
    if (line.endsWith('\r'))
      line.chop(1);
    const qsizetype comma = line.indexOf(',');
    if (comma < 0)
      continue;
    bool matchOk = false, packetOk = false;
    const int32_t matchID = line.left(comma).toInt(&matchOk);
    const int32_t packetID = line.mid(comma + 1).toInt(&packetOk);
    if (matchOk && packetOk)
      (*map)[matchID] = packetID;
  }
}

}  // namespace livescore
