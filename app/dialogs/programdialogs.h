#pragma once

#include "app/dialogs/dialogfactory.h"

#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class IReportRunner;
class IUserInterface;
class QDialog;
class QWidget;
class TDrawViewSet;
class TMainSession;

// The dialogs the program has: the About box, the options, the match dialog, the file wizards,
// the press results, the draw tools, the draw prints, the player matches and the prints of the
// Reports menu that are built. Every other dialog is absent until its subsystem is built.
class TProgramDialogs final : public TAbsentDialogs {
 public:
  // Shows one print of the Reports menu with what its command collected.
  using TPrint = std::function<void(const TPrintRequest& request)>;

  TProgramDialogs();
  ~TProgramDialogs() override;

  void SetOwner(QWidget* owner) { FOwner = owner; }
  // The dialogs' questions and messages go here.
  void SetUserInterface(IUserInterface* ui) { FUI = ui; }
  // The backup and restore wizards work on the session's tournament file.
  void SetSession(TMainSession* session) { FSession = session; }
  // The draw views the draw prints show; the draw dialogs need the session as well.
  void SetDrawViews(TDrawViewSet* views) { FDrawViews = views; }
  // The open tournament's web site setting, for the options' help link.
  std::function<QString()> OrganizationWebsite;
  bool Has(TDialog dialog) const override;
  void ShowAbout() override;
  bool ShowOptions(int32_t page) override;
  bool ShowMatchProperties(TMatch* match, bool autoCompleteScore, const TLivePrefill* prefill) override;
  void ShowDrawClear() override;
  void ShowLinks(TDraw* draw) override;
  void ShowEntryExclude() override;
  void ShowPrintDraws(TKorvelDraw* onlyView) override;
  void ShowPrintDrawsQOR(TKorvelDraw* onlyView) override;
  void ShowBackupWizard() override;
  void ShowRestoreWizard(const QString& backupFile) override;
  void ShowPressResults() override;
  void ShowPlayerMatches(TPlayer* player) override;
  void ShowPrint(TDialog print, const TPrintRequest& request) override;
  // The print table: a print is present once its entry is set. Report issues add theirs.
  void SetPrint(TDialog print, TPrint show);
  // The player pickers, once they are built: "Select Players" (the chosen players, none for
  // Cancel) and "Select Player". Empty: absent, and the commands that need them are disabled.
  std::function<std::optional<std::vector<TPlayer*>>()> SelectPlayers;
  std::function<TPlayer*()> SelectPlayer;
  std::optional<std::vector<TPlayer*>> ShowSelectPlayers() override;
  TPlayer* ShowSelectPlayer() override;
  // How reports run; the preview window and the current printer unless set.
  void SetReportRunner(IReportRunner* runner) { FRunner = runner; }
  IReportRunner& ReportRunner();
  // Runs a modal dialog and gives its result; empty: exec(). Tests drive the dialog here.
  std::function<int(QDialog&)> RunDialog;

 private:
  int Run(QDialog& dialog);

  QPointer<QWidget> FOwner;
  IUserInterface* FUI = nullptr;
  TMainSession* FSession = nullptr;
  TDrawViewSet* FDrawViews = nullptr;
  IReportRunner* FRunner = nullptr;
  std::unique_ptr<IReportRunner> FProgramRunner;
  std::map<TDialog, TPrint> FPrints;

  void InstallPrints();
};
