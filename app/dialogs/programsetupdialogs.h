#pragma once

#include "setup/setupdialogs.h"

#include <QPointer>
#include <functional>

class IUserInterface;
class QDialog;
class QWidget;
class TDM;
class TTournament;

// The set-up dialogs the program has: the scoring format, the start-time generator, Select
// Days, the location, court, Create Courts and Select Court dialogs and the official dialogs
// with the master list's Insert Official. The others are absent until their subsystem is
// built; their buttons stay disabled.
class TProgramSetupDialogs final : public TAbsentSetupDialogs {
 public:
  TProgramSetupDialogs(TTournament& tournament, TDM& dm, IUserInterface& ui, QWidget* owner,
                       std::function<int(QDialog&)> run);

  bool Has(TSetupDialog dialog) const override;
  bool EditScoringFormat(TScoringFormat* format) override;
  std::optional<TStartTimesResult> StartTimes(const TStartTimesRequest& request) override;
  std::optional<TCopyDaysResult> CopyDays(TTournamentDay* source) override;
  bool EditLocation(TLocation* location, const TDayTimesWorkingCopy* timeGrid) override;
  bool EditCourt(TCourt* court, TCourtWalk* walk) override;
  bool CreateCourts(TLocation* location) override;
  TCourt* SelectCourt() override;
  bool EditOfficial(TOfficial* official) override;
  bool EditOfficialQOR(TOfficial* official) override;
  TInsertOfficialResult InsertOfficial() override;
  bool EditEvent(TEvent* event, const std::vector<TEvent*>& siblings) override;
  bool EditStage(TStage* stage) override;
  bool EditEventPrizeMoney(TEventPrizeMoney* row) override;
  TEvent* SelectEvent(TEvent* sourceEvent) override;
  bool EditEntryFormItem(TEntryFormItem* item) override;
  bool EditDrawFormat(TDrawFormat* format) override;
  bool EditDrawFormatItem(TDrawFormatItem* item) override;
  void GroupSizes(int32_t& maxGroupSize, int32_t& groupMethod) override;
  bool EditLeague(TLeague* league) override;
  bool EditJudoEvent(TEvent* event, const std::vector<TEvent*>& rows) override;
  std::optional<TPickedEvents> PickEvents() override;
  bool PickJudoEvents() override;
  void PickEventsByCategory() override;
  void ImportOfficials() override;
  TImportedParts ImportTournament() override;

  // The master-list database Insert Official searches; empty: the program's own.
  QString MasterListFileName;

 private:
  int Run(QDialog& dialog);

  TTournament& FTournament;
  TDM& FDM;
  IUserInterface& FUI;
  QPointer<QWidget> FOwner;
  std::function<int(QDialog&)> FRun;
};
