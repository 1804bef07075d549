#pragma once

#include "controls/frmwizardbase.h"

#include <initializer_list>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QTreeWidget;
class TImportResultsForm;
class TStringEntry;

// The first page of both copy wizards: their texts, the read-only file box with Browse and
// two ticked choices.
struct TCopyFilePage {
  QWidget* Page = nullptr;
  QLineEdit* FileBox = nullptr;
  QPushButton* Browse = nullptr;
  QCheckBox* First = nullptr;
  QCheckBox* Second = nullptr;
};
TCopyFilePage MakeCopyFilePage(QWidget* owner, std::initializer_list<TStringEntry> texts,
                               const QString& first, const QString& firstName, const QString& second,
                               const QString& secondName);

// "Import Results": the copy's file, the two choices, then the list of what was left alone.
class TfrmImportResults final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmImportResults(TImportResultsForm& form, QWidget* owner);

  QLineEdit* Edit1 = nullptr;
  QCheckBox* chkImportResults = nullptr;
  QCheckBox* chkImportPayments = nullptr;
  QLabel* lblNumResults = nullptr;
  QTreeWidget* lvDraw = nullptr;

 private:
  void ShowPage() override;
  void FormBack() override {}
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }

  TImportResultsForm& FForm;
};
