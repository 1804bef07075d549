#include "foundation/archive.h"

#include "foundation/abort.h"
#include "foundation/archivepaths.h"
#include "foundation/bufferedfilestream.h"
#include "foundation/compressorfast.h"
#include "foundation/compressorgood.h"
#include "foundation/compressorgzip.h"
#include "foundation/durablefile.h"
#include "foundation/streamerror.h"
#include "foundation/streamio.h"
#include "foundation/streamview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>

namespace {
constexpr qint64 kInt32Max = std::numeric_limits<int32_t>::max();

[[noreturn]] void Fail(const TStringEntry& message) {
  throw EArchiveError(LoadStr(message));
}

int32_t CheckedField(qint64 value, const TStringEntry& message) {
  // The table holds int32 fields: past 2 GiB the archive cannot describe the member.
  if (value < 0 || value > kInt32Max)
    Fail(message);
  return int32_t(value);
}

int LastNameSeparator(const QString& name) {
  return qMax(LastPathSeparator(name), int(name.lastIndexOf(QLatin1Char(':'))));
}

// The archive's name with its extension replaced by ".$T$" (or with ".$T$" appended).
QString TemporaryName(const QString& filename) {
  const int dot = filename.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > LastNameSeparator(filename) ? filename.left(dot) : filename;
  return stem + QStringLiteral(".$T$");
}

QString FragmentStem(const QString& filename) {
  const int dot = filename.lastIndexOf(QLatin1Char('.'));
  return dot > LastPathSeparator(filename) ? filename.left(dot) : filename;
}

// A disk name from a folder and a member-style relative name.
QString DiskName(const QString& folder, QString relative) {
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (folder.isEmpty())
    return relative;
  if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
    return folder + relative;
  return folder + QLatin1Char('/') + relative;
}

struct TNameSplit {
  QString name;
  QString path;
};

TNameSplit SplitMemberName(const QString& AFilename) {
  const int sep = LastNameSeparator(AFilename);
  QString path = AFilename.left(sep + 1);
  path.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return {AFilename.mid(sep + 1), RemoveTrailingBackslash(path)};
}

bool IsUnsafeComponent(const QString& part) {
  return part == QLatin1String("..") || part.contains(QLatin1Char(':')) || part.contains(QChar(0));
}
}  // namespace

std::unique_ptr<TCompressor> CreateCompressor(int AMode) {
  switch (AMode) {
    case cmStore:
      return std::make_unique<TCompressorNull>();
    case cmFast:
      return std::make_unique<TCompressorFast>();
    case cmGood:
      return std::make_unique<TCompressorGood>();
    case cmGZip:
      return std::make_unique<TCompressorGZip>();
    default:
      Fail(str::archive::UnknownCompressionType);
  }
}

TArchive::TArchive() : FHeader(std::make_unique<TArchiveHeader>()), FFAT(std::make_unique<TArchiveFAT>()) {}

TArchive::~TArchive() {
  try {
    Close();
  } catch (const std::exception&) {
  }
}

void TArchive::ResetToDefaults() {
  FHeader->New();
  FFAT->New();
}

qint64 TArchive::FileSize() const {
  return Stream ? Stream->size() : 0;
}

void TArchive::SetMaxArchiveFileSize(int32_t value) {
  if (value != FMaxArchiveFileSize || value != FHeader->MaxArchiveFileSize) {
    FMaxArchiveFileSize = value;
    FHeader->MaxArchiveFileSize = value;
    if (FState != asNoFileLoaded)
      FState = asFileModified;
  }
}

void TArchive::SetOnDiskChange(TDiskChangeEvent handler) {
  FOnDiskChange = std::move(handler);
  if (Stream)
    Stream->SetOnDiskChange(FOnDiskChange);
}

void TArchive::LoadFrom(std::unique_ptr<TFragmentedStream> stream, const QString& filename) {
  try {
    StreamSeek(*stream, 0);
    FHeader->LoadFromStream(*stream);
    FMaxArchiveFileSize = FHeader->MaxArchiveFileSize;
    FFAT->LoadFromStream(*stream);
  } catch (...) {
    FState = asNoFileLoaded;
    ResetToDefaults();
    throw;
  }
  Stream = std::move(stream);
  FFilename = filename;
  FCancelCurrentOperation = false;
  FState = asFileLoaded;
}

void TArchive::Open(const QString& AFilename) {
  Close();
  auto stream = std::make_unique<TFragmentedStream>(AFilename, -1, fmShareDenyNone);
  stream->SetOnDiskChange(FOnDiskChange);
  LoadFrom(std::move(stream), AFilename);
}

void TArchive::OpenFromStream(QIODevice& AStream) {
  Close();
  LoadFrom(std::make_unique<TFragmentedMemoryStream>(AStream), QString());
}

void TArchive::New(const QString& AFilename) {
  Close();
  Stream = std::make_unique<TFragmentedStream>(AFilename, FMaxArchiveFileSize, fmCreate);
  Stream->SetOnDiskChange(FOnDiskChange);
  FFilename = AFilename;
  ResetToDefaults();
  FHeader->MaxArchiveFileSize = FMaxArchiveFileSize;
  FCancelCurrentOperation = false;
  FState = asFileModified;
  Save();
}

