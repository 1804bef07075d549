#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTextBrowser;
class QTreeWidget;
class QRadioButton;
class TEersteTijdenMailForm;
class TMailAllMatchesForm;
class TMailPlayersForm;
class TMessageWizardForm;
class TPlayerNotWarnedForm;

// "Select variable": the mail variables; OK or a double click takes the selected one.
class TfrmSelectMailVariable final : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSelectMailVariable(QWidget* parent = nullptr);
  QString Variable;
  QListWidget* List() const { return FList; }

 private:
  void Take();
  QListWidget* FList;
};

// "Mail Players": binds the composer's form.
class TfrmMailPlayers final : public QDialog {
  Q_OBJECT
 public:
  TfrmMailPlayers(TMailPlayersForm& form, QWidget* parent = nullptr);
  // The body as typed; the dialog's preview and caption follow it.
  QPlainTextEdit* MemoBody() const { return FBody; }
  void RefreshAll();

 protected:
  void done(int result) override;

 private:
  void FillPlayers();
  void FillTemplates();
  void UpdatePreview();
  void ChooseVariable();

  TMailPlayersForm& F;
  QLineEdit* FSubject;
  QComboBox* FTemplate;
  QPlainTextEdit* FBody;
  QLineEdit* FSearch;
  QTreeWidget* FPlayers;
  QTextBrowser* FPreview;
  QComboBox* FDays;
  QComboBox* FSelection;
  QCheckBox* FShowCourt;
  QCheckBox* FSkip;
  QTreeWidget* FTemplates;
  bool FFilling = false;
};

// "Send Messages": binds the wizard's form.
class TfrmMessageWizard final : public QDialog {
  Q_OBJECT
 public:
  TfrmMessageWizard(TMessageWizardForm& form, QWidget* parent = nullptr);
  void Refresh();
  QPushButton* NextButton() const { return FNext; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TMessageWizardForm& F;
  QLabel* FTitle;
  QLabel* FSubtitle;
  QStackedWidget* FPages;
  QLabel* FEmailCount;
  QRadioButton* FNoConfirmation;
  QRadioButton* FWebConfirmation;
  QCheckBox* FWarn;
  QSpinBox* FMaxEmails;
  QRadioButton* FOrganizer;
  QRadioButton* FProgramOptions;
  QLabel* FSMSCount;
  QCheckBox* FWarnSMS;
  QProgressBar* FEmailBar;
  QProgressBar* FSMSBar;
  QLabel* FSummary;
  QPushButton* FNext;
  QPushButton* FBack;
  QPushButton* FCancel;
};

// "E-mail All Matches" and "First Match E-mail": subject, header, footer and the options.
class TfrmMailAllMatches final : public QDialog {
  Q_OBJECT
 public:
  TfrmMailAllMatches(TMailAllMatchesForm& form, QWidget* parent = nullptr);

 private:
  TMailAllMatchesForm& F;
};

class TfrmEersteTijdenMail final : public QDialog {
  Q_OBJECT
 public:
  TfrmEersteTijdenMail(TEersteTijdenMailForm& form, QWidget* parent = nullptr);

 private:
  TEersteTijdenMailForm& F;
};

// "Not Warned": the list of players not yet told, with its commands.
class TfrmPlayerNotWarned final : public QDialog {
  Q_OBJECT
 public:
  TfrmPlayerNotWarned(TPlayerNotWarnedForm& form, QWidget* parent = nullptr);
  void FillRows();
  QTreeWidget* List() const { return FList; }
  // The picture of a row's state.
  static QIcon RowIcon(int32_t icon);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<int32_t> SelectedRows() const;
  // The focused row when it is selected, else the first selected; -1 for none.
  int32_t SelectedRow() const;
  void UpdateIcons();
  void MatchProperties();
  void ShowMatch();

  TPlayerNotWarnedForm& F;
  QLineEdit* FSearch;
  QCheckBox* FShowSent;
  QTreeWidget* FList;
};
