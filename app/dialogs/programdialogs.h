#pragma once

#include "app/dialogs/dialogfactory.h"

#include <QPointer>
#include <functional>

class IUserInterface;
class QDialog;
class QWidget;
class TDrawViewSet;
class TLiveLinks;
class TMainSession;

// The dialogs the program has: the About box, the options, the match dialog, the file wizards,
// the press results, the draw tools and the draw prints. Every other dialog is absent until its
// subsystem is built.
class TProgramDialogs final : public TAbsentDialogs {
 public:
  void SetOwner(QWidget* owner) { FOwner = owner; }
  // The dialogs' questions and messages go here.
  void SetUserInterface(IUserInterface* ui) { FUI = ui; }
  // The backup and restore wizards work on the session's tournament file.
  void SetSession(TMainSession* session) { FSession = session; }
  // The draw views the draw prints show; the draw dialogs need the session as well.
  void SetDrawViews(TDrawViewSet* views) { FDrawViews = views; }
  // The live links' dialogs work on these.
  void SetLinks(TLiveLinks* links) { FLinks = links; }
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
  void ShowTVInterface() override;
  void ShowFinishedMatches() override;
  void ShowNetwork() override;
  void ShowLiveDraw() override;
  // Runs a modal dialog and gives its result; empty: exec(). Tests drive the dialog here.
  std::function<int(QDialog&)> RunDialog;

 private:
  int Run(QDialog& dialog);

  QPointer<QWidget> FOwner;
  IUserInterface* FUI = nullptr;
  TMainSession* FSession = nullptr;
  TDrawViewSet* FDrawViews = nullptr;
  TLiveLinks* FLinks = nullptr;
};
