#pragma once

#include "app/dialogs/dialogfactory.h"

#include <QPointer>
#include <functional>

class IUserInterface;
class QDialog;
class QWidget;
class TMainSession;

// The dialogs the program has: the About box, the options, the match dialog, the file wizards and
// the press results. Every other dialog is absent until its subsystem is built.
class TProgramDialogs final : public TAbsentDialogs {
 public:
  void SetOwner(QWidget* owner) { FOwner = owner; }
  // The dialogs' questions and messages go here.
  void SetUserInterface(IUserInterface* ui) { FUI = ui; }
  // The backup and restore wizards work on the session's tournament file.
  void SetSession(TMainSession* session) { FSession = session; }
  // The open tournament's web site setting, for the options' help link.
  std::function<QString()> OrganizationWebsite;
  bool Has(TDialog dialog) const override;
  void ShowAbout() override;
  bool ShowOptions(int32_t page) override;
  bool ShowMatchProperties(TMatch* match, bool autoCompleteScore) override;
  void ShowBackupWizard() override;
  void ShowRestoreWizard(const QString& backupFile) override;
  void ShowPressResults() override;
  // Runs a modal dialog and gives its result; empty: exec(). Tests drive the dialog here.
  std::function<int(QDialog&)> RunDialog;

 private:
  QPointer<QWidget> FOwner;
  IUserInterface* FUI = nullptr;
  TMainSession* FSession = nullptr;
};
