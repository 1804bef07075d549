#pragma once

#include "links/threaddict.h"

#include <QString>
#include <cstdint>

namespace livescore {

// The last packet id given out per match id, kept in a text file of "match,packet" lines.
// Both file operations hold the list's lock throughout.
class TPacketIDList : public TThreadDict<int32_t, int32_t> {
 public:
  // Lines in the dictionary's own order; the file is replaced only once written whole.
  void SaveToFile(const QString& fileName);
  // Empties the list, then reads the file if there is one; lines that do not read as two
  // numbers are skipped.
  void LoadFromFile(const QString& fileName);
};

}  // namespace livescore
