#pragma once

#include "people/frmimportwizard.h"

class QComboBox;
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

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  void ReadChoices();

  TImportRankingForm& FForm;
};