void TArchive::Save() {
  if (!Stream)
    return;
  StreamSeek(*Stream, 0);
  FHeader->SaveToStream(*Stream);
  FFAT->SaveToStream(*Stream);
  FState = asFileLoaded;
}

void TArchive::Close() {
  if (!Stream)
    return;
  FState = asNoFileLoaded;
  std::unique_ptr<TFragmentedStream> stream = std::move(Stream);
  ResetToDefaults();
  stream->Finish();  // an archive made by New gets its final fragment header now
}

void TArchive::AddFile(const QString& APath, const QString& AFilename) {
  const QString physical = DiskName(APath, RemoveLeadingBackslash(AFilename));
  if (!QFileInfo(physical).isFile())
    Fail(str::archive::FileNotFound);
  const TNameSplit split = SplitMemberName(AFilename);
  const QString key = split.path.isEmpty() ? split.name : AddTrailingBackslash(split.path) + split.name;
  const int existing = FilenameToIndex(key);
  if (existing >= 0)
    DeleteFile(existing);
  qint64 size;
  {
    TBufferedFileStream file(physical, fmShareDenyNone);
    size = file.size();
  }
  FFAT->AddFile(split.name, split.path, CompressMode, CheckedField(size, str::archive::WriteErrorSize),
                physical);
  FState = asFileModified;
}

void TArchive::AddFileStreamAndSave(const QString& APath, const QString& AFilename, QIODevice& AStream) {
  const QString physical = DiskName(APath, RemoveLeadingBackslash(AFilename));
  const TNameSplit split = SplitMemberName(AFilename);
  StreamSeek(AStream, 0);
  FFAT->AddFile(split.name, split.path, CompressMode,
                CheckedField(AStream.size(), str::archive::WriteErrorSize), physical);
  FState = asFileModified;
  Rebuild(&AStream);
}

void TArchive::DeleteFile(int AIndex) {
  FCancelCurrentOperation = false;
  FFAT->DeleteFile(AIndex);
  FState = asFileModified;
}

void TArchive::DeleteAll() {
  FCancelCurrentOperation = false;
  FFAT->DeleteAll();
  FState = asFileModified;
}

void TArchive::ProcessChanges() {
  Rebuild(nullptr);
}

void TArchive::CheckMemberBounds(const TArchiveFATEntry& entry) const {
  if (entry.Position < 0 || entry.SizeInArchive < 0 ||
      qint64(entry.Position) + entry.SizeInArchive > (Stream ? Stream->size() : 0))
    Fail(str::archive::ReadError);
}

void TArchive::Rebuild(QIODevice* source) {
  if (!Stream)
    return;
  // Rebuilding works through the file name; an image opened from memory has none.
  if (FFilename.isEmpty())
    Fail(str::archive::WriteError);
  FCancelCurrentOperation = false;
  const QString temporary = TemporaryName(FFilename);

  struct TSnapshot {
    int32_t size, position, sizeInArchive;
    TAction action;
  };
  std::vector<TSnapshot> snapshot;
  for (int i = 0; i < FFAT->Count(); ++i) {
    const TArchiveFATEntry& e = *FFAT->GetFATEntry(i);
    snapshot.push_back({e.Size, e.Position, e.SizeInArchive, e.Action});
  }

  int32_t fragments = 1;
  try {
    TFragmentedStream target(temporary, FMaxArchiveFileSize, fmCreate, temporary);
    target.SetOnDiskChange(FOnDiskChange);
    FHeader->SaveToStream(target);
    FFAT->SaveToStream(target);
    const int n = FFAT->Count();
    for (int i = 0; i < n; ++i) {
      if (FCancelCurrentOperation)
        throw EAbort();
      TArchiveFATEntry& entry = *FFAT->GetFATEntry(i);
      if (OnProgress)
        OnProgress(i, n, entry.Name);
      if (entry.Action == aAdd) {
        std::unique_ptr<TCompressor> compressor = CreateCompressor(entry.CompressMode);
        compressor->OnProgress = OnFileProgress;
        std::unique_ptr<TBufferedFileStream> file;
        QIODevice* input = source;
        if (!input) {
          file = std::make_unique<TBufferedFileStream>(entry.PhysicalFilename, fmShareDenyNone);
          input = file.get();
        }
        entry.Position = CheckedField(target.pos(), str::archive::WriteErrorPosition);
        entry.Size = CheckedField(input->size() - input->pos(), str::archive::WriteErrorSize);
        compressor->CompressStream(*input, target, entry.Size);
        entry.SizeInArchive =
            CheckedField(target.pos() - entry.Position, str::archive::WriteErrorSizeInArchive);
      } else if (entry.Action == aNothing) {
        CheckMemberBounds(entry);
        StreamSeek(*Stream, entry.Position);
        entry.Position = CheckedField(target.pos(), str::archive::WriteErrorPosition);
        StreamCopy(*Stream, target, entry.SizeInArchive);
        CheckedField(target.pos(), str::archive::WriteErrorPosition);
      } else {
        Fail(str::archive::InvalidAction);
      }
      entry.Action = aNothing;
    }
    StreamSeek(target, 0);
    FHeader->NrArchiveFiles = uint8_t(target.NrFragments());
    FHeader->SaveToStream(target);
    FFAT->SaveToStream(target);
    if (OnProgress)
      OnProgress(n, n, LoadStr(str::archive::Ready));
    fragments = target.NrFragments();
    target.Finish();  // final header, everything flushed to disk
  } catch (...) {
    // The old archive stays as it was and the table keeps describing it.
    for (int i = 0; i < FFAT->Count() && i < int(snapshot.size()); ++i) {
      TArchiveFATEntry& e = *FFAT->GetFATEntry(i);
      e.Size = snapshot[size_t(i)].size;
      e.Position = snapshot[size_t(i)].position;
      e.SizeInArchive = snapshot[size_t(i)].sizeInArchive;
      e.Action = snapshot[size_t(i)].action;
    }
    QFile::remove(temporary);
    for (int f = 1; QFile::exists(temporary + QLatin1Char('.') + QString::number(f)); ++f)
      QFile::remove(temporary + QLatin1Char('.') + QString::number(f));
    throw;
  }

  const QString filename = FFilename;
  Close();
  // Further fragments first, the first file (whose header describes them) last: the rename
  // of the first file is the moment the new archive takes the old one's place.
  bool renamed = true;
  for (int f = 1; f < fragments && renamed; ++f)
    renamed = RenameDurably(temporary + QLatin1Char('.') + QString::number(f),
                            FragmentStem(filename) + QLatin1Char('.') + QString::number(f));
  if (renamed)
    renamed = RenameDurably(temporary, filename);
  if (!renamed) {
    QFile::remove(temporary);
    Open(filename);
    Fail(str::archive::WriteError);
  }
  Open(filename);
  FState = asFileLoaded;
}

