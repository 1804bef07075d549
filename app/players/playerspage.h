#pragma once

#include "app/players/playerlistcolumns.h"
#include "app/players/playerlistview.h"
#include "people/playerpropertiesform.h"

#include <QPoint>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPainter;
class TKorvelListview;
class TTournament;

// The players page: a virtual list over the tournament's players list, sorted by the
// clicked column's Tag, painted cell by cell from the model, with the search box above it.
// What a click or key starts goes to the window through the hooks below.
class TPlayersPage : public QWidget, public IPlayerListView, public IPlayerStepper {
 public:
  explicit TPlayersPage(QWidget* parent = nullptr);

  // None while no tournament is open.
  void SetTournament(TTournament* tournament);
  // Builds the columns for the running edition, the organization and the tournament.
  void InitPlayerColumns();
  // Sorts by the sort column's Tag, fills the list and selects the remembered player again.
  void LoadPlayers();
  void Clear();
  TPlayer* SelectedPlayer() const;
  bool SelectPlayerRow(const TPlayer* player);
  TKorvelListview* List() const { return FList; }
  QLineEdit* Search() const { return FSearch; }
  // Where a double click lands: the flags for a validation cell, else the properties.
  void DoubleClick(int32_t row, int32_t column);

  // The window's commands and pages.
  std::function<void(const QString&)> Execute;
  std::function<void(TPlayer*)> PlayerProperties;  // from a double click: no reload after Cancel
  std::function<void(TPlayer*)> ShowPlayerFlags;
  std::function<void(TPlayer*)> PlayerMouseDown;  // the popup menu's states for the player
  std::function<void(const QPoint&)> Popup;       // a right click, at this screen point
  std::function<std::vector<std::pair<QString, TMatch*>>(TPlayer*)> DrawViews;
  std::function<void(TMatch*)> MatchInDraw;
  std::function<void(TEntry*, TStageEntry*)> EntryInList;
  std::function<void()> CountChanged;

  // ---- IPlayerListView
  std::vector<TPlayer*> SelectedPlayers() const override;
  void SetPlayerCount(int32_t count) override;
  void SelectFocusedRow() override;
  void FocusSearch() override;
  std::vector<std::pair<QString, TMatch*>> PlayerDrawViews(TPlayer* player) const override;
  void ShowMatchInDraw(TMatch* match) override;
  void ShowPlayerInEntryList(TEntry* entry, TStageEntry* stageEntry) override;
  // ---- IPlayerStepper
  TPlayer* StepPlayer(int32_t delta) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawRow(QPainter& painter, int32_t row, const QRect& rect, bool selected);
  void SearchChanged();
  bool SearchKey(int key);
  bool ListKey(int key, Qt::KeyboardModifiers modifiers);
  int32_t ColumnTag(int32_t column) const;
  int32_t ShownColumnWidth(const TPlayerListColumn& column) const;
  TPlayer* PlayerAt(int32_t row) const;
  void ShowRow(int32_t row);

  TTournament* FTournament = nullptr;
  TKorvelListview* FList = nullptr;
  QLineEdit* FSearch = nullptr;
  std::vector<TPlayerListColumn> FColumns;
  bool FUseValidation = false;
  QPoint FLastClick;
};
