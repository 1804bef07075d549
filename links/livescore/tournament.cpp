#include "links/livescore/tournament.h"

#include "foundation/streamerror.h"
#include "links/livescore/court.h"
#include "links/livescore/livescoretexts.h"

#include <QFile>
#include <QSaveFile>

namespace livescore {

namespace {
// Holds the courts' lock, with or without the courts, for a scope.
class TCourtsLock {
 public:
  TCourtsLock(const TCourts& courts, bool withCourts) : FCourts(courts), FWithCourts(withCourts) {
    FCourts.Lock(FWithCourts);
  }
  ~TCourtsLock() { FCourts.Unlock(FWithCourts); }
  TCourtsLock(const TCourtsLock&) = delete;
  TCourtsLock& operator=(const TCourtsLock&) = delete;

 private:
  const TCourts& FCourts;
  bool FWithCourts;
};
}  // namespace

void TTournament::Clear() {
  FCourts.Clear();
  Name.clear();
  ID.clear();
  Code.clear();
  SportID = -1;
}

void TTournament::SaveToFile(const QString& fileName) const {
  QByteArray bytes;
  {
    TCourtsLock lock(FCourts, true);
    bytes = SaveToBytes();
  }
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
