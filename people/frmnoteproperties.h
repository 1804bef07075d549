#pragma once

#include "people/noteform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;
class TKorvelListview;
class TTournament;

// "Note Properties": the widgets of TNoteForm; "..." opens the player picker.
class TfrmNoteProperties : public QDialog {
 public:
  TfrmNoteProperties(const TTournament& tournament, IUserInterface& ui, const IClock& clock,
                     QWidget* parent = nullptr);
  ~TfrmNoteProperties() override;

  void SetNote(TNote* note);
  TNoteForm& Form() { return FForm; }

 private:
  TNoteForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};

// The player search's pickers ("Select Draw", "Select Order Of Play", "Select Entrylist"): the
// widgets of TFindPlayerForm. The first row is selected on opening.
class TfrmFindPlayerPlaces : public QDialog {
 public:
  explicit TfrmFindPlayerPlaces(TPlayerPlaceKind kind, QWidget* parent = nullptr);
  ~TfrmFindPlayerPlaces() override;

  TFindPlayerForm& Form() { return FForm; }
  const TFindPlayerForm& Form() const { return FForm; }
  // Shows the rows the search put into the form and selects the first.
  void ShowRows();
  TKorvelListview* List() const { return FList; }
  void Choose();

 private:
  TFindPlayerForm FForm;
  TKorvelListview* FList = nullptr;
};

class TfrmFindPlayerInDraw : public TfrmFindPlayerPlaces {
 public:
  explicit TfrmFindPlayerInDraw(QWidget* parent = nullptr) : TfrmFindPlayerPlaces(TPlayerPlaceKind::Draw, parent) {}
  TMatch* Match() const;
};

class TfrmFindPlayerInOOP : public TfrmFindPlayerPlaces {
 public:
  explicit TfrmFindPlayerInOOP(QWidget* parent = nullptr)
      : TfrmFindPlayerPlaces(TPlayerPlaceKind::OrderOfPlay, parent) {}
  TOrderOfPlayItem* OOPItem() const;
};

class TfrmFindPlayerInEntryLists : public TfrmFindPlayerPlaces {
 public:
  explicit TfrmFindPlayerInEntryLists(QWidget* parent = nullptr)
      : TfrmFindPlayerPlaces(TPlayerPlaceKind::EntryList, parent) {}
  TStageEntry* StageEntry() const;
};
