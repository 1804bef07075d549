#pragma once

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>

class QByteArray;
class QIODevice;

// Packing mode of an archive member, stored as one byte in the file table.
enum TCompressMode : uint8_t { cmStore = 0, cmFast = 1, cmGood = 2, cmGZip = 3 };

enum TIOAction { IOIdle = 0, IORead = 1, IOWrite = 2 };

using TProgressEvent = std::function<void(int32_t AOffset, int32_t ATotalSize, TIOAction AIOAction)>;

class ECompressorError : public Exception {
 public:
  using Exception::Exception;
};

class ECompressorHeaderError : public ECompressorError {
 public:
  using ECompressorError::ECompressorError;
};

namespace str::compressor {
inline constexpr TStringEntry CannotReadHeader{0, "Cannot read header"};
inline constexpr TStringEntry CannotWriteHeader{0, "Cannot write header"};
inline constexpr TStringEntry VersionError{0, "Version error."};
inline constexpr TStringEntry CompressorTypeError{0, "Compressor type error."};
inline constexpr TStringEntry ArchiveCorrupt{0, "Archive Corrupt, extracted file corrupt"};
inline constexpr TStringEntry AbstractError{0, "Abstract Error"};
inline constexpr TStringEntry UnexpectedEof{0, "Unexpected EOF."};
inline constexpr TStringEntry ReadError{0, "Read Error."};
inline constexpr TStringEntry WriteError{0, "Write Error."};
}  // namespace str::compressor

// The first four bytes of every packed member: version (always 100) and compressor type.
class TCompressorHeader {
 public:
  virtual ~TCompressorHeader() = default;
  virtual void LoadFromStream(QIODevice& AStream);
  virtual void SaveToStream(QIODevice& AStream);

  uint16_t Version = 0;
  uint16_t CompressorType = 0;
};

// The 8-byte member header of the packing modes: the two words and one int32 whose
// meaning depends on the mode (packed size for mode 1, original size for modes 2 and 3).
class TCompressorHeaderSized : public TCompressorHeader {
 public:
  void LoadFromStream(QIODevice& AStream) override;
  void SaveToStream(QIODevice& AStream) override;

 protected:
  explicit TCompressorHeaderSized(uint16_t type);
  int32_t FSizeField = 0;

 private:
  uint16_t FOwnType;
};

class TCompressorHeaderFast : public TCompressorHeaderSized {
 public:
  TCompressorHeaderFast() : TCompressorHeaderSized(1) {}
  int32_t PackedDataSize() const { return FSizeField; }
  void SetPackedDataSize(int32_t value) { FSizeField = value; }
};

// The size field read as the original size, as modes 2 and 3 use it.
class TCompressorHeaderOriginalSized : public TCompressorHeaderSized {
 public:
  int32_t OriginalDataSize() const { return FSizeField; }
  void SetOriginalDataSize(int32_t value) { FSizeField = value; }

 protected:
  using TCompressorHeaderSized::TCompressorHeaderSized;
};

class TCompressorHeaderGood : public TCompressorHeaderOriginalSized {
 public:
  TCompressorHeaderGood() : TCompressorHeaderOriginalSized(2) {}
};

class TCompressorHeaderGZip : public TCompressorHeaderOriginalSized {
 public:
  TCompressorHeaderGZip() : TCompressorHeaderOriginalSized(3) {}
};

// Packs or unpacks one archive member. Created for one member and freed afterwards.
class TCompressor {
 public:
  virtual ~TCompressor() = default;

  virtual void CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) = 0;
  virtual void DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) = 0;
  // Memory to memory; the result is appended to Dest. Only the store and fast
  // compressors have them; the others raise.
  virtual int32_t CompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize);
  virtual int32_t DecompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize);

  TProgressEvent OnProgress;

 protected:
  void DoProgress(int32_t AOffset, int32_t ATotalSize, TIOAction AIOAction);
  // The header protocol: write the header as it stands at the destination's position,
  // and later write it again there with its final size field.
  static qint64 WriteProvisionalHeader(QIODevice& Dest, TCompressorHeader& AHeader);
  static void RewriteHeader(QIODevice& Dest, TCompressorHeader& AHeader, qint64 AHeaderPosition);
};

// Mode 0: the member is the file's bytes, without a header.
class TCompressorNull : public TCompressor {
 public:
  void CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) override;
  void DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) override;
  int32_t CompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize) override;
  int32_t DecompressBlock(const char* Source, QByteArray& Dest, int32_t ASourceSize) override;
};

// The frame that modes 2 and 3 share around their codec: the header written ahead and
// rewritten with the size actually packed, the unpacked size checked against the
// header, and progress at both ends. Subclasses supply only the codec run.
class TCompressorOriginalSized : public TCompressor {
 public:
  void CompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) final;
  void DecompressStream(QIODevice& Source, QIODevice& Dest, int32_t ASourceSize) final;

 protected:
  virtual TCompressorHeaderOriginalSized& SizedHeader() = 0;
  // Packs the source to its end, whatever size the caller gave.
  virtual void PackData(QIODevice& Source, QIODevice& Dest) = 0;
  // Unpacks the member's data; false when it is damaged. The written size is checked afterwards.
  virtual bool UnpackData(QIODevice& Source, QIODevice& Dest, int32_t AExpectedSize) = 0;

  int32_t ProgressOffset = 0;
  int32_t ProgressSize = 0;
  int32_t SourceStreamStartPosition = 0;
  int32_t SourceStreamSize = 0;
  QIODevice* SourceStream = nullptr;
  QIODevice* DestStream = nullptr;
  TIOAction IOAction = IORead;
};
