#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// Readers of the system archive JXSYS.DAT in the program folder. Members are named by their
// path inside the archive and file name ("wizard\makedrawwizard.bmp"), letters case-blind.
// A missing member raises nothing; a missing or damaged archive raises the archive's error.

QString SysArchiveFilename();
// Extracts the member into AStream and puts AStream at 0; a missing member leaves it as it was.
void LoadStreamFromSysArchive(QIODevice& AStream, const QString& AMemberName);
// The member's UTF-8 lines; a missing member gives an empty list.
void LoadStringsFromSysArchive(QStringList& AStrings, const QString& AMemberName);
// Extracts every member; false when any fails or unpacks to another size than its table
// entry says. A failed member does not stop the others from being tried.
bool VerifyArchive(const QString& AArchiveFilename);
// The member's bytes, or false when the archive has no such member.
bool ReadSysArchiveMember(const QString& AMemberName, QByteArray& ABytes);
