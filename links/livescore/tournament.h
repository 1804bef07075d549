#pragma once

#include "links/livescore/courts.h"
#include "links/livescore/packetidlist.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace livescore {

class TCourt;

// The live tournament the court-controller link works with: its name, codes and sport, one
// court per tournament court, and the packet ids given out per match. It keeps itself in a
// tagged property stream that only this model reads.
class TTournament {
 public:
  TTournament() = default;
  TTournament(const TTournament&) = delete;
  TTournament& operator=(const TTournament&) = delete;

  QString Name;
  int32_t SportID = 0;
  QString Code;  // the tournament's site code
  QString LinkCode;
  QString ID;  // the tournament's web id as text
  bool Enabled = false;
  QString FileName;

  TCourts& Courts() { return FCourts; }
  const TCourts& Courts() const { return FCourts; }
  TPacketIDList& PacketIDList() { return FPacketIDList; }

  // Empties the courts, name, id and code; SportID becomes -1.
  void Clear();

  // Saving holds the courts' lock with every court locked; the file is replaced only once
  // written whole.
  void SaveToFile(const QString& fileName) const;
  void Save() const;  // to FileName, when it is set
  // Holds the courts' lock. A missing file, or any fault in its content, clears the
  // tournament.
  void LoadFromFile(const QString& fileName);

  // The property stream itself; saving holds the courts' lock with every court locked.
  // Loading raises EStreamError for a damaged stream and leaves clearing to LoadFromFile.
  QByteArray SaveToBytes() const;
  void LoadFromBytes(const QByteArray& bytes);

  // For a court with a match: the next packet id for that match (0 for a new one), kept.
  void UpdatePacketID(TCourt& court);

 private:
  TCourts FCourts;
  TPacketIDList FPacketIDList;
};

}  // namespace livescore
