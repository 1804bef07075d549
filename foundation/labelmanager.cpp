#include "foundation/labelmanager.h"

#include "foundation/labeldata.h"
#include "foundation/programcontext.h"

#include <QDir>
#include <QFile>

namespace {
bool SameTextAscii(const QString& a, const QString& b) {
  if (a.size() != b.size())
    return false;
  auto fold = [](QChar c) -> char16_t {
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? u - (u'a' - u'A') : u;
  };
  for (qsizetype i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i]))
      return false;
  return true;
}
}  // namespace

TLabelManager::TLabelManager() = default;

TLabelManager::~TLabelManager() {
  Clear();
}

void TLabelManager::Load() {
  QString folder = FDirectory.isEmpty() ? Program().ProgramFolder : FDirectory;
  if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
    folder += u'/';
  Clear();
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  const QStringList files =
      dir.entryList({QStringLiteral("*.zkl")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
  for (const QString& file : files) {
    auto label = std::make_unique<TLabelData>();
    label->FileName = folder + file;
    try {
      label->LoadFromFile(label->FileName);
    } catch (const std::exception&) {
      continue;
    }
    FLabels.push_back(std::move(label));
  }
}

TLabelData* TLabelManager::GetLabels(int index) const {
  if (index < 0 || index >= Count())
    return nullptr;
  return FLabels[index].get();
}

int TLabelManager::GetLabelIndexByName(const QString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameTextAscii(FLabels[i]->Name, name))
      return i;
  return -1;
}

TLabelData* TLabelManager::GetLabelByName(const QString& name) const {
  return GetLabels(GetLabelIndexByName(name));
}

int TLabelManager::New() {
  FLabels.push_back(std::make_unique<TLabelData>());
  return Count() - 1;
}

void TLabelManager::Save() {
  for (const auto& label : FLabels)
    label->Save();
}

void TLabelManager::Delete(int index) {
  TLabelData* label = GetLabels(index);
  if (!label)
    return;
  if (!label->FileName.isEmpty()) {
    QFile::setPermissions(label->FileName, QFile::permissions(label->FileName) | QFileDevice::WriteOwner |
                                               QFileDevice::WriteUser);
    QFile::remove(label->FileName);
  }
  FLabels.erase(FLabels.begin() + index);
}

void TLabelManager::Clear() {
  FLabels.clear();
}

TLabelManager& LabelManager() {
  static TLabelManager manager;
  return manager;
}
