#pragma once

#include "scheduling/judoprintforms.h"

#include <QDialog>

class IReportRunner;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class TSettings;
class TTournament;

// "Select Events": the weigh list of checked blocks, categories or events.
class TfrmPrintWeighList : public QDialog {
  Q_OBJECT
 public:
  TfrmPrintWeighList(TTournament& tournament, IReportRunner& runner, QWidget* parent = nullptr);
  void OkClick();
  QTabWidget* Pages() const { return FPages; }
  QTreeWidget *lvBlock = nullptr, *lvCategory = nullptr, *lvEvent = nullptr;
  QCheckBox* chkMergeList = nullptr;

 private:
  TTournament& FTournament;
  IReportRunner& FRunner;
  QTabWidget* FPages = nullptr;
};

// "Print Weigh Cards": cards of blocks, clubs or players.
class TfrmPrintWeighCards : public QDialog {
  Q_OBJECT
 public:
  TfrmPrintWeighCards(TTournament& tournament, TSettings* settings, IReportRunner& runner,
                      QWidget* parent = nullptr);
  void OkClick();
  TWeighCardsForm& Form() { return FForm; }
  QTabWidget* Pages() const { return FPages; }
  QTreeWidget *lvBlock = nullptr, *lvClub = nullptr, *lvPlayer = nullptr;
  QLineEdit *edtSearchClub = nullptr, *edtSearchPlayer = nullptr;
  QCheckBox* chkStacked = nullptr;
  QComboBox* cbSortOrder = nullptr;

 private:
  void ListClubs();
  void ListPlayers();

  TTournament& FTournament;
  TSettings* FSettings;
  IReportRunner& FRunner;
  TWeighCardsForm FForm;
  QTabWidget* FPages = nullptr;
  bool FFilling = false;
};

// "Coach List": clubs with their coach cards on a day, the list and the cards.
class TfrmPrintCoachList : public QDialog {
  Q_OBJECT
 public:
  TfrmPrintCoachList(TTournament& tournament, TSettings* settings, IReportRunner& runner,
                     QWidget* parent = nullptr);
  void ReportClick();
  void CardsClick();
  QTreeWidget* lvClub = nullptr;
  QComboBox* cbDay = nullptr;
  QSpinBox *udMaxCoaches = nullptr, *udPlayersPercoach = nullptr;

 private:
  void StoreNumbers();
  void ListClubs();
  const TTournamentDay* Day() const;

  TTournament& FTournament;
  TSettings* FSettings;
  IReportRunner& FRunner;
  bool FFilling = false;
};

// "Print Mat Planning": the checked blocks' events with their mats.
class TfrmPrintScheduleJudo : public QDialog {
  Q_OBJECT
 public:
  TfrmPrintScheduleJudo(TTournament& tournament, IReportRunner& runner, QWidget* parent = nullptr);
  void OkClick();
  QTreeWidget* lvBlocks = nullptr;

 private:
  TTournament& FTournament;
  IReportRunner& FRunner;
  std::vector<TEventScheduleBlock*> FBlocks;
};
