#pragma once

#include "foundation/archivefat.h"
#include "foundation/compressor.h"
#include "foundation/fragmentedstream.h"

#include <QString>
#include <functional>
#include <memory>

class QIODevice;

enum TArchiveState { asNoFileLoaded = 0, asFileLoaded = 1, asFileModified = 2 };

using TArchiveProgressEvent =
    std::function<void(int32_t ACurrentFileNr, int32_t ATotalNrFiles, const QString& AFilename)>;

// Creates the compressor of a packing mode; other values raise "Unknown compression type.".
std::unique_ptr<TCompressor> CreateCompressor(int AMode);

// An archive file: a file table at the front, then every member packed by its own mode.
// Additions and deletions change the table; ProcessChanges writes a whole new file beside
// the old one and puts it in the old one's place only once it is complete on disk.
class TArchive {
 public:
  TArchive();
  ~TArchive();
  TArchive(const TArchive&) = delete;
  TArchive& operator=(const TArchive&) = delete;

  void Open(const QString& AFilename);
  void OpenFromStream(QIODevice& AStream);
  void New(const QString& AFilename);
  void Close();

  void AddFile(const QString& APath, const QString& AFilename);
  void AddFileStreamAndSave(const QString& APath, const QString& AFilename, QIODevice& AStream);
  void DeleteFile(int AIndex);
  void DeleteAll();
  void ProcessChanges();

  void ExtractFileToStream(QIODevice& AStream, int AIndex);
  void ExtractToFile(const QString& ADestFilename, int AIndex);
  void ExtractFile(const QString& ADestDir, int AIndex);
  void ExtractAll(const QString& ADestDir);
  void Extract(const QString& ADestDir, const QString& AFileSpec);

  int FilenameToIndex(const QString& AFilename) const;
  void CancelCurrentOperation() { FCancelCurrentOperation = true; }

  const TArchiveFAT& FAT() const { return *FFAT; }
  TArchiveState State() const { return FState; }
  const QString& Filename() const { return FFilename; }
  qint64 FileSize() const;
  int NrArchiveFiles() const { return FHeader->NrArchiveFiles; }
  const TArchiveHeader& Header() const { return *FHeader; }

  bool RecurseSubdirectories = true;
  TCompressMode CompressMode = cmGZip;
  int32_t MaxArchiveFileSize() const { return FMaxArchiveFileSize; }
  void SetMaxArchiveFileSize(int32_t value);
  void SetOnDiskChange(TDiskChangeEvent handler);
  TArchiveProgressEvent OnProgress;
  TProgressEvent OnFileProgress;

 private:
  // Writes header and table at position 0 in place; only New may, since on an archive with
  // members a grown table would overwrite member bytes.
  void Save();
  void ResetToDefaults();
  void LoadFrom(std::unique_ptr<TFragmentedStream> stream, const QString& filename);
  void Rebuild(QIODevice* source);
  void CheckMemberBounds(const TArchiveFATEntry& entry) const;
  QString SafeTargetFolder(const QString& ADestDir, const TArchiveFATEntry& entry) const;

  std::unique_ptr<TArchiveHeader> FHeader;
  std::unique_ptr<TArchiveFAT> FFAT;
  TArchiveState FState = asNoFileLoaded;
  bool FCancelCurrentOperation = false;
  int32_t FMaxArchiveFileSize = -1;
  TDiskChangeEvent FOnDiskChange;
  std::unique_ptr<TFragmentedStream> Stream;
  QString FFilename;
};
