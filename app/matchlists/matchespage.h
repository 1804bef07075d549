#pragma once

#include "app/matchlists/matchlistdelegate.h"
#include "app/matchlists/matchlistrules.h"

#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTabBar;
class QTableView;
class QTimer;
class TMatch;
class TMatchListModel;
class TTournament;

// The matches page: the three lists (scheduled, not scheduled, finished) over the
// tournament's filtered lists, the tabs with their counts, the search bar, the row menu with
// check-in and highlight, the keys and the double-click that opens the result entry.
class TMatchesPage final : public QWidget {
  Q_OBJECT
 public:
  TMatchesPage(TTournament& tournament, QWidget* parent = nullptr);

  // The window's actions by name, for the menu and the keys.
  std::function<QAction*(const QString&)> ActionByName;
  // A player item of the menu: the player's properties.
  std::function<void(TPlayer*)> PlayerProperties;
  // The tab changed: its caption, for the page caption.
  std::function<void(const QString&)> TabChanged;
  // After the location filter changed (the court strip follows it).
  std::function<void(class TLocation*)> LocationChanged;

  TMatchListLook& Look() { return FLook; }
  // The status column shows a result the court controller holds for a match this says yes to.
  void SetLiveResultHeld(std::function<bool(const TMatch&)> held);
  void SetSearchBarVisible(bool visible, bool focus);
  // Takes the counts of the lists anew and repaints them; `kind` -1 for all three.
  void Refresh(int32_t kind = -1);
  void RepaintScheduled();
  void Clear();
  // Selects the match in the first list that holds it and shows that tab; false when none.
  bool ShowMatch(const TMatch* match);
  void FindInMatchList(int32_t direction);
  int32_t ActiveKind() const;
  TMatch* SelectedMatch() const;
  QTableView* View(int32_t kind) const { return FViews[size_t(kind)]; }
  TMatchListModel* Model(int32_t kind) const { return FModels[size_t(kind)]; }
  // Opens the result entry of the selected row, then finds the match again in the list.
  void OpenSelected();
  std::vector<int32_t> ColumnWidths(int32_t kind) const;
  void SetColumnWidths(int32_t kind, const std::vector<int32_t>& widths);
  void SetSport(int32_t sport);
  // The court strip goes on top, the search bar just below it.
  // A widget beside the location box (the court filter).
  void AddToLocationBar(QWidget* widget);
  void AddCourtStrip(QWidget* strip);
  // The location box's items ("All" first) and the one shown; choosing one filters the lists.
  void FillLocationFilter(const std::vector<struct TLocationFilterItem>& items, int32_t index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenu(QTableView* view, const QPoint& position);
  QComboBox* FLocation = nullptr;
  class QHBoxLayout* FLocationBar = nullptr;
  void Select(int32_t kind, int row);
  void TriggerAction(const char* name);

  TTournament& FTournament;
  TMatchListLook FLook;
  QTabBar* FTabs = nullptr;
  QWidget* FSearchBar = nullptr;
  QLineEdit* FSearch = nullptr;
  QStackedWidget* FStack = nullptr;
  std::array<TMatchListModel*, 3> FModels{};
  std::array<QTableView*, 3> FViews{};
  TMatchListDelegate* FDelegate = nullptr;
  QTimer* FTimer = nullptr;
};
