#pragma once

#include "foundation/bufferedfilestream.h"

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The 16-byte header at the start of the first fragment file.
class TFragmentedStreamHeader {
 public:
  int32_t Version = 100;
  int32_t MaxFragmentSize = -1;  // -1: no limit
  int32_t LastFragmentNr = 0;
  int32_t LastFragmentSize = 0;  // bytes of the last fragment file, header included in the first
  int32_t NrFragments() const { return LastFragmentNr + 1; }
};

enum TDiskChangeAction { daRetry = 0, daCancel = 1 };

using TDiskChangeEvent = std::function<void(QString& ADirectory, const QString& AFilename,
                                            TDiskChangeAction& AAction, int32_t AFragmentNr)>;

// One logical stream over one or more fragment files of at most MaxFragmentSize bytes each,
// the first starting with the 16-byte header. Logical position 0 is physical byte 16.
class TFragmentedStream : public QIODevice {
 public:
  // AMode: fmOpenRead, fmShareDenyNone or fmCreate. AFragmentStem, when given, replaces the
  // name stem of fragments 1, 2, ... (a rebuilt archive writes its fragments beside the old ones).
  TFragmentedStream(const QString& AFileName, int32_t AMaxFragmentSize, uint16_t AMode,
                    const QString& AFragmentStem = QString());
  ~TFragmentedStream() override;

  int32_t NrFragments() const { return Header.NrFragments(); }
  const TFragmentedStreamHeader& StreamHeader() const { return Header; }
  void SetOnDiskChange(TDiskChangeEvent handler) { FOnDiskChange = std::move(handler); }
  QString FragmentName(int32_t n) const;

  bool isSequential() const override { return false; }
  qint64 size() const override;
  bool seek(qint64 pos) override;
  qint64 Seek(qint64 Offset, int Origin);
  // Create mode: writes the final header, flushes every byte to disk and closes the fragment.
  // Raises on failure; the destructor does the same quietly when nobody called it.
  void Finish();

 protected:
  TFragmentedStream();  // for the memory-backed stream
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

  TFragmentedStreamHeader Header;

 private:
  bool OpenFragment(int32_t n, qint64 offset);
  qint64 Limit() const { return Header.MaxFragmentSize > 16 ? Header.MaxFragmentSize : -1; }
  void WriteHeader(TBufferedFileStream& stream);

  std::unique_ptr<TBufferedFileStream> Stream;
  int32_t StreamFragmentNr = -1;
  int32_t CurrentFragmentNr = 0;
  qint64 CurrentFragmentOffset = 16;
  QString Filename;
  QString FilenameFragment;
  uint16_t Mode = fmOpenRead;
  bool Finished = false;
  TDiskChangeEvent FOnDiskChange;
};

// An archive image held in another stream (a whole single-fragment image, header included).
class TFragmentedMemoryStream : public TFragmentedStream {
 public:
  explicit TFragmentedMemoryStream(QIODevice& AStream);
  qint64 size() const override;
  bool seek(qint64 pos) override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  QIODevice& MStream;
};
