#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <atomic>

class QAbstractSocket;

// How long reading one frame may take.
struct TLinkFrameTimes {
  int FirstByte = 10000;  // ms until the frame's first byte
  int Rest = 10000;       // ms for the rest: per read, or for the whole rest when WholeFrame
  bool WholeFrame = false;
  qint64 MaxPayload = 0;  // a larger count ends the read before anything is allocated
};

enum class TLinkFrameRead { Ok, Closed, TimedOut, TooLarge, Stopped };

// Reads one frame (count, then that many bytes) from a connected socket with blocking waits.
// With a stop flag the waits run in short slices so that setting it ends the read soon.
TLinkFrameRead ReadLinkFrame(QAbstractSocket& socket, const TLinkFrameTimes& times, QByteArray& payload,
                             const std::atomic<bool>* stop = nullptr);
// Writes one frame and waits until it has left, at most timeOut ms between progress.
bool WriteLinkFrame(QAbstractSocket& socket, const QByteArray& payload, int timeOut,
                    const std::atomic<bool>* stop = nullptr);
