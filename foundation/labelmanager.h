#pragma once

#include <QString>
#include <memory>
#include <vector>

class TLabelData;

// The label-sheet definitions of the label folder: loads every ".zkl" file there, and
// creates, saves, deletes and finds definitions by name or index. Owns its definitions.
class TLabelManager {
 public:
  TLabelManager();
  ~TLabelManager();
  TLabelManager(const TLabelManager&) = delete;
  TLabelManager& operator=(const TLabelManager&) = delete;

  // The label folder; empty means the program's folder.
  const QString& Directory() const { return FDirectory; }
  void SetDirectory(const QString& directory) { FDirectory = directory; }

  // Replaces the list by every readable definition of the folder; unreadable files are
  // skipped, a missing folder gives an empty list.
  void Load();
  int Count() const { return static_cast<int>(FLabels.size()); }
  TLabelData* GetLabels(int index) const;              // null outside 0 .. Count-1
  int GetLabelIndexByName(const QString& name) const;  // A-Z ignoring case; -1 when none
  TLabelData* GetLabelByName(const QString& name) const;
  int New();               // appends an empty definition without name or file
  void Save();             // every definition that has a file
  void Delete(int index);  // removes the definition and its file (also a read-only one)
  void Clear();

 private:
  std::vector<std::unique_ptr<TLabelData>> FLabels;
  QString FDirectory;
};

// The program's one label manager.
TLabelManager& LabelManager();
