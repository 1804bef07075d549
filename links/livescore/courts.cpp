#include "links/livescore/courts.h"

#include "foundation/exceptions.h"
#include "foundation/folderlisting.h"
#include "links/livescore/court.h"

#include <QFileInfo>
#include <QStringList>

namespace livescore {

TCourts::TCourts() = default;

TCourts::~TCourts() = default;

void TCourts::Lock(bool withCourts) const {
  FLock.lock();
  if (withCourts)
    for (const auto& court : FItems)
      court->Lock();
}

void TCourts::Unlock(bool withCourts) const {
  if (withCourts)
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
      (*it)->Unlock();
  FLock.unlock();
}

TCourt* TCourts::Add() {
  FItems.push_back(std::make_unique<TCourt>());
  return FItems.back().get();
}

TCourt* TCourts::Items(int index) const {
  if (index < 0 || index >= Count())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return FItems[size_t(index)].get();
}

void TCourts::SetItems(int index, const TCourt& value) {
  Items(index)->Assign(value);
}

void TCourts::Delete(int index) {
  Items(index);
  FItems.erase(FItems.begin() + index);
}

void TCourts::Clear() {
  FItems.clear();
}

TCourt* TCourts::FindCourt(int32_t id) const {
  for (const auto& court : FItems)
    if (court->ID == id)
      return court.get();
  return nullptr;
}

TCourt* TCourts::FindCourt(const QString& code) const {
  for (const auto& court : FItems)
    if (court->Code == code)
      return court.get();
  return nullptr;
}

TCourt* TCourts::FindMatch(int32_t matchID) const {
  for (const auto& court : FItems)
    if (court->MatchID == matchID)
      return court.get();
  return nullptr;
}

void TCourts::LoadFromPath(const QString& folder) {
  std::lock_guard lock(FLock);
  Clear();
  QStringList files;
  ListFilesRecursive(folder, false, files);
  for (const QString& file : files)
    if (QFileInfo(file).suffix().compare(QLatin1StringView("xml"), Qt::CaseInsensitive) == 0)
      Add()->LoadFromXMLFile(file);
}

}  // namespace livescore
