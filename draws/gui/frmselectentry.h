#pragma once

#include "draws/selectentryform.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TImageList;

// "Select Entry": the stage's entries, all entries of the event and the links on three pages,
// a search box over the current page and the federation editions' place-holder buttons.
class TfrmSelectEntry : public QDialog {
  Q_OBJECT
 public:
  TfrmSelectEntry(TTournament& tournament, IUserInterface& ui, const TImageList* images = nullptr,
                  QWidget* parent = nullptr);

  TSelectEntryForm& Form() { return FForm; }
  void SetMatch(TMatch* match);
  void SetStageEntries(const TItemList<TStageEntry>& list);
  void SetAllEntries(const TItemList<TStageEntry>& list);
  void SetLinks(const TItemList<TLink>* list);

  QTabWidget* pgEntries;
  QTreeWidget *lvEntries, *lvAllEntries, *lvLinks;
  QLineEdit* edtSearch;
  QPushButton *btnOK, *btnCancel, *btnBye, *btnQ, *btnQLL, *btnLL, *btnA;

  void accept() override;

 private:
  void FillEntries(QTreeWidget* list, const std::vector<TStageEntry*>& rows,
                   const std::vector<TSelectEntryForm::TColumn>& columns);
  void Search(const QString& text);
  TSelectEntryForm::TPage CurrentPage() const;
  QTreeWidget* CurrentList() const;

  TSelectEntryForm FForm;
  const TImageList* FImages;
  QWidget *FMainPage, *FAllPage, *FLinksPage;
};
