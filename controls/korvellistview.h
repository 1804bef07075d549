#pragma once

#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class TImageList;
class TKorvelListview;
class TKorvelListModel;

// One row of a list view: its caption (the first column), the texts of the other columns
// and what the form attaches to it.
struct TListItem {
  QString Caption;
  QStringList SubItems;
  bool Checked = false;
  void* Data = nullptr;  // not owned
  int32_t ImageIndex = -1;
  int32_t StateIndex = -1;
};

struct TListColumn {
  QString Caption;  // a carriage return starts a new line in a multi-line header
  int32_t Width = 50;
  Qt::Alignment Alignment = Qt::AlignLeft;
};

// How a row or a cell is about to be painted; a custom-draw handler may change it.
struct TListDrawState {
  QColor Brush = Qt::white;
  QColor FontColor = Qt::black;
  bool Bold = false;
};

// The list's header: section captions painted by the list when it paints its header
// itself, else by the style with the sort arrow beside them.
class TKorvelListviewHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit TKorvelListviewHeader(TKorvelListview* list);
  bool Themed() const { return FThemed; }
  void SetThemed(bool value);
  // A mouse button is down on the header: a width that changes now is the user's.
  bool Pressed() const { return FPressed; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

 private:
  TKorvelListview* FList;
  bool FThemed = true;
  bool FPressed = false;
};

// The report-style list of the main window's pages and many dialogs. A click on a column
// header toggles the sort (column and direction); a normal list sorts its items by the
// form's OnCompare or by caption, a virtual (owner-data) list asks the form through OnSort.
// The sort column is marked by an arrow and a light background; the header may be painted
// by the list itself in its own font and height with multi-line captions; check-box changes
// arrive as OnCheckItem; BeginUpdate and EndUpdate nest.
class TKorvelListview : public QTreeView {
  Q_OBJECT
 public:
  using TNotifyEvent = std::function<void(TKorvelListview* Sender)>;
  // Negative, zero or positive like a comparison of Item1 with Item2.
  using TCompareEvent =
      std::function<int(TKorvelListview* Sender, const TListItem& Item1, const TListItem& Item2)>;
  using TCheckItemEvent = std::function<void(TKorvelListview* Sender, int32_t Item, bool Checked)>;
  using TColumnClickEvent = std::function<void(TKorvelListview* Sender, int32_t Column)>;
  using TItemChangeEvent = std::function<void(TKorvelListview* Sender, int32_t Item)>;
  using TDataEvent = std::function<void(TKorvelListview* Sender, int32_t Index, TListItem& Item)>;
  using TDrawHeaderItemEvent = std::function<void(TKorvelListview* Sender, QPainter& Canvas, QRect& Rect,
                                                  int32_t Column, QStyle::State State)>;
  using TCustomDrawEvent =
      std::function<void(TKorvelListview* Sender, int32_t Item, int32_t Column, TListDrawState& State)>;
  using TDrawItemEvent = std::function<void(TKorvelListview* Sender, QPainter& Canvas, int32_t Item,
                                            const QRect& Rect, bool Selected)>;

  explicit TKorvelListview(QWidget* parent = nullptr);
  ~TKorvelListview() override;

  // ---- columns and items ---------------------------------------------------------------------
  std::vector<TListColumn>& Columns() { return FColumns; }
  void SetColumns(const std::vector<TListColumn>& columns);
  int32_t ItemCount() const;
  TListItem& Item(int32_t index);  // an owner-data list fills it through OnData
  int32_t AddItem(const TListItem& item);
  void ClearItems();
  // Owner data: the list holds only a count and asks OnData for each row.
  bool OwnerData() const { return FOwnerData; }
  void SetOwnerData(bool value);
  void SetItemCount(int32_t count);
  bool Checkboxes = false;
  TImageList* SmallImages = nullptr;
  bool OwnerDraw = false;  // rows painted by OnDrawItem
  // Selected rows, first to last; -1 when none.
  int32_t Selected() const;
  void SetSelected(int32_t index);
  void SetChecked(int32_t index, bool checked);

  // ---- sorting ---------------------------------------------------------------------------------
  int32_t SortColumn = 0;
  bool SortAscending = true;
  void ColumnClick(int32_t column);
  void AlphaSort();
  void ShowSortArrow();
  const QImage& UpBmp() const { return FUpBmp; }
  const QImage& DownBmp() const { return FDownBmp; }
  // The arrow pictures for a font whose "Wy" is textHeight pixels high: a square of even
  // side drawn in a raised three-dimensional look; empty when the font is too small.
  static QImage SortBitmap(int textHeight, bool up);

  // ---- header ----------------------------------------------------------------------------------
  QFont HeaderFont() const { return FHeaderFont; }
  void SetHeaderFont(const QFont& font);
  bool HeaderOwnerDraw() const { return FHeaderOwnerDraw; }
  void SetHeaderOwnerDraw(bool value);
  int32_t HeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(int32_t value);
  bool HeaderMultiLine = false;
  // The font the header sizes itself to: its character cell is the header font height.
  QFont HeaderHeightFont() const { return FHeaderHeightFont; }
  TKorvelListviewHeader* Header() const { return FHeader; }
  void ReorganizeHeader();
  bool HeaderReorganizeNeeded = true;
  bool ForceHeaderReOrganize = false;
  // Paints one header item by OnDrawHeaderItem, or else the default way.
  void DrawHeaderItem(QPainter& painter, const QRect& rect, int32_t column, QStyle::State state);
  void DefaultDrawHeaderItem(QPainter& painter, QRect rect, int32_t column, QStyle::State state);

  // ---- updates -----------------------------------------------------------------------------------
  void BeginUpdate();
  void EndUpdate();
  int32_t UpdateCount() const { return FUpdateCount; }

  // ---- hooks ---------------------------------------------------------------------------------------
  TNotifyEvent OnSort;
  TCompareEvent OnCompare;
  TCheckItemEvent OnCheckItem;
  TColumnClickEvent OnColumnClick;
  TItemChangeEvent OnChange;
  TItemChangeEvent OnSelectItem;
  TDataEvent OnData;
  TDrawHeaderItemEvent OnDrawHeaderItem;
  TCustomDrawEvent OnCustomDrawItem;
  TCustomDrawEvent OnCustomDrawSubItem;
  TDrawItemEvent OnDrawItem;
  TItemChangeEvent OnDblClick;

  // For the model and the delegate.
  TListDrawState CellDrawState(int32_t row, int32_t column);
  void ItemCheckChanged(int32_t row, bool oldChecked);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

 private:
  void CreateSortBitmaps();
  void SetHeaderFontHeight(int32_t height);
  void HeaderNotification(bool reorganize);

  TKorvelListModel* FModel = nullptr;
  TKorvelListviewHeader* FHeader = nullptr;
  std::vector<TListColumn> FColumns;
  std::vector<TListItem> FItems;
  TListItem FDataItem;  // the row OnData fills
  bool FOwnerData = false;
  int32_t FOwnerCount = 0;
  QImage FUpBmp;
  QImage FDownBmp;
  QFont FHeaderFont;
  QFont FHeaderHeightFont;
  bool FHeaderOwnerDraw = false;
  int32_t FHeaderHeight = 13;
  int32_t FUpdateCount = 0;
  bool FWMNotifyBusy = false;
};
