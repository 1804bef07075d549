#include "foundation/archivefat.h"

#include "foundation/archivepaths.h"
#include "foundation/numeric.h"
#include "foundation/streamerror.h"
#include "foundation/streamio.h"
#include "foundation/streamstrings.h"

#include <QIODevice>

namespace {
[[noreturn]] void FailFat(const TStringEntry& message) {
  throw EArchiveError(LoadStr(message));
}

void WriteField(QIODevice& stream, int32_t value, const TStringEntry& message) {
  if (!StreamWriteInt32(stream, value))
    FailFat(message);
}

int32_t ReadField(QIODevice& stream, const TStringEntry& message) {
  int32_t value = 0;
  if (!StreamReadInt32(stream, value))
    FailFat(message);
  return value;
}

bool SameLetters(const QString& a, const QString& b) {
  // Letters A to Z compare without regard to case, everything else exactly.
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
    if (x >= 'a' && x <= 'z')
      x = char16_t(x - 32);
    if (y >= 'a' && y <= 'z')
      y = char16_t(y - 32);
    if (x != y)
      return false;
  }
  return true;
}
}  // namespace

bool SameMemberName(const QString& a, const QString& b) {
  return SameLetters(a, b);
}

void TArchiveCustomHeader::SaveToStream(QIODevice& AStream) {
  WriteField(AStream, Version, str::archive::WriteError);
}

void TArchiveCustomHeader::LoadFromStream(QIODevice& AStream) {
  const int32_t version = ReadField(AStream, str::archive::ReadError);
  if (version > CorrectVersion)
    FailFat(str::archive::VersionError);
  Version = version;
}

void TArchiveHeader::New() {
  CorrectVersion = 102;
  Version = 102;
  MaxArchiveFileSize = -1;
}

void TArchiveHeader::SaveToStream(QIODevice& AStream) {
  TArchiveCustomHeader::SaveToStream(AStream);
  if (!StreamWriteExact(AStream, &NrArchiveFiles, 1))
    FailFat(str::archive::WriteError);
  WriteField(AStream, MaxArchiveFileSize, str::archive::WriteError);
}

void TArchiveHeader::LoadFromStream(QIODevice& AStream) {
  TArchiveCustomHeader::LoadFromStream(AStream);
  if (!StreamReadExact(AStream, &NrArchiveFiles, 1))
    FailFat(str::archive::ReadError);
  MaxArchiveFileSize = ReadField(AStream, str::archive::ReadError);
}

void TArchiveFATHeader::New() {
  CorrectVersion = 103;
  Version = 103;
}

void TArchiveFATHeader::SaveToStream(QIODevice& AStream) {
  TArchiveCustomHeader::SaveToStream(AStream);
  WriteField(AStream, NrFATEntries, str::archive::WriteError);
}

void TArchiveFATHeader::LoadFromStream(QIODevice& AStream) {
  TArchiveCustomHeader::LoadFromStream(AStream);
  NrFATEntries = ReadField(AStream, str::archive::ReadError);
}

void TArchiveFATEntry::SaveToStream(QIODevice& AStream, int32_t AVersion) const {
  if (AVersion == 102) {
    WriteStringAnsi8(Name, AStream);
    WriteStringAnsi8(Path, AStream);
  } else {
    WriteStringWide32(Name, AStream);
    WriteStringWide32(Path, AStream);
  }
  WriteField(AStream, Size, str::archive::WriteErrorSize);
  WriteField(AStream, Position, str::archive::WriteErrorPosition);
  WriteField(AStream, SizeInArchive, str::archive::WriteErrorSizeInArchive);
  const auto mode = uint8_t(CompressMode);
  if (!StreamWriteExact(AStream, &mode, 1))
    FailFat(str::archive::WriteErrorCompressMode);
}

