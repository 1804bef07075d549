#pragma once

#include <QString>

// Writes that must survive a crash: a file's bytes reach the disk before a rename makes them
// the file, and the rename itself is made durable.

// False when the file cannot be opened or synced.
bool SyncFileToDisk(const QString& fileName);
// Renames `from` onto `to`, replacing it in one step, and syncs the folder entry.
bool RenameDurably(const QString& from, const QString& to);
