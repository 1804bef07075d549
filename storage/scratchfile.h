#pragma once

#include <QString>

// A name in `folder` that no file has yet; the file is made (empty) to hold the name. Empty
// when no file can be made there. Scratch files sit beside their target, so the final rename
// stays on one file system.
QString ReserveScratchName(const QString& folder, const QString& suffix);

// Removes a scratch file however the scope is left, unless it was kept.
class TScratchFile {
 public:
  explicit TScratchFile(QString fileName) : FFileName(std::move(fileName)) {}
  ~TScratchFile();
  TScratchFile(const TScratchFile&) = delete;
  TScratchFile& operator=(const TScratchFile&) = delete;
  const QString& FileName() const { return FFileName; }
  void Keep() { FFileName.clear(); }

 private:
  QString FFileName;
};
