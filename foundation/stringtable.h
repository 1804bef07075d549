#pragma once

#include <QString>

// One entry of the program's string table: the English text and, where the texts are
// numbered (round names, messages referred to by number), that number; 0 otherwise.
// Entries are constants declared in topic headers next to the code that shows them:
//   inline constexpr TStringEntry sFinal{64319, "Final"};
// so adding a text touches no central file. Every user-visible text goes through LoadStr.
struct TStringEntry {
  int Number = 0;
  const char* Text = "";  // UTF-8
};

QString LoadStr(const TStringEntry& entry);

// The texts that several subsystems share.
namespace str {
inline constexpr TStringEntry Court{0, "Court"};
inline constexpr TStringEntry CourtLower{0, "court"};
inline constexpr TStringEntry Courts{0, "Courts"};
inline constexpr TStringEntry CourtsLower{0, "courts"};
inline constexpr TStringEntry Level{0, "Level"};
inline constexpr TStringEntry Version{0, "Version"};
}  // namespace str
