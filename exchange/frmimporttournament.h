#pragma once

#include "controls/frmwizardbase.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class TImportTournamentForm;

// "Import Tournament Properties": the source file and nine parts, a ticked list for each of
// five of them, then the log of the import.
class TfrmImportTournament final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmImportTournament(TImportTournamentForm& form, QWidget* owner);

  QLineEdit* edtFile = nullptr;
  std::array<QCheckBox*, 9> Boxes{};
  std::array<QTreeWidget*, 5> Lists{};
  QListWidget* lvLog = nullptr;

 private:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }
  void ReadChoices();
  void FillList(int32_t list);

  TImportTournamentForm& FForm;
};
