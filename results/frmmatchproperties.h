#pragma once

#include "results/matchpropertiesform.h"

#include <QDialog>
#include <array>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class TFormBinder;
class TImageList;
class TScoreEditBox;

// The match dialog ("Match Information"): the widgets of TMatchPropertiesForm. The form
// decides; this window only binds. F4 to F7 choose the winner, Enter presses OK (a new line
// in the note), Escape cancels.
class TfrmMatchProperties : public QDialog {
 public:
  TfrmMatchProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                      TMatchDialogServices services = {}, bool autoCompleteScore = true,
                      QWidget* parent = nullptr);
  ~TfrmMatchProperties() override;

  // Loads the match (before showing the dialog).
  void SetMatch(TMatch* match);
  TMatchPropertiesForm& Form() { return FForm; }
  // Shows the form's fields again after the caller changed them (before showing the dialog).
  void RefreshControls();
  // The flags beside the names; the main window's list, not owned.
  void SetFlagImages(TImageList* flags);

  // Widgets the tests drive.
  TScoreEditBox* ScoreEditBox1 = nullptr;
  QTabWidget* Pages = nullptr;
  QComboBox* cbScoreStatus = nullptr;
  QComboBox* cbCourt = nullptr;
  QComboBox* cbUmpire = nullptr;
  QComboBox* cbServiceJudge = nullptr;
  QComboBox* cbScoringFormat = nullptr;
  QRadioButton* rgUnknown = nullptr;
  QRadioButton* rgTeam1 = nullptr;
  QRadioButton* rgTeam2 = nullptr;
  QRadioButton* rgDraw = nullptr;
  QSpinBox* edtDuur = nullptr;
  QSpinBox* edtShuttles = nullptr;
  QPlainTextEdit* MatchMemo = nullptr;
  QPushButton* Button1 = nullptr;  // Apply
  QPushButton* Button2 = nullptr;  // Cancel
  QPushButton* Button3 = nullptr;  // OK
  QPushButton* Button4 = nullptr;  // Scoresheet

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildScorePage();
  QWidget* BuildCheckInPage();
  QWidget* BuildWarnedPage();
  QWidget* BuildPaymentsPage();
  QWidget* BuildNotePage();
  QWidget* BuildCodeViolationPage();
  QWidget* BuildMessagesPage();
  QWidget* BuildResultOverridePage();
  void RefreshLists();
  void FunctionKey(int key);
  void OkClicked();

  TMatchPropertiesForm FForm;
  std::unique_ptr<TImageList> FPictures;
  std::unique_ptr<TFormBinder> FBinder;
  QTreeWidget* FViolations = nullptr;
  QTreeWidget* FMessages = nullptr;
  std::unique_ptr<class TViewMessageList> FMessageList;
  std::array<QLabel*, 4> FWarnPictures{};
  std::array<QLabel*, 4> FWarnTexts{};
  std::array<QLabel*, 4> FDues{};
};
