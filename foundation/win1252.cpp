#include "foundation/win1252.h"

namespace {
// Code points of bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return c;
  for (int i = 0; i < 32; ++i)
    if (High[i] == c)
      return 0x80 + i;
  return -1;
}
}  // namespace

QString FromWin1252(const char* data, qsizetype size) {
  QString result(size, Qt::Uninitialized);
  QChar* out = result.data();
  for (qsizetype i = 0; i < size; ++i) {
    auto b = static_cast<unsigned char>(data[i]);
    out[i] = QChar(b >= 0x80 && b < 0xA0 ? High[b - 0x80] : char16_t(b));
  }
  return result;
}

QString FromWin1252(const QByteArray& bytes) { return FromWin1252(bytes.constData(), bytes.size()); }

QByteArray ToWin1252(const QString& text) {
  QByteArray result(text.size(), Qt::Uninitialized);
  char* out = result.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    int b = ByteOf(text[i].unicode());
    out[i] = static_cast<char>(b < 0 ? '?' : b);
  }
  return result;
}

bool IsWin1252Encodable(const QString& text) {
  for (QChar c : text)
    if (ByteOf(c.unicode()) < 0)
      return false;
  return true;
}
