#include "tests/support/childprocess.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
void CloseChildFd(int& fd) {
  if (fd >= 0)
    ::close(fd);
  fd = -1;
}

// Reads everything the descriptor holds now into the buffer; closes it at its end.
void DrainChildFd(int& fd, QByteArray& into) {
  char buffer[8192];
  while (fd >= 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      into.append(buffer, n);
    } else if (n == 0) {
      CloseChildFd(fd);
    } else if (errno != EINTR) {
      if (errno != EAGAIN && errno != EWOULDBLOCK)
        CloseChildFd(fd);
      return;
    }
  }
}
}  // namespace

bool TChildProcess::Start(const QString& program, const QStringList& arguments) {
  // A child that went away before reading its input must not end the test with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> texts{QFile::encodeName(program).toStdString()};
  for (const QString& argument : arguments)
    texts.push_back(argument.toLocal8Bit().toStdString());
  std::vector<char*> argv;
  for (std::string& text : texts)
    argv.push_back(text.data());
  argv.push_back(nullptr);
  int in[2], out[2], err[2], status[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 ||
      ::pipe2(status, O_CLOEXEC) != 0) {
    FError = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  FPid = ::fork();
  if (FPid == 0) {
    // Only what is safe between fork and exec: the pipes become 0, 1 and 2.
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::execv(argv[0], argv.data());
    const int failure = errno;
    [[maybe_unused]] const ssize_t written = ::write(status[1], &failure, sizeof failure);
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  ::close(status[1]);
  FInput = in[1];
  FOutputPipe = out[0];
  FErrorPipe = err[0];
  if (FPid < 0) {
    FError = QString::fromLocal8Bit(std::strerror(errno));
    ::close(status[0]);
    CloseChildFd(FInput);
    CloseChildFd(FOutputPipe);
    CloseChildFd(FErrorPipe);
    return false;
  }
  // The status pipe closes with the exec; a number on it is the exec's failure.
  int failure = 0;
  ssize_t n;
  do
    n = ::read(status[0], &failure, sizeof failure);
  while (n < 0 && errno == EINTR);
  ::close(status[0]);
  ::fcntl(FOutputPipe, F_SETFL, ::fcntl(FOutputPipe, F_GETFL) | O_NONBLOCK);
  ::fcntl(FErrorPipe, F_SETFL, ::fcntl(FErrorPipe, F_GETFL) | O_NONBLOCK);
  if (n == sizeof failure) {
    FError = QString::fromLocal8Bit(std::strerror(failure));
    Reap(0);
    return false;
  }
  return true;
}

TChildProcess::~TChildProcess() {
  CloseWrite();
  if (FPid > 0 && !WaitForFinished(5000))
    Kill();
  CloseChildFd(FOutputPipe);
  CloseChildFd(FErrorPipe);
}

void TChildProcess::Reap(int options) {
  if (FPid <= 0)
    return;
  int status = 0;
  pid_t done;
  do
    done = ::waitpid(FPid, &status, options);
  while (done < 0 && errno == EINTR);
  if (done == FPid) {
    FExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    FPid = -1;
  }
}

bool TChildProcess::Running() {
  Reap(WNOHANG);
  return FPid > 0;
}

void TChildProcess::Pump(int timeOut) {
  pollfd fds[2];
  nfds_t count = 0;
  for (int fd : {FOutputPipe, FErrorPipe})
    if (fd >= 0)
      fds[count++] = {fd, POLLIN, 0};
  if (count > 0 && ::poll(fds, count, timeOut) <= 0)
    return;
  DrainChildFd(FOutputPipe, FOutput);
  DrainChildFd(FErrorPipe, FErrorText);
}

QByteArray TChildProcess::ReadLine() {
  const qsizetype end = FOutput.indexOf('\n');
  const QByteArray line = end < 0 ? FOutput : FOutput.left(end);
  FOutput.remove(0, end < 0 ? FOutput.size() : end + 1);
  return line;
}

QByteArray TChildProcess::ReadAllOutput() {
  Pump(0);
  return std::exchange(FOutput, QByteArray());
}

QByteArray TChildProcess::ReadAllError() {
  Pump(0);
  return std::exchange(FErrorText, QByteArray());
}

void TChildProcess::Write(const QByteArray& bytes) {
  qsizetype done = 0;
  while (FInput >= 0 && done < bytes.size()) {
    const ssize_t n = ::write(FInput, bytes.constData() + done, size_t(bytes.size() - done));
    if (n > 0)
      done += n;
    else if (errno != EINTR)
      return;
  }
}

void TChildProcess::CloseWrite() {
  CloseChildFd(FInput);
}

bool TChildProcess::WaitForFinished(int timeOut) {
  QDeadlineTimer deadline(timeOut);
  while (Running()) {
    if (deadline.hasExpired())
      return false;
    // A pipe at its end no longer wakes the poll: then the wait is on the child alone.
    if (FOutputPipe < 0 && FErrorPipe < 0)
      ::usleep(1000);
    else
      Pump(10);
  }
  Pump(0);
  return true;
}

void TChildProcess::Kill() {
  if (FPid <= 0)
    return;
  ::kill(FPid, SIGKILL);
  Reap(0);
}
