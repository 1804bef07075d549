#pragma once

#include "controls/frmwizardbase.h"
#include "draws/makedrawqualifiersform.h"

class QLabel;
class TImageList;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Draw Wizard Qualifiers": the event, the candidates on two tabs with their ticks, the
// lottery, and saving.
class TfrmMakeDrawQualifiers : public TfrmWizardBase {
  Q_OBJECT
 public:
  // `images`: the window's small pictures for the events' statuses and the candidates (none:
  // no pictures).
  TfrmMakeDrawQualifiers(TTournament& tournament, IRandomSource& random, IUserInterface& ui,
                         const TImageList* images = nullptr, QWidget* parent = nullptr);

  void SetDraw(TDraw* draw);
  TMakeDrawQualifiersForm& Form() { return FForm; }

  QTreeWidget *lvEvent, *lvQualifiers, *lvLuckyLosers, *lvLottery;
  QLabel *lblMatches, *lblEntryInformation;
  QTabWidget* PageControl2;
  QPushButton *btnRemake, *btnAllQualifiers, *btnNoQualifiers, *btnAllLuckyLosers, *btnNoLuckyLosers;

 protected:
  void ShowPage() override;
  void FormBack() override;
  bool FormNext() override;
  bool FocusBoxAfterNext() const override { return false; }

 private:
  QWidget* CandidatePage(QTreeWidget*& list, QPushButton*& all, QPushButton*& none, const char* name);
  void FillEvents();
  void FillCandidates(QTreeWidget* list, const TMakeDrawQualifiersForm::TCandidateList& candidates);
  void FillAllCandidates();
  TMakeDrawQualifiersForm::TCandidateList& ListOf(const QTreeWidget* list);

  IUserInterface& FUI;
  TMakeDrawQualifiersForm FForm;
  const TImageList* FImages;
  bool FFilling = false;
};
