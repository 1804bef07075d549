#pragma once

#include "foundation/compressor.h"
#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;

class EArchiveError : public Exception {
 public:
  using Exception::Exception;
};

namespace str::archive {
inline constexpr TStringEntry ReadError{0, "Read error."};
inline constexpr TStringEntry WriteError{0, "Write error."};
inline constexpr TStringEntry VersionError{0, "Version error."};
inline constexpr TStringEntry ReadErrorSize{0, "Read error : Size."};
inline constexpr TStringEntry ReadErrorPosition{0, "Read error : Position."};
inline constexpr TStringEntry ReadErrorSizeInArchive{0, "Read error : SizeInArchive."};
inline constexpr TStringEntry ReadErrorCompressMode{0, "Read error : CompressMode."};
inline constexpr TStringEntry WriteErrorSize{0, "Write error : Size."};
inline constexpr TStringEntry WriteErrorPosition{0, "Write error : Position."};
inline constexpr TStringEntry WriteErrorSizeInArchive{0, "Write error : SizeInArchive."};
inline constexpr TStringEntry WriteErrorCompressMode{0, "Write error : CompressMode."};
inline constexpr TStringEntry FileNotFound{0, "File not found."};
inline constexpr TStringEntry UnknownCompressionType{0, "Unknown compression type."};
inline constexpr TStringEntry InvalidAction{0, "Invalid action."};
inline constexpr TStringEntry Ready{0, "Ready."};
inline constexpr TStringEntry UnsafeMemberName{0,
                                               "The archive holds a file name that is not safe to extract."};
}  // namespace str::archive

// The version word shared by the archive header and the file-table header. Reading accepts
// every version up to CorrectVersion and keeps it, so it is written back unchanged.
class TArchiveCustomHeader {
 public:
  virtual ~TArchiveCustomHeader() = default;
  virtual void New() = 0;
  virtual void SaveToStream(QIODevice& AStream);
  virtual void LoadFromStream(QIODevice& AStream);

  int32_t CorrectVersion = 0;
  int32_t Version = 0;
};

class TArchiveHeader : public TArchiveCustomHeader {
 public:
  TArchiveHeader() { New(); }
  void New() override;
  void SaveToStream(QIODevice& AStream) override;
  void LoadFromStream(QIODevice& AStream) override;

  int32_t MaxArchiveFileSize = -1;
  uint8_t NrArchiveFiles = 0;
};

class TArchiveFATHeader : public TArchiveCustomHeader {
 public:
  TArchiveFATHeader() { New(); }
  void New() override;
  void SaveToStream(QIODevice& AStream) override;
  void LoadFromStream(QIODevice& AStream) override;

  int32_t NrFATEntries = 0;
};

enum TAction { aNothing = 0, aAdd = 1 };

// One member of the file table.
class TArchiveFATEntry {
 public:
  void SaveToStream(QIODevice& AStream, int32_t AVersion) const;
  void LoadFromStream(QIODevice& AStream, int32_t AVersion);
  // The member's name inside the archive: path and name joined by a backslash.
  QString Key() const;
  QString AsString() const;

  QString Name;
  QString Path;
  int32_t Size = 0;
  int32_t Position = 0;
  int32_t SizeInArchive = 0;
  TCompressMode CompressMode = cmGood;
  int32_t CRC = 0;  // never computed, never stored
  QString PhysicalFilename;
  TAction Action = aNothing;
  void* UserData = nullptr;
};

class TArchiveFAT {
 public:
  int Count() const { return int(FATEntries.size()); }
  TArchiveFATEntry* GetFATEntry(int AIndex) const;
  void New();
  void DeleteAll() { New(); }
  void SaveToStream(QIODevice& AStream);
  void LoadFromStream(QIODevice& AStream);
  TArchiveFATEntry& AddFile(const QString& AFilename, const QString& APath, TCompressMode ACompressMode,
                            int32_t ASize, const QString& APhysicalFilename);
  void DeleteFile(int AIndex);

  static QString DisplayHeader1();
  static QString DisplayHeader2();

  TArchiveFATHeader Header;

 private:
  std::vector<std::unique_ptr<TArchiveFATEntry>> FATEntries;
};

// Member names compare with letters A to Z case-blind and every other character exactly.
bool SameMemberName(const QString& a, const QString& b);
