#pragma once

#include "setup/setupdialogs.h"

#include <QPointer>
#include <functional>

class IUserInterface;
class QDialog;
class QWidget;
class TTournament;

// The set-up dialogs the program has: the scoring format, the start-time generator and the
// Select Days dialog. The others are absent until their subsystem is built; their buttons stay
// disabled.
class TProgramSetupDialogs final : public TAbsentSetupDialogs {
 public:
  TProgramSetupDialogs(TTournament& tournament, IUserInterface& ui, QWidget* owner,
                       std::function<int(QDialog&)> run);

  bool Has(TSetupDialog dialog) const override;
  bool EditScoringFormat(TScoringFormat* format) override;
  std::optional<TStartTimesResult> StartTimes(const TStartTimesRequest& request) override;
  std::optional<TCopyDaysResult> CopyDays(TTournamentDay* source) override;

 private:
  int Run(QDialog& dialog);

  TTournament& FTournament;
  IUserInterface& FUI;
  QPointer<QWidget> FOwner;
  std::function<int(QDialog&)> FRun;
};
