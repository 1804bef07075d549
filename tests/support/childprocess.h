#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// A program the tests run beside them (a peer script, a PDF tool), started with fork() and
// exec(). QProcess starts its children with vfork semantics: the child runs in the test's own
// memory until it execs, and under ThreadSanitizer what it does there lands in the record of
// the test's main thread, which then loses sight of every lock it takes and reports races
// that are none. Standard input, output and error are pipes; nothing of them is read unless
// asked for, so the callers pump them while they wait.
class TChildProcess {
 public:
  TChildProcess() = default;
  // Closes the child's input, gives it 5 s to end and kills it after that.
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // program: an absolute path. False, with Error() set, when it cannot be started.
  bool Start(const QString& program, const QStringList& arguments);
  QString Error() const { return FError; }
  bool Running();
  int ExitCode() const { return FExitCode; }

  // Reads what the child wrote, waiting at most timeOut ms for something to arrive.
  void Pump(int timeOut);
  bool CanReadLine() const { return FOutput.contains('\n'); }
  // The next line without its line break.
  QByteArray ReadLine();
  QByteArray ReadAllOutput();
  QByteArray ReadAllError();

  void Write(const QByteArray& bytes);
  void CloseWrite();
  // Pumps the output until the child ends; false when it is still running after timeOut ms.
  bool WaitForFinished(int timeOut);
  void Kill();

 private:
  void Reap(int options);

  pid_t FPid = -1;
  int FInput = -1, FOutputPipe = -1, FErrorPipe = -1;
  QByteArray FOutput, FErrorText;
  QString FError;
  int FExitCode = -1;
};
