#pragma once

#include <QDialog>
#include <memory>

class IUserInterface;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TFormBinder;
class TSelectStructureForm;
class TStartTournamentForm;
class TTournamentDayPropertiesForm;
class TTournamentDefinitionsForm;

// "Tournament Definitions": the federation's definitions of the tournament; Delete and Close.
// Add, Edit and Reset stay hidden and do nothing (Ctrl+Alt+Shift+F5 shows Reset).
class TfrmTournamentDefinitions final : public QDialog {
  Q_OBJECT
 public:
  TfrmTournamentDefinitions(TTournamentDefinitionsForm& form, QWidget* parent = nullptr);
  QTreeWidget* List() const { return FList; }
  void ShowDefinitions();

 private:
  TTournamentDefinitionsForm& F;
  QTreeWidget* FList;
};

// "Start Tournament": official federation tournament or club tournament.
class TfrmStartTournament final : public QDialog {
  Q_OBJECT
 public:
  TfrmStartTournament(TStartTournamentForm& form, QWidget* parent = nullptr);

 private:
  TStartTournamentForm& F;
};

// "Day Properties" of a tournament day: Apply, OK (apply and close) and Cancel.
class TfrmTournamentDayProperties final : public QDialog {
  Q_OBJECT
 public:
  TfrmTournamentDayProperties(TTournamentDayPropertiesForm& form, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmTournamentDayProperties() override;

 private:
  std::unique_ptr<TFormBinder> FBinder;
};

// "Select Organization": the platform's organizations as a read-only tree, fully expanded.
// OK does nothing; Cancel closes.
class TfrmSelectStructure final : public QDialog {
  Q_OBJECT
 public:
  TfrmSelectStructure(TSelectStructureForm& form, QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return FTree; }

 private:
  QTreeWidget* FTree;
};
