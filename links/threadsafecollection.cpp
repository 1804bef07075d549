#include "links/threadsafecollection.h"

#include "foundation/fileutils.h"
#include "foundation/streamerror.h"
#include "foundation/streamio.h"
#include "foundation/xmlerrors.h"
#include "links/linkerror.h"

#include <QFile>
#include <QSaveFile>

namespace {
template <class TWrite>
void WriteFile(const QString& name, TWrite write) {
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly))
    throw EFCreateError(LoadStr(str::files::CannotCreate).arg(name, file.errorString()));
  write(file);
  if (!file.commit())
    throw EStreamError(LoadStr(str::files::CannotWrite).arg(name, file.errorString()));
}

template <class TRead>
void ReadFile(const QString& name, TRead read) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
    throw EFOpenError(LoadStr(str::files::CannotOpen).arg(name, file.errorString()));
  read(file);
}
}  // namespace

void TStreamableCollectionItem::SaveToStream(QIODevice&) const {
  throw Exception(LoadStr(str::links::AbstractItem));
}

void TStreamableCollectionItem::LoadFromStream(QIODevice&) {
  throw Exception(LoadStr(str::links::AbstractItem));
}

void TStreamableCollectionItem::Assign(const TStreamableCollectionItem&) {
  throw Exception(LoadStr(str::links::AbstractItem));
}

void TStreamableCollectionItem::SaveToFile(const QString& name) const {
  WriteFile(name, [this](QIODevice& file) { SaveToStream(file); });
}

void TStreamableCollectionItem::LoadFromFile(const QString& name) {
  ReadFile(name, [this](QIODevice& file) { LoadFromStream(file); });
}

TThreadSafeCollection::TThreadSafeCollection(TItemFactory factory) : FFactory(std::move(factory)) {}

TThreadSafeCollection::~TThreadSafeCollection() = default;

void TThreadSafeCollection::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw ERangeError(LoadStr(str::xml::ListIndexOutOfBounds).arg(index));
}

TStreamableCollectionItem* TThreadSafeCollection::Add() {
  std::unique_ptr<TStreamableCollectionItem> item = FFactory();
  item->FCollection = this;
  FItems.push_back(std::move(item));
  return FItems.back().get();
}

TStreamableCollectionItem* TThreadSafeCollection::GetItem(int index) const {
  CheckIndex(index);
  return FItems[size_t(index)].get();
}

void TThreadSafeCollection::SetItem(int index, const TStreamableCollectionItem& value) {
  GetItem(index)->Assign(value);
}

void TThreadSafeCollection::Delete(int index) {
  CheckIndex(index);
  FItems.erase(FItems.begin() + index);
}

void TThreadSafeCollection::Clear() {
  FItems.clear();
}

std::unique_ptr<TStreamableCollectionItem> TThreadSafeCollection::Extract(int index) {
  CheckIndex(index);
  std::unique_ptr<TStreamableCollectionItem> item = std::move(FItems[size_t(index)]);
  FItems.erase(FItems.begin() + index);
  item->FCollection = nullptr;
  return item;
}

void TThreadSafeCollection::SaveToStream(QIODevice& stream) const {
  if (!StreamWriteInt32(stream, int32_t(FItems.size())))
    throw EStreamError(LoadStr(str::links::StreamTooShort));
  for (const auto& item : FItems)
    item->SaveToStream(stream);
}

void TThreadSafeCollection::LoadFromStream(QIODevice& stream) {
  int32_t count = 0;
  if (!StreamReadInt32(stream, count))
    throw EStreamError(LoadStr(str::links::StreamTooShort));
  // Each item takes at least one byte, so a count beyond the bytes left is damage, caught
  // before a single item is made.
  if (count < 0 || (!stream.isSequential() && count > StreamBytesLeft(stream)))
    throw EStreamError(LoadStr(str::links::BadItemCount).arg(count));
  const size_t before = FItems.size();
  try {
    for (int32_t i = 0; i < count; ++i)
      Add()->LoadFromStream(stream);
  } catch (...) {
    FItems.resize(before);
    throw;
  }
}

void TThreadSafeCollection::SaveToFile(const QString& name) const {
  WriteFile(name, [this](QIODevice& file) { SaveToStream(file); });
}

void TThreadSafeCollection::LoadFromFile(const QString& name) {
  ReadFile(name, [this](QIODevice& file) { LoadFromStream(file); });
}