void TArchiveFATEntry::LoadFromStream(QIODevice& AStream, int32_t AVersion) {
  Action = aNothing;
  try {
    if (AVersion == 102) {
      Name = ReadStringAnsi8(AStream);
      Path = ReadStringAnsi8(AStream);
    } else {
      Name = ReadStringWide32(AStream);
      Path = ReadStringWide32(AStream);
    }
  } catch (const EStreamError&) {
    // A name or path longer than what is left of the table: told like any table cut short.
    FailFat(str::archive::ReadError);
  }
  Size = ReadField(AStream, str::archive::ReadErrorSize);
  Position = ReadField(AStream, str::archive::ReadErrorPosition);
  SizeInArchive = ReadField(AStream, str::archive::ReadErrorSizeInArchive);
  uint8_t mode = 0;
  if (!StreamReadExact(AStream, &mode, 1))
    FailFat(str::archive::ReadErrorCompressMode);
  CompressMode = TCompressMode(mode);
}

QString TArchiveFATEntry::Key() const {
  return Path.isEmpty() ? Name : AddTrailingBackslash(Path) + Name;
}

QString TArchiveFATEntry::AsString() const {
  QString mode;
  switch (int(CompressMode)) {
    case cmStore:
      mode = QStringLiteral("Store");
      break;
    case cmFast:
      mode = QStringLiteral("Fast");
      break;
    case cmGood:
      mode = QStringLiteral("Good");
      break;
    default:
      mode = QStringLiteral("Unknown");
  }
  const QString ratio = Size <= 0
                            ? QStringLiteral("0%")
                            : QString::number(Round(double(SizeInArchive) / Size * 100)) + QLatin1Char('%');
  return PadRight(Name.toUpper(), 13) + PadRight(Path.toUpper(), 15) + PadLeft(mode, 8) +
         PadLeft(QString::number(Position), 9) + PadLeft(QString::number(Size), 9) +
         PadLeft(QString::number(SizeInArchive), 9) + PadLeft(ratio, 6);
}

TArchiveFATEntry* TArchiveFAT::GetFATEntry(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    return nullptr;
  return FATEntries[size_t(AIndex)].get();
}

void TArchiveFAT::New() {
  FATEntries.clear();
  Header.New();
  Header.NrFATEntries = 0;
}

void TArchiveFAT::SaveToStream(QIODevice& AStream) {
  Header.NrFATEntries = Count();
  Header.SaveToStream(AStream);
  for (const auto& entry : FATEntries)
    entry->SaveToStream(AStream, Header.Version);
}

void TArchiveFAT::LoadFromStream(QIODevice& AStream) {
  Header.LoadFromStream(AStream);
  // The smallest entry: two empty texts, three int32 and the mode byte.
  const qint64 smallest = Header.Version == 102 ? 2 + 12 + 1 : 8 + 12 + 1;
  if (Header.NrFATEntries < 0 || qint64(Header.NrFATEntries) * smallest > StreamBytesLeft(AStream))
    FailFat(str::archive::ReadError);
  FATEntries.reserve(size_t(Header.NrFATEntries));
  for (int32_t i = 0; i < Header.NrFATEntries; ++i) {
    auto entry = std::make_unique<TArchiveFATEntry>();
    entry->LoadFromStream(AStream, Header.Version);
    FATEntries.push_back(std::move(entry));
  }
}

TArchiveFATEntry& TArchiveFAT::AddFile(const QString& AFilename, const QString& APath,
                                       TCompressMode ACompressMode, int32_t ASize,
                                       const QString& APhysicalFilename) {
  auto entry = std::make_unique<TArchiveFATEntry>();
  entry->Name = AFilename;
  entry->Path = APath;
  entry->CompressMode = ACompressMode;
  entry->Size = ASize;
  entry->PhysicalFilename = APhysicalFilename;
  entry->Action = aAdd;
  FATEntries.push_back(std::move(entry));
  return *FATEntries.back();
}

void TArchiveFAT::DeleteFile(int AIndex) {
  if (AIndex >= 0 && AIndex < Count())
    FATEntries.erase(FATEntries.begin() + AIndex);
}

QString TArchiveFAT::DisplayHeader1() {
  return PadRight(QStringLiteral("Name"), 13) + PadRight(QStringLiteral("Path"), 15) +
         PadLeft(QStringLiteral("Mode"), 8) + PadLeft(QStringLiteral("Position"), 9) +
         PadLeft(QStringLiteral("Size"), 9) + PadLeft(QStringLiteral("Packed"), 9) +
         PadLeft(QStringLiteral("Ratio"), 6);
}

QString TArchiveFAT::DisplayHeader2() {
  return QString(70, QLatin1Char('-'));
}
