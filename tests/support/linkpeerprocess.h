#pragma once

#include "tests/support/childprocess.h"

#include <QString>
#include <QStringList>
#include <optional>

// One role of the independent live-link peer (tests/links/linkpeer.py) in a process of its own:
// its port, its output lines (fields split at tabs) and commands to its standard input. Waiting
// for a line lets the main thread's posted calls run, so replies of the links arrive meanwhile.
// The process is a TChildProcess: a QProcess would blind ThreadSanitizer to the main thread.
class TLinkPeerProcess {
 public:
  explicit TLinkPeerProcess(const QString& role);
  // Another peer script of the same protocol (first line "PORT n", then tab-separated lines),
  // run by the system's python3 where there is one, since the Debian test modules live there.
  // A script that cannot run prints its reason (a module missing) instead; Error() tells it.
  TLinkPeerProcess(const QString& script, const QStringList& arguments);
  ~TLinkPeerProcess();
  TLinkPeerProcess(const TLinkPeerProcess&) = delete;
  TLinkPeerProcess& operator=(const TLinkPeerProcess&) = delete;

  // Whether python3 is there and the peer said where it listens.
  bool Started() const { return FPort != 0; }
  QString Error() const { return FError; }
  quint16 Port() const { return FPort; }

  void Command(const QString& line);
  // The fields after the key of the next unread line that starts with key (earlier lines of
  // other keys stay unread for later calls); nothing when none came within timeOut ms.
  std::optional<QStringList> Next(const QString& key, int timeOut = 15000);
  // Every line read so far, in order, whole.
  const QStringList& Lines() const { return FLines; }
  // No line with that key arrives within timeOut ms (events run meanwhile).
  bool Quiet(const QString& key, int timeOut);

 private:
  void ReadAvailable();
  void Start(const QString& python, const QStringList& arguments);

  TChildProcess FProcess;
  quint16 FPort = 0;
  QString FError;
  QStringList FLines;
  int FConsumed = 0;   // lines before this index are all taken
  QList<bool> FTaken;  // per line
};
