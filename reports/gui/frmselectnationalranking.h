#pragma once

#include "reports/federation/selectnationalrankingform.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "Selection on national ranking": the widgets of TSelectNationalRankingForm for one event.
class TfrmSelectNationalRanking : public QDialog {
 public:
  TfrmSelectNationalRanking(TQORListServices services, QWidget* parent = nullptr);

  TSelectNationalRankingForm& Form() { return FForm; }
  void SetEvent(TEvent* event);

 private:
  void Refresh();
  void Guarded(const std::function<void()>& handler);

  IUserInterface& FUI;
  TSelectNationalRankingForm FForm;
  QListWidget* lvChip = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QLabel* lblPositions = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnQA = nullptr;
  bool FRefreshing = false;
};
