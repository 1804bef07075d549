#pragma once

#include "setup/judoeventform.h"
#include "setup/leaguepropertiesform.h"

#include <QDialog>
#include <memory>

class QTabWidget;
class TFormBinder;
class TImageList;
class TKorvelListview;

// "Division Properties": the widgets of TLeaguePropertiesForm, with the pages "General",
// "Grading" and "Weights".
class TfrmLeagueProperties : public QDialog {
 public:
  TfrmLeagueProperties(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs,
                       const TImageList* images = nullptr, QWidget* parent = nullptr);
  ~TfrmLeagueProperties() override;

  TLeaguePropertiesForm& Form() { return FForm; }
  void SetLeague(TLeague* league);

  QTabWidget* PageControl1 = nullptr;
  TKorvelListview* lvEvents = nullptr;

 private:
  QWidget* BuildGeneralPage();
  QWidget* BuildGradingPage();
  QWidget* BuildWeightsPage(const TImageList* images);
  void ShowRows();

  TLeaguePropertiesForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// The weight class dialog ("Event Properties"): the widgets of TJudoEventForm. Page Up and
// Page Down walk the division's list like Previous and Next.
class TfrmJudoEventProperties : public QDialog {
 public:
  TfrmJudoEventProperties(const TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmJudoEventProperties() override;

  TJudoEventForm& Form() { return FForm; }
  void SetWalk(std::vector<TEvent*> rows) { FForm.SetWalk(std::move(rows)); }
  void SetEvent(TEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(bool next);

  TJudoEventForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
