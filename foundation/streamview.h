#pragma once

#include <QIODevice>

// A read-only window [start, start + length) of another stream. Decoders read a member
// through it, so a damaged member can never read its neighbour's bytes or run past the file.
class TStreamView : public QIODevice {
 public:
  TStreamView(QIODevice& base, qint64 start, qint64 length);
  bool isSequential() const override { return false; }
  qint64 size() const override { return FLength; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  QIODevice& FBase;
  qint64 FStart;
  qint64 FLength;
};
