#pragma once

#include "app/orderofplay/oopmoves.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class TCellControlView;
class TImageList;
class TKorvelOrderOfPlay;
class TMainSession;
class TMatch;
class TOrderOfPlayViewSet;
struct TLocationFilterItem;
struct TOrderOfPlayCounts;

// The order-of-play page: a sheet per tournament day with its order of play's table, the
// match list of a draw's round to drag from, the chair umpires, the location filter and the
// info panel of the selected cell. The model work is TOOPMoves'; the page binds the widgets,
// the drags and the table's events to it.
class TOrderOfPlayPage final : public QWidget {
  Q_OBJECT
 public:
  TOrderOfPlayPage(TMainSession& session, TOrderOfPlayViewSet& views, QWidget* parent = nullptr);
  ~TOrderOfPlayPage() override;

  // The window's actions by name, for the right-mouse menu.
  std::function<QAction*(const QString&)> ActionByName;
  std::function<void()> UpdateStatusCount;

  TOOPMoves& Moves() { return FMoves; }
  QTabWidget* Sheets() const { return FSheets; }
  // The sheets anew, one per day in date order; the tables survive.
  void ShowOrdersOfPlay();
  // The table on the active sheet; none.
  TKorvelOrderOfPlay* GetActiveOrderOfPlayView() const;
  // The sheet showing the order of play; -1 for none.
  int32_t SheetOf(const TOrderOfPlay* orderOfPlay) const;
  void FillOOPDrawFilter();
  void FillLocationFilter(const std::vector<TLocationFilterItem>& items, int32_t selected);
  void UpdateOOPInfo();
  void ShowOOPMatchList(bool show);
  void ShowOOPInfoPanel(bool show);
  void ShowOOPMatchInfo(TOrderOfPlayItem* item);
  // The match list's texts and pictures again.
  void RepaintMatchList();
  // The matches of the match list, in its order.
  std::vector<TMatch*> ListedMatches() const;
  TMatch* SelectedListMatch() const;
  // Rebuilds every table and shows its conflicts (after a conversion).
  void RebuildView(TOrderOfPlay* orderOfPlay);
  TOrderOfPlayCounts Counts() const;
  // The cell dialog for the cell; its status and the TV follow.
  void DoOOPCellProperties(TOrderOfPlayItem* item);
  void SetOOPItemType(TKorvelOrderOfPlay* view, int32_t type);
  // Repaints the active table, the match list and the count line, and updates the TV.
  void AfterChange(bool tvUpdate);
  void Clear();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildWidgets();
  void FitPanels();
  void RemoveSheets();
  void ConnectView(TKorvelOrderOfPlay* view);
  void DrawChanged();
  void RoundChanged();
  void LocationChanged();
  void ViewMouseDown(TKorvelOrderOfPlay* view, Qt::MouseButton button);
  void ViewDragOver(QObject* source, TKorvelOrderOfPlay* view, int32_t x, int32_t y, bool& accept);
  void ViewDragDrop(QObject* source, TKorvelOrderOfPlay* view, int32_t x, int32_t y);
  void ShowPopup(TKorvelOrderOfPlay* view);
  TKorvelOrderOfPlay* ViewOfSheetWidget(const QObject* widget) const;
  void SendTVUpdate();

  TMainSession& FSession;
  TOrderOfPlayViewSet& FViews;
  TOOPMoves FMoves;
  std::unique_ptr<TImageList> FImages;
  QWidget* FMatchPanel = nullptr;
  QTreeWidget* FOfficials = nullptr;
  QComboBox* FDraw = nullptr;
  QComboBox* FRound = nullptr;
  QPushButton* FFill = nullptr;
  QLabel* FInfo = nullptr;
  QTreeWidget* FMatchList = nullptr;
  QComboBox* FLocation = nullptr;
  QCheckBox* FShowMatchList = nullptr;
  QCheckBox* FShowInfoPanel = nullptr;
  QTabWidget* FSheets = nullptr;
  QTextBrowser* FMatchInfo = nullptr;
  QSplitter* FSplitter = nullptr;
  bool FPanelsPlaced = false;
  std::vector<TMatch*> FDrawMatches;
  std::vector<TMatch*> FRoundMatches;
  std::vector<TMatch*> FListed;
  bool FDoubleClicked = false;
  // A cell drag waits for the mouse to move 5 pixels from here.
  QPoint FPressPoint;
  TCellControlView* FPressView = nullptr;
};
