#pragma once

#include "foundation/stringtable.h"

// Messages of the live-score court model.
namespace str::livescore {
inline constexpr TStringEntry EventExpected{0, "EVENT Expected"};
inline constexpr TStringEntry ServiceExpected{0, "SERVICE Expected"};
inline constexpr TStringEntry InvalidXml{0, "Invalid XML"};
inline constexpr TStringEntry InvalidRootNode{0, "Invalid Root Node"};
inline constexpr TStringEntry FileTooLarge{0, "The file %1 is larger than %2 MiB: it is no court file"};
inline constexpr TStringEntry CannotReadFile{0, "The file %1 cannot be read: %2"};
inline constexpr TStringEntry CannotWriteFile{0, "The file %1 cannot be written: %2"};
inline constexpr TStringEntry DamagedStream{0, "The live-score file is damaged: %1"};
}  // namespace str::livescore
