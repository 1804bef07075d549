#pragma once

#include "scheduling/gui/generatescheduleform.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class TFormBinder;

// "Generate Daily Schedule": the match order and either the time or the order-of-play
// settings; OK runs and closes with OK whatever the outcome.
class TfrmGenerateTournamentSchedule : public QDialog {
  Q_OBJECT
 public:
  TfrmGenerateTournamentSchedule(TTournament& tournament, TSettings& settings, IUserInterface& ui,
                                 IRandomSource& random, QWidget* parent = nullptr);
  ~TfrmGenerateTournamentSchedule() override;
  TGenerateTournamentScheduleForm& Form() { return FForm; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TGenerateTournamentScheduleForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// "Tournament Schedule Properties": the match filter of one schedule row.
class TfrmTournamentScheduleProperties : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTournamentScheduleProperties(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmTournamentScheduleProperties() override;
  TTournamentSchedulePropertiesForm& Form() { return FForm; }
  void SetTournamentSchedule(TTournamentSchedule* row);

 private:
  TTournamentSchedulePropertiesForm FForm;
  TTextField FHeading;
  std::unique_ptr<TFormBinder> FBinder;
};
