#include "links/livescore/propertystream.h"

#include "foundation/streamerror.h"
#include "links/livescore/livescoretexts.h"

#include <cmath>
#include <cstring>

namespace livescore::propertystream {

namespace {
// Day numbers of 0001-01-01 and 9999-12-31 plus one day: what the date routines can show.
constexpr double FirstDate = -693593.0;
constexpr double EndDate = 2958466.0;
// Lists and collections nest three deep in what this model writes; a skipped unknown value
// may nest a little deeper, never without bound.
constexpr int MaxSkipDepth = 16;
}  // namespace

void TWriter::Raw32(uint32_t value) {
  for (int i = 0; i < 4; ++i)
    FOut.append(char((value >> (8 * i)) & 0xFF));
}

void TWriter::Name(const QString& name) {
  const QByteArray bytes = name.toLatin1();
  FOut.append(char(uint8_t(bytes.size())));
  FOut.append(bytes.left(255));
}

void TWriter::Integer(int32_t value) {
  Tag(vaInt32);
  Raw32(uint32_t(value));
}

void TWriter::Text(const QString& value) {
  const QByteArray bytes = value.toUtf8();
  Tag(vaUTF8String);
  Raw32(uint32_t(bytes.size()));
  FOut.append(bytes);
}

void TWriter::Date(double value) {
  Tag(vaDate);
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Raw32(uint32_t(bits & 0xFFFFFFFFu));
  Raw32(uint32_t(bits >> 32));
}

void TWriter::Ident(const QString& value) {
  Tag(vaIdent);
  Name(value);
}

void TReader::Fail(const char* what) const {
  throw EStreamError(LoadStr(str::livescore::DamagedStream).arg(QString::fromLatin1(what)));
}

void TReader::Need(qsizetype count) const {
  if (count < 0 || count > FIn.size() - FPos)
    Fail("it ends too early");
}

uint32_t TReader::Raw32() {
  Need(4);
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= uint32_t(uint8_t(FIn[FPos + i])) << (8 * i);
  FPos += 4;
  return value;
}

TValueTag TReader::PeekTag() const {
  Need(1);
  return TValueTag(uint8_t(FIn[FPos]));
}

TValueTag TReader::ReadTag() {
  const TValueTag tag = PeekTag();
  ++FPos;
  return tag;
}

void TReader::ExpectTag(TValueTag tag) {
  if (ReadTag() != tag)
    Fail("a value of another kind stands where one was expected");
}

QString TReader::ReadName() {
  Need(1);
  const qsizetype length = uint8_t(FIn[FPos]);
  ++FPos;
  Need(length);
  const QString name = QString::fromLatin1(FIn.constData() + FPos, length);
  FPos += length;
  return name;
}

int32_t TReader::ReadInteger() {
  ExpectTag(vaInt32);
  return int32_t(Raw32());
}

bool TReader::ReadBoolean() {
  const TValueTag tag = ReadTag();
  if (tag != vaFalse && tag != vaTrue)
    Fail("a yes/no value is missing");
  return tag == vaTrue;
}

QString TReader::ReadText() {
  ExpectTag(vaUTF8String);
  const qsizetype length = qsizetype(Raw32());
  Need(length);
  const QString text = QString::fromUtf8(FIn.constData() + FPos, length);
  FPos += length;
  return text;
}

double TReader::ReadDate() {
  ExpectTag(vaDate);
  const uint64_t low = Raw32();
  const uint64_t bits = low | (uint64_t(Raw32()) << 32);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  if (!std::isfinite(value) || value < FirstDate || value >= EndDate)
    Fail("a date lies outside the calendar");
  return value;
}

QString TReader::ReadIdent() {
  ExpectTag(vaIdent);
  return ReadName();
}

void TReader::SkipValue(int depth) {
  if (depth > MaxSkipDepth)
    Fail("values nest too deep");
  switch (ReadTag()) {
    case vaInt32:
      Raw32();
      break;
    case vaFalse:
    case vaTrue:
      break;
    case vaUTF8String: {
      const qsizetype length = qsizetype(Raw32());
      Need(length);
      FPos += length;
      break;
    }
    case vaDate:
      Need(8);
      FPos += 8;
      break;
    case vaIdent:
      ReadName();
      break;
    case vaList:
      while (PeekTag() != vaNull) {
        ReadName();
        SkipValue(depth + 1);
      }
      ++FPos;
      break;
    case vaCollection:
      while (PeekTag() != vaNull) {
        ExpectTag(vaList);
        --FPos;
        SkipValue(depth + 1);
      }
      ++FPos;
      break;
    default:
      Fail("an unknown kind of value");
  }
}

}  // namespace livescore::propertystream
