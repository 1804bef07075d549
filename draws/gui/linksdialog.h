#pragma once

#include "draws/drawlinksform.h"

#include <QDialog>

class QLineEdit;
class QMenu;
class QTreeWidget;

// "Links": the draws, the links of the chosen draw, and what can be done with a link.
class TfrmLinks : public QDialog {
  Q_OBJECT
 public:
  TfrmLinks(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);

  void ShowDraw(const TDraw* draw);

  TDrawLinksForm& Form() { return FForm; }
  QTreeWidget* DrawList() const { return FDraws; }
  QTreeWidget* LinkList() const { return FLinks; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillDraws();
  void FillLinks();
  // Runs a command of the form under the command guard, then shows its result.
  template <class Command>
  void Run(Command command);

  IUserInterface& FUI;
  TDrawLinksForm FForm;
  QTreeWidget* FDraws;
  QTreeWidget* FLinks;
  QMenu* FMenu;
};

// "Link Properties": the name of a link.
class TfrmLinkProperties : public QDialog {
  Q_OBJECT
 public:
  TfrmLinkProperties(TLink* link, IUserInterface& ui, QWidget* parent = nullptr);
  void SetLink(TLink* link);

  QLineEdit* NameEdit() const { return FName; }
  // Apply: true when the name was taken.
  bool ApplyName();

 private:
  TLinkPropertiesForm FForm;
  QLineEdit* FName;
};