void TArchive::ExtractFileToStream(QIODevice& AStream, int AIndex) {
  FCancelCurrentOperation = false;
  const TArchiveFATEntry* entry = FFAT->GetFATEntry(AIndex);
  if (!entry)
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
  if (!Stream)
    Fail(str::archive::ReadError);
  std::unique_ptr<TCompressor> compressor = CreateCompressor(entry->CompressMode);
  compressor->OnProgress = OnFileProgress;
  CheckMemberBounds(*entry);
  TStreamView member(*Stream, entry->Position, entry->SizeInArchive);
  compressor->DecompressStream(member, AStream, entry->SizeInArchive);
  compressor.reset();
  if (FCancelCurrentOperation)
    throw EAbort();
}

void TArchive::ExtractToFile(const QString& ADestFilename, int AIndex) {
  // The target is replaced only by a complete member: a damaged one leaves it as it was.
  QSaveFile file(ADestFilename);
  if (!file.open(QIODevice::WriteOnly))
    throw EFCreateError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(ADestFilename, file.errorString()));
  try {
    ExtractFileToStream(file, AIndex);
  } catch (const EAbort&) {
    file.commit();
    throw;
  }
  if (!file.commit())
    throw EFCreateError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(ADestFilename, file.errorString()));
}

QString TArchive::SafeTargetFolder(const QString& ADestDir, const TArchiveFATEntry& entry) const {
  const QString& name = entry.Name;
  if (name.isEmpty() || name == QLatin1String(".") || LastPathSeparator(name) >= 0 || IsUnsafeComponent(name))
    Fail(str::archive::UnsafeMemberName);
  if (!RecurseSubdirectories || entry.Path.isEmpty())
    return ADestDir;
  if (entry.Path.startsWith(QLatin1Char('\\')) || entry.Path.startsWith(QLatin1Char('/')))
    Fail(str::archive::UnsafeMemberName);
  QString path = entry.Path;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    if (IsUnsafeComponent(part))
      Fail(str::archive::UnsafeMemberName);
  return DiskName(ADestDir, path);
}

void TArchive::ExtractFile(const QString& ADestDir, int AIndex) {
  const TArchiveFATEntry* entry = FFAT->GetFATEntry(AIndex);
  if (!entry)
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
  const QString folder = SafeTargetFolder(ADestDir, *entry);
  if (!QDir().mkpath(folder))
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\".").arg(folder));
  ExtractToFile(DiskName(folder, entry->Name), AIndex);
}

void TArchive::ExtractAll(const QString& ADestDir) {
  for (int i = 0; i < FFAT->Count(); ++i)
    ExtractFile(ADestDir, i);
}

void TArchive::Extract(const QString& ADestDir, const QString& AFileSpec) {
  for (int i = 0; i < FFAT->Count(); ++i)
    if (SameMemberName(FFAT->GetFATEntry(i)->Name, AFileSpec))
      ExtractFile(ADestDir, i);
}

int TArchive::FilenameToIndex(const QString& AFilename) const {
  for (int i = 0; i < FFAT->Count(); ++i)
    if (SameMemberName(FFAT->GetFATEntry(i)->Key(), AFilename))
      return i;
  return -1;
}
