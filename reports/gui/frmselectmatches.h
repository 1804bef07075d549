#pragma once

#include "reports/forms/selectmatchesform.h"

#include <QDialog>
#include <memory>

class QListWidget;
class TFormBinder;

// "Select Matches": the widgets of TSelectMatchesForm on three pages (days with the window,
// locations, events). OK closes only with matches chosen; Cancel empties the list.
class TfrmSelectMatches : public QDialog {
 public:
  TfrmSelectMatches(const TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmSelectMatches() override;

  TSelectMatchesForm& Form() { return FForm; }

 private:
  QListWidget* TickList(const char* name, std::vector<TTickRow>& rows);
  QWidget* ListPage(QListWidget* list, std::vector<TTickRow>& rows, const char* all, const char* none);

  TSelectMatchesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
