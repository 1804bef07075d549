#pragma once

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>

class QIODevice;

// A label-sheet file that cannot be read or written whole.
class ELabelFileError : public Exception {
 public:
  using Exception::Exception;
};

// One kind of label sheet: its name and its geometry in whole millimetres. Each lives in a
// ".zkl" file of its own: the mark "ZK1.0" and the name as length-prefixed Windows-1252
// texts, then the ten numbers as little-endian 32-bit integers in the order below.
class TLabelData {
 public:
  QString FileName;  // full path of the file; empty until the definition is saved
  QString Name;
  int32_t NrHorzLabels = 0;
  int32_t NrVertLabels = 0;
  int32_t LabelWithMM = 0;
  int32_t LabelHeightMM = 0;
  int32_t MarginLeftMM = 0;
  int32_t MarginTopMM = 0;
  int32_t MarginRightMM = 0;
  int32_t MarginBottomMM = 0;
  int32_t SpaceBetweenLabelsHorzMM = 0;
  int32_t SpaceBetweenLabelsVertMM = 0;

  // Reads a definition; FileName is left alone. Raises ELabelFileError when the file ends
  // inside the mark or the name (or names a longer text than it holds); numbers missing at
  // the end keep their values.
  void LoadFromFile(const QString& fileName);
  // Writes the definition, replacing an existing file only once it is written whole.
  void SaveToFile(const QString& fileName) const;
  // SaveToFile(FileName) when the definition has a file; otherwise nothing.
  void Save() const;

  void ReadFromStream(QIODevice& stream);
  void WriteToStream(QIODevice& stream) const;
};

namespace str::labels {
inline constexpr TStringEntry ReadError{0, "Stream read error"};
inline constexpr TStringEntry WriteError{0, "Stream write error"};
}  // namespace str::labels
