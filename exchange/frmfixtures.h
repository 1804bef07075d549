#pragma once

#include <QDialog>

#include <functional>

class IUserInterface;
class QTreeWidget;
class TFixtureTemplate;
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
  // Runs the template dialog and the import wizard modally; tests answer them.
  std::function<int(QDialog&)> RunDialog = [](QDialog& dialog) { return dialog.exec(); };

 private:
  void ShowDraws();
  void ShowFixtureTemplates();
  void ImportTemplates();
  void AddTemplate();
  // True when the template dialog ended with OK.
  bool EditTemplate(TFixtureTemplate* fixtureTemplate);
  void SelectTemplate(const TFixtureTemplate* fixtureTemplate);
  void ExportTemplates();

  TTournament& FTournament;
  TFixturesForm& FForm;
  IUserInterface& FUI;
};
