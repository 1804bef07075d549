#pragma once

#include "foundation/stringtable.h"

#include <QString>

// Special folders by their classic numbers: 5 the user's documents and 35 the folder for
// the program's shared data. Shared data is kept per user (never a folder every account
// may write to). Empty for any other number or a folder without a path. No final separator.
inline constexpr int CSIDL_PERSONAL = 5;
inline constexpr int CSIDL_COMMON_APPDATA = 35;
QString GetSpecialFolderPath(int csidl);

// The system's folder for temporary files, with a final separator.
QString GetTempDirectory();

// The company's data folder ("Korvelia/" below the shared-data folder) with a final
// separator, created when missing. The switches file "jxsettings.ini" lies there.
QString GetCompanyDataFolder();
// GetCompanyDataFolder followed by the application title and a separator, created when
// missing. The label sheets and the day logs lie below it.
QString GetCommonAppDataFolder();

// Copies source into a new target (an existing target is overwritten) in 1 MB pieces.
// Raises Exception when the source cannot be read or the target cannot be written; a
// failed copy leaves an existing target as it was.
void CopyFileStream(const QString& source, const QString& target);

namespace str::files {
inline constexpr TStringEntry CannotOpen{0, "Cannot open file \"%1\". %2"};
inline constexpr TStringEntry CannotCreate{0, "Cannot create file \"%1\". %2"};
inline constexpr TStringEntry CannotRead{0, "Cannot read file \"%1\". %2"};
inline constexpr TStringEntry CannotWrite{0, "Cannot write file \"%1\". %2"};
}  // namespace str::files
