#include "links/livescore/tournament.h"

#include "foundation/streamerror.h"
#include "links/livescore/court.h"
#include "links/livescore/livescoretexts.h"

#include <QFile>
#include <QSaveFile>

namespace livescore {

void TTournament::Clear() {
  FCourts.Clear();
  Name.clear();
  ID.clear();
  Code.clear();
  SportID = -1;
}

void TTournament::SaveToFile(const QString& fileName) const {
  const QByteArray bytes = SaveToBytes();
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw EFCreateError(LoadStr(str::livescore::CannotWriteFile).arg(fileName, file.errorString()));
}

void TTournament::Save() const {
  if (!FileName.isEmpty())
    SaveToFile(FileName);
}

void TTournament::LoadFromFile(const QString& fileName) {
  TCourtsLock lock(FCourts, false);
  QFile file(fileName);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
    Clear();
    return;
  }
  FileName = fileName;
  try {
    LoadFromBytes(file.readAll());
  } catch (const Exception&) {
    // Half a tournament is worse than none: the link defines it afresh.
    Clear();
  }
}

void TTournament::UpdatePacketID(TCourt& court) {
  if (court.MatchID <= 0)
    return;
  int32_t last = 0;
  court.PacketID = FPacketIDList.TryGetValue(court.MatchID, last) ? WrapAdd(last, 1) : 0;
  FPacketIDList.AddOrSetValue(court.MatchID, court.PacketID);
}

}  // namespace livescore
