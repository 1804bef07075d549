#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The tagged binary stream in which the live tournament keeps itself. An object is a list tag,
// its properties (each a name and a tagged value) and an end tag; a collection is a collection
// tag, one object per item and an end tag. Values: 32-bit integers, Booleans as the tag alone,
// UTF-8 texts with their byte count, dates as IEEE doubles and enumeration idents, all
// little-endian. Readers check every count and length against what is left and raise
// EStreamError on any fault.
namespace livescore::propertystream {

enum TValueTag : uint8_t {
  vaNull = 0,  // end of an object or a collection
  vaList = 1,
  vaInt32 = 4,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaCollection = 14,
  vaDate = 17,
  vaUTF8String = 20,
};

class TWriter {
 public:
  explicit TWriter(QByteArray& out) : FOut(out) {}
  void Tag(TValueTag tag) { FOut.append(char(tag)); }
  void Name(const QString& name);  // property names are ASCII and shorter than 256
  void Integer(int32_t value);
  void Boolean(bool value) { Tag(value ? vaTrue : vaFalse); }
  void Text(const QString& value);
  void Date(double value);
  void Ident(const QString& value);

 private:
  void Raw32(uint32_t value);
  QByteArray& FOut;
};

class TReader {
 public:
  explicit TReader(const QByteArray& in) : FIn(in) {}
  bool AtEnd() const { return FPos >= FIn.size(); }
  TValueTag PeekTag() const;
  TValueTag ReadTag();
  void ExpectTag(TValueTag tag);
  QString ReadName();
  int32_t ReadInteger();
  bool ReadBoolean();
  QString ReadText();
  double ReadDate();  // a date the program can show, or a fault
  QString ReadIdent();
  // Passes over one value of any kind, nested lists and collections included.
  void SkipValue(int depth = 0);

  [[noreturn]] void Fail(const char* what) const;

 private:
  void Need(qsizetype count) const;
  uint32_t Raw32();
  const QByteArray& FIn;
  qsizetype FPos = 0;
};

}  // namespace livescore::propertystream
