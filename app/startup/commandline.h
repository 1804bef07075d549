#pragma once

#include <QString>
#include <QStringList>

// What the command line asks the program to do when the window is first shown.
struct TCommandLineRequest {
  enum TKind { None, Open, AutoDownload, BWFDraw, QORDraw };
  TKind Kind = None;
  QString FileName;
  QString TournamentCode;  // -autodownload
  QString UserName;        // -autodownload; its password is never taken from the command line
  bool operator==(const TCommandLineRequest&) const = default;
};

// The arguments after the program's name. One argument naming an existing file opens it;
// "-autodownload" takes a file, a tournament code and a user name (missing ones empty);
// "-BWFDRAW" and "-QORDRAW" take an existing file. Switches compare without case.
TCommandLineRequest ParseCommandLine(const QStringList& arguments);

// What a drop of files on the window asks for.
struct TDropRequest {
  enum TKind { None, Open, Restore };
  TKind Kind = None;
  QString FileName;
  bool operator==(const TDropRequest&) const = default;
};
// Exactly one file: a ".jx" file is opened, a ".jxbackup" file restored (extensions without
// case); anything else, or more than one file, does nothing.
TDropRequest ParseDroppedFiles(const QStringList& fileNames);
