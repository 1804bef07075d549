#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QUrl;

// Starts a program with its arguments handed over one by one, never through a shell, so
// blanks, quotes and shell characters in an argument reach the program unchanged. It runs
// detached, in the program's own folder. Returns the new process's id, or 0 when it could
// not be started.
qint64 RunProgram(const QString& fileName, const QStringList& arguments = {});

// Opens a document with the desktop's default application. Only a local file that exists
// and an http or https address are opened; anything else (other schemes, remote shares)
// raises Exception, as does a failure to open.
void ShellExecuteProcess(const QString& document);

// The address ShellExecuteProcess would open for a document; raises Exception when the
// document is not a local file or an http(s) address.
QUrl DocumentUrl(const QString& document);

// How documents are opened. The widget layer installs the desktop services; without it
// the platform's opener program is started.
using TDocumentOpener = std::function<bool(const QUrl&)>;
void SetDocumentOpener(TDocumentOpener opener);

// There is no portable way to find a process's main window: always 0 (none).
quintptr FindProcessMainWindow(qint64 processId);

namespace str::runprogram {
inline constexpr TStringEntry NotADocument{0, "\"%1\" is not a local file or a web address."};
inline constexpr TStringEntry DocumentMissing{0, "The file \"%1\" does not exist."};
inline constexpr TStringEntry CannotOpenDocument{0, "\"%1\" could not be opened."};
}  // namespace str::runprogram
