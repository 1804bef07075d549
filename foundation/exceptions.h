#pragma once

#include <QString>
#include <exception>
#include <string>

// Root of the program's faults. Commands catch it where the user started them and
// show Message(); lower layers never show anything themselves.
class Exception : public std::exception {
public:
  explicit Exception(QString message);
  const QString& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FUtf8.c_str(); }

private:
  QString FMessage;
  std::string FUtf8;
};

// A text that does not convert to the value asked for.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// 32-bit integer arithmetic that left its range.
class EIntOverflow : public Exception {
public:
  using Exception::Exception;
};

// An index or value outside the range the callee accepts.
class ERangeError : public Exception {
public:
  using Exception::Exception;
};
