#pragma once

#include "people/frmimportwizard.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class TImportEntriesForm;

// "Import Entries": the entries import's widgets; every decision is the form's.
class TfrmImportEntries final : public TfrmImportWizard {
  Q_OBJECT
 public:
  TfrmImportEntries(TImportEntriesForm& form, QWidget* owner);

  QListWidget* lvEvents = nullptr;
  QCheckBox* cbLinkPartners = nullptr;
  QComboBox* cbEntryType = nullptr;

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  // The ticks and choices of the event page into the form.
  void ReadEventPage();

  TImportEntriesForm& FForm;
};
