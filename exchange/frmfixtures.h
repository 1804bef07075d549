#pragma once

#include <QDialog>

class IUserInterface;
class QTreeWidget;
class TFixturesForm;
class TTournament;

// "Fixtures": the round-robin draws with their templates beside the tournament's templates;
// the buttons attach, clear, execute and mark the default, the toolbar deletes, imports and
// exports templates. Every decision is the form's.
class TfrmFixtures final : public QDialog {
  Q_OBJECT
 public:
  TfrmFixtures(TTournament& tournament, TFixturesForm& form, IUserInterface& ui, QWidget* owner);

  QTreeWidget* lvDraw = nullptr;
  QTreeWidget* lvFixtureTemplates = nullptr;

 private:
  void ShowDraws();
  void ShowFixtureTemplates();
  void ImportTemplates();
  void ExportTemplates();

  TTournament& FTournament;
  TFixturesForm& FForm;
  IUserInterface& FUI;
};
