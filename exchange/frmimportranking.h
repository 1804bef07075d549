#pragma once

#include "people/frmimportwizard.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QProgressBar;
class QRadioButton;
class TImportRankingForm;

// "Import Ranking": the workbook ranking import's widgets; every decision is the form's.
class TfrmImportRanking final : public TfrmImportWizard {
  Q_OBJECT
 public:
  TfrmImportRanking(TImportRankingForm& form, QWidget* owner);

  QComboBox* cbRankingType = nullptr;
  QRadioButton* rbReset = nullptr;
  QRadioButton* rbResetCategories = nullptr;
  QRadioButton* rbDownload = nullptr;
  QComboBox* cbRanking = nullptr;
  QComboBox* cbPublication = nullptr;
  QCheckBox* chkReset = nullptr;
  QCheckBox* chkSaveFiles = nullptr;  // shown by Ctrl+Alt+Shift+F5
  QListWidget* lvCategories = nullptr;
  QProgressBar* pbTotal = nullptr;

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  void ReadChoices();
  void ShowDownloadChoices();
  void ShowDownloadProgress();

  TImportRankingForm& FForm;
};
