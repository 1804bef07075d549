#include "foundation/labeldata.h"

#include "foundation/fileutils.h"
#include "foundation/win1252.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {
constexpr int32_t MaxTextBytes = 255;
const QByteArray FormatMark = QByteArrayLiteral("ZK1.0");

bool ReadInt32(QIODevice& stream, int32_t& value) {
  char bytes[4];
  if (stream.read(bytes, 4) != 4)
    return false;
  value = qFromLittleEndian<int32_t>(bytes);
  return true;
}

void WriteInt32(QIODevice& stream, int32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  if (stream.write(bytes, 4) != 4)
    throw ELabelFileError(LoadStr(str::labels::WriteError));
}

QByteArray ReadShortText(QIODevice& stream) {
  int32_t length = 0;
  if (!ReadInt32(stream, length))
    throw ELabelFileError(LoadStr(str::labels::ReadError));
  if (length <= 0)
    return {};
  // A damaged length must not make us allocate what the file cannot hold.
  if (!stream.isSequential() && length > stream.size() - stream.pos())
    throw ELabelFileError(LoadStr(str::labels::ReadError));
  const QByteArray text = stream.read(length);
  if (text.size() != length)
    throw ELabelFileError(LoadStr(str::labels::ReadError));
  return text;
}

void WriteShortText(QIODevice& stream, const QByteArray& text) {
  const QByteArray cut = text.left(MaxTextBytes);
  WriteInt32(stream, static_cast<int32_t>(cut.size()));
  if (stream.write(cut) != cut.size())
    throw ELabelFileError(LoadStr(str::labels::WriteError));
}
}  // namespace

void TLabelData::ReadFromStream(QIODevice& stream) {
  ReadShortText(stream);  // any mark is accepted
  Name = FromWin1252(ReadShortText(stream));
  int32_t* numbers[] = {&NrHorzLabels,
                        &NrVertLabels,
                        &LabelWithMM,
                        &LabelHeightMM,
                        &MarginLeftMM,
                        &MarginTopMM,
                        &MarginRightMM,
                        &MarginBottomMM,
                        &SpaceBetweenLabelsHorzMM,
                        &SpaceBetweenLabelsVertMM};
  for (int32_t* number : numbers)
    if (!ReadInt32(stream, *number))
      break;
}

void TLabelData::WriteToStream(QIODevice& stream) const {
  WriteShortText(stream, FormatMark);
  WriteShortText(stream, ToWin1252(Name));
  for (int32_t number : {NrHorzLabels, NrVertLabels, LabelWithMM, LabelHeightMM, MarginLeftMM, MarginTopMM,
                         MarginRightMM, MarginBottomMM, SpaceBetweenLabelsHorzMM, SpaceBetweenLabelsVertMM})
    WriteInt32(stream, number);
}

void TLabelData::LoadFromFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw ELabelFileError(LoadStr(str::files::CannotOpen).arg(fileName, file.errorString()));
  ReadFromStream(file);
}

void TLabelData::SaveToFile(const QString& fileName) const {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly))
    throw ELabelFileError(LoadStr(str::files::CannotCreate).arg(fileName, file.errorString()));
  WriteToStream(file);
  if (!file.commit())
    throw ELabelFileError(LoadStr(str::files::CannotWrite).arg(fileName, file.errorString()));
}

void TLabelData::Save() const {
  if (!FileName.isEmpty())
    SaveToFile(FileName);
}
