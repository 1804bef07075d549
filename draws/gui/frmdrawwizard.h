#pragma once

#include "controls/frmwizardbase.h"
#include "draws/drawwizardform.h"

#include <array>

class IUserInterface;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TDM;
class TEvent;
class TTournament;

// The draw wizard's window: nine pages bound to TDrawWizardForm. Every control writes its
// change into the form at once; each page shown copies the form back into the controls.
class TfrmDrawWizard final : public TfrmWizardBase {
  Q_OBJECT
 public:
  TfrmDrawWizard(TTournament& tournament, IUserInterface& ui, TDM* dm, QWidget* parent = nullptr);

  void SetEvent(TEvent* event);
  TDrawWizardForm& Form() { return FForm; }
  // Help shows the topic of the page in front; without a viewer the button stays disabled.
  void SetShowHelp(std::function<void(int32_t)> showHelp) {
    FShowHelp = std::move(showHelp);
    ShowPage();
  }

  // The structure picture with its captions drawn into the two boxes.
  static QImage StructurePicture(const QString& member, const QStringList& captions);

  QListWidget* lbStructures;
  QLabel *imgStructure, *lblDescription;
  QSpinBox* spnGroups;
  QComboBox* cbGroupSize;
  QLineEdit* edtGroupName;
  QRadioButton *rbLetters, *rbNumbers;
  QLabel *lblSample, *lblGroupInfo;
  QComboBox* cbGroupStage;
  QComboBox* cbQualifyingSize;
  QLineEdit* edtQualifyingName;
  QComboBox* cbQualifyingStage;
  QRadioButton *rbOnePerGroup, *rbTwoPerGroup;
  QCheckBox *cbBestNr2, *cbBestNr3, *cbExtraPlayoff, *cbSetupLinks;
  QLineEdit* edtMainName;
  QComboBox *cbMainSize, *cbPlayOff, *cbRounds, *cbMainStage;
  QCheckBox* cbAddDraws;
  QLabel* lblRounds;
  QSpinBox* spnPosition;
  std::array<QRadioButton*, 6> rbConsolation{};
  std::array<QLabel*, 6> lblConsolation{};
  QLabel *lblLastFeedIn, *lblConsPlayOff;
  QComboBox *cbLastFeedIn, *cbConsPlayOff;
  QComboBox* cbFooter;
  QListWidget* lvColumns;
  QTreeWidget* lvDraws;
  QProgressBar* pbProgress;

 protected:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }

 private:
  void BuildPages();
  void Connect();
  void ShowStructure();

  IUserInterface& FUI;
  TDrawWizardForm FForm;
  std::function<void(int32_t)> FShowHelp;
  QLabel* lblStatus = nullptr;
};
