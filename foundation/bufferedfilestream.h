#pragma once

#include <QFile>
#include <QIODevice>
#include <cstdint>
#include <vector>

// Open modes of the file streams, as the archive format's code knows them.
enum : uint16_t {
  fmOpenRead = 0,
  fmOpenReadWrite = 2,
  fmShareDenyNone = 64,  // read, others may read and write
  fmCreate = 0xFF00,     // create or replace, read and write
};

enum TStreamState { ssUnknown = 0, ssRead = 1, ssWrite = 2 };

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

// Seeks AStream to Offset counted from Origin (soEnd counts back from the end); ACurrent is
// the stream's own idea of its position. Returns the new position; throws EStreamError.
qint64 SeekFromOrigin(QIODevice& AStream, qint64 ACurrent, qint64 Offset, int Origin);

// A file stream with a 16384-byte buffer, so the coders' single-byte reads and the small
// header writes do not reach the file system one at a time.
class TBufferedFileStream : public QIODevice {
 public:
  TBufferedFileStream(const QString& FileName, uint16_t Mode);
  ~TBufferedFileStream() override;

  int32_t BufferSize() const { return FBufferSize; }
  TStreamState State() const { return FState; }

  bool isSequential() const override { return false; }
  qint64 size() const override;
  bool seek(qint64 pos) override;
  // Origin 2 counts back from the end: a positive offset moves towards the start.
  qint64 Seek(qint64 Offset, int Origin);
  // Writes out pending bytes and asks the system to put them on disk; false on failure.
  bool Commit();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;
  virtual qint64 ReadFromFile(char* Buffer, qint64 Count, QFile& AStream);
  virtual qint64 WriteToFile(const char* Buffer, qint64 Count, QFile& AStream);

 private:
  qint64 LogicalPosition() const;
  bool Refill();
  bool Flush();

  int32_t FBufferSize = 16384;
  TStreamState FState = ssUnknown;
  std::vector<char> DataBuffer;
  QFile Stream;
  int32_t BufferIndex = 0;
  int32_t ActualBufferSize = 0;
};
