#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What every live link puts on the wire: the document's text as UTF-8 in one gzip member,
// and on TCP a four-byte big-endian byte count in front of it.

// A received count above this closes the connection before anything is allocated; our own
// documents stay far below it.
inline constexpr qint64 LinkMaxPayloadSize = qint64(16) * 1024 * 1024;
// Unpacked text beyond this is refused, so a small member cannot unpack to gigabytes. The
// largest message a link receives, a controller's court list, is a few MB.
inline constexpr qint64 LinkMaxTextSize = qint64(16) * 1024 * 1024;
// Payloads must stay below 2^31 bytes: the count is read as a signed number by some peers.
inline constexpr qint64 LinkMaxSendSize = qint64(0x7FFFFFFF);
// A datagram carries one bare payload; larger ones arrive cut and fail to unpack.
inline constexpr qint64 LinkDatagramBufferSize = 65536;

// Empty text gives an empty payload (nothing compressed); anything else one gzip member.
QByteArray LinkTextToPayload(const QString& text);
// Empty payload gives empty text. Raises EZDecompressionError: "Data error" for a damaged
// member, a clear refusal for one whose trailer gives a size above maxTextBytes (nothing is
// unpacked then), and "Data error" again for one that unpacks beyond it all the same.
QString LinkPayloadToText(const QByteArray& payload, qint64 maxTextBytes = LinkMaxTextSize);

// The frame of a payload: its count, most significant byte first, then the payload.
QByteArray LinkFrame(const QByteArray& payload);
// The count at the start of a frame; header must hold at least four bytes.
quint32 LinkFrameCount(const char* header);
