#pragma once

#include <QString>
#include <QStringList>

// Appends the full path of every file in folder (and, with recurse, in its subfolders) to
// list, in the order the file system gives them, a subfolder's files where the subfolder
// was met. Names starting with "." are skipped; symbolic links are neither listed nor
// followed, so a link cannot lead the listing out of the folder or round in a loop.
// The list is neither cleared nor sorted; a missing folder adds nothing.
void ListFilesRecursive(const QString& folder, bool recurse, QStringList& list);
