#include "foundation/xlsxpackage.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// minizip reads the package from memory through these callbacks.
voidpf ZCALLBACK MemOpen(voidpf opaque, const char*, int) {
  return opaque;
}
uLong ZCALLBACK MemRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* file = static_cast<TXlsxMemoryFile*>(stream);
  const qint64 available = std::max<qint64>(0, file->Bytes->size() - file->Position);
  const qint64 n = std::min<qint64>(available, qint64(size));
  if (n > 0)
    std::memcpy(buf, file->Bytes->constData() + file->Position, size_t(n));
  file->Position += n;
  return uLong(n);
}
uLong ZCALLBACK MemWrite(voidpf, voidpf, const void*, uLong) {
  return 0;
}
long ZCALLBACK MemTell(voidpf, voidpf stream) {
  return long(static_cast<TXlsxMemoryFile*>(stream)->Position);
}
long ZCALLBACK MemSeek(voidpf, voidpf stream, uLong offset, int origin) {
  auto* file = static_cast<TXlsxMemoryFile*>(stream);
  qint64 base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR)
    base = file->Position;
  else if (origin == ZLIB_FILEFUNC_SEEK_END)
    base = file->Bytes->size();
  const qint64 target = base + qint64(offset);
  if (target < 0 || target > file->Bytes->size())
    return -1;
  file->Position = target;
  return 0;
}
int ZCALLBACK MemClose(voidpf, voidpf) {
  return 0;
}
int ZCALLBACK MemError(voidpf, voidpf) {
  return 0;
}
}  // namespace

bool TTagScanner::Scan(const char* data, qint64 size) {
  const char* end = data + size;
  for (const char* p = data; p < end; ++p) {
    switch (FState) {
      case TState::Text:
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
          return true;
        FState = TState::Open;
        FAttributes = 0;
        break;
      case TState::Open:
        FState = *p == '!' || *p == '?' ? TState::Other : TState::Tag;
        break;
      case TState::Tag:
        if (*p == '"' || *p == '\'') {
          FQuote = *p;
          FState = TState::Quoted;
        } else if (*p == '=') {
          if (++FAttributes > FMaxAttributes)
            return false;
        } else if (*p == '>') {
          FState = TState::Text;
        }
        break;
      case TState::Quoted:
        if (*p == FQuote)
          FState = TState::Tag;
        break;
      case TState::Other:
        if (*p == '>')
          FState = TState::Text;
        break;
    }
  }
  return true;
}

TXlsxMember::TXlsxMember(void* zip, QString name, qint64& inflated, qint64 budget,
                         const TWorkbookLimits& limits)
    : FZip(zip),
      FName(std::move(name)),
      FInflated(inflated),
      FBudget(budget),
      FTags(limits.MaxAttributes),
      FMaxAttributes(limits.MaxAttributes) {
  open(QIODevice::ReadOnly);
}

TXlsxMember::~TXlsxMember() {
  unzCloseCurrentFile(FZip);
}

