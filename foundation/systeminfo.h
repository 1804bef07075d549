#pragma once

#include "foundation/stringtable.h"

#include <QString>

class QByteArray;
class QSettings;

// The computer's network name and the user's login name, at most 256 characters each.
QString GetComputerNameStr();
QString GetUserNameStr();

// The application title (the product title set from edition and sport).
QString GetApplicationTitle();

// An identifier of this computer for the file's usage log. It leaves the machine with the
// file, so it is a keyed hash of the system's machine id (never the id itself), formatted as
// a lower-case GUID; without a machine id, a GUID generated once and kept in the settings.
QString GetMachineGuid();
// The same from a given machine id and settings store (empty id: use the store).
QString MachineGuidFrom(const QByteArray& machineId, QSettings& settings);

// The system's text for an error code with argument put in for %1, without trailing
// blanks, control characters and dots.
QString GetSystemErrorText(int code, const QString& argument = QString());

namespace str::systeminfo {
inline constexpr TStringEntry NoMachineGuid{0, "Unable to access registry value in GetComputerGUID"};
}  // namespace str::systeminfo
