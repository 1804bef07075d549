#pragma once

#include "people/ratingsectionsform.h"

#include <QDialog>
#include <memory>

class QTreeWidget;
class TFormBinder;

// "Rating Secties": the widgets of TRatingSectionsForm.
class TfrmRating : public QDialog {
 public:
  TfrmRating(TTournament& tournament, IUserInterface& ui, int32_t minEntries, QWidget* parent = nullptr);
  ~TfrmRating() override;

  TRatingSectionsForm& Form() { return FForm; }
  QTreeWidget* List() const { return FList; }
  // The selected rows' numbers in list order.
  std::vector<int32_t> SelectedRows() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TRatingSectionsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  QTreeWidget* FList = nullptr;
};
