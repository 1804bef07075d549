#pragma once

#include <QtGlobal>
#include <cstdint>

class QIODevice;

// Small helpers over QIODevice, the stream type of every codec and archive routine.

// Bytes delivered by one read; never negative (a device error counts as nothing read).
qint64 StreamRead(QIODevice& stream, void* buffer, qint64 count);
qint64 StreamWrite(QIODevice& stream, const void* buffer, qint64 count);
bool StreamReadExact(QIODevice& stream, void* buffer, qint64 count);
bool StreamWriteExact(QIODevice& stream, const void* buffer, qint64 count);
// Bytes between the position and the end; what a length read from a file is checked against.
qint64 StreamBytesLeft(const QIODevice& stream);
// Copies exactly count bytes through a 1 MiB buffer; a short read or write raises EStreamError.
void StreamCopy(QIODevice& source, QIODevice& dest, qint64 count);
// Seeks or raises EStreamError.
void StreamSeek(QIODevice& stream, qint64 position);

inline void PutLE16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void PutLE32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}
inline uint16_t GetLE16(const uint8_t* p) {
  return uint16_t(p[0] | (p[1] << 8));
}
inline uint32_t GetLE32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool StreamWriteInt32(QIODevice& stream, int32_t value);
bool StreamReadInt32(QIODevice& stream, int32_t& value);
