#pragma once

#include "app/systeminfo/systeminfotree.h"

#include <QDialog>

class ISystemAnalyzer;
class IUserInterface;
class QTreeWidget;
class QTreeWidgetItem;

// "System Info": the database engine and secure connections, each marked sufficient or not,
// with links to the maker's FAQ pages.
class TFormSystemInfo : public QDialog {
 public:
  TFormSystemInfo(IUserInterface& ui, QWidget* parent = nullptr);

  // Fills the tree from the analyzer; true when both facts are sufficient.
  bool AnalyzeSystem(const ISystemAnalyzer& analyzer);
  QTreeWidget* Tree() const { return tvMain; }
  // What a double click on the item does: opens its FAQ page.
  void tvMainDblClick(QTreeWidgetItem* item);

 private:
  IUserInterface& FUI;
  QTreeWidget* tvMain = nullptr;
};

// The help menu's command: the window over this computer's facts, shown modally.
void ShowSystemInfo(QWidget* owner, IUserInterface& ui);