qint64 TXlsxMember::readData(char* data, qint64 maxSize) {
  if (!FFailure.isEmpty() || maxSize <= 0)
    return -1;
  const int n = unzReadCurrentFile(FZip, data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
  if (n < 0) {
    FFailure = LoadStr(str::workbook::Damaged).arg(FName);
    return -1;
  }
  FInflated += n;
  if (FInflated > FBudget) {
    FFailure = LoadStr(str::workbook::TooLarge).arg(FName);
    return -1;
  }
  if (!FTags.Scan(data, n)) {
    FFailure = LoadStr(str::workbook::TooManyAttributes).arg(FMaxAttributes).arg(FName);
    return -1;
  }
  return n == 0 ? -1 : n;
}

TXlsxPart::TXlsxPart(QIODevice* device, QString member, const TWorkbookLimits& limits)
    : FXml(device), FMember(std::move(member)), FMaxDepth(limits.MaxDepth) {
  FXml.setNamespaceProcessing(false);
}

QXmlStreamReader::TokenType TXlsxPart::Next() {
  const QXmlStreamReader::TokenType token = FXml.readNext();
  switch (token) {
    case QXmlStreamReader::DTD:
      throw Exception(LoadStr(str::workbook::DtdRefused).arg(FMember));
    case QXmlStreamReader::Invalid:
      throw Exception(
          LoadStr(str::workbook::Damaged).arg(FMember + QStringLiteral(": ") + FXml.errorString()));
    case QXmlStreamReader::StartElement:
      if (++FDepth > FMaxDepth)
        throw Exception(LoadStr(str::workbook::TooDeep).arg(FMaxDepth).arg(FMember));
      break;
    case QXmlStreamReader::EndElement:
      --FDepth;
      break;
    default:
      break;
  }
  return token;
}

void TXlsxPart::Skip() {
  const int32_t depth = FDepth;
  while (FDepth >= depth && !FXml.atEnd())
    Next();
}

QString TXlsxPart::Text() {
  const int32_t depth = FDepth;
  QString text;
  while (FDepth >= depth && !FXml.atEnd())
    if (Next() == QXmlStreamReader::Characters && FDepth == depth)
      text += FXml.text();
  return text;
}

TXlsxPackage::TXlsxPackage(const QByteArray& bytes, const TWorkbookLimits& limits)
    : FFile{&bytes}, FLimits(limits) {
  zlib_filefunc_def functions{};
  functions.zopen_file = MemOpen;
  functions.zread_file = MemRead;
  functions.zwrite_file = MemWrite;
  functions.ztell_file = MemTell;
  functions.zseek_file = MemSeek;
  functions.zclose_file = MemClose;
  functions.zerror_file = MemError;
  functions.opaque = &FFile;
  FZip = unzOpen2(nullptr, &functions);
  if (!FZip)
    throw Exception(LoadStr(str::workbook::NoWorkbook));
  const qint64 ratio = std::max<qint64>(1, limits.MaxRatio);
  const qint64 byRatio = bytes.size() > std::numeric_limits<qint64>::max() / ratio
                             ? std::numeric_limits<qint64>::max()
                             : bytes.size() * ratio;
  FBudget = std::min(limits.MaxInflatedBytes, std::max(limits.MinInflatedBytes, byRatio));
  IndexMembers();
}

TXlsxPackage::~TXlsxPackage() {
  unzClose(FZip);
}

// Every member's place by its name, read from the directory once: a part is then found
// without going through the directory again. Names compare without regard to ASCII case,
// and of two members with one name the first counts, as minizip's own look-up has it.
void TXlsxPackage::IndexMembers() {
  QByteArray name(0x10000, '\0');
  for (int result = unzGoToFirstFile(FZip); result == UNZ_OK; result = unzGoToNextFile(FZip)) {
    unz_file_info info{};
    unz_file_pos position{};
    if (unzGetCurrentFileInfo(FZip, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        unzGetFilePos(FZip, &position) != UNZ_OK)
      break;
    const QByteArray key = name.left(qsizetype(std::min<uLong>(info.size_filename, 0xFFFF))).toLower();
    if (!FMembers.contains(key))
      FMembers.insert(key, {position.pos_in_zip_directory, position.num_of_file});
  }
}

std::unique_ptr<TXlsxMember> TXlsxPackage::Open(const QString& name) {
  const auto found = FMembers.constFind(name.toUtf8().toLower());
  if (found == FMembers.constEnd())
    return nullptr;
  unz_file_pos position{found->Directory, found->Number};
  if (unzGoToFilePos(FZip, &position) != UNZ_OK || unzOpenCurrentFile(FZip) != UNZ_OK)
    throw Exception(LoadStr(str::workbook::Damaged).arg(name));
  return std::make_unique<TXlsxMember>(FZip, name, FInflated, FBudget, FLimits);
}
