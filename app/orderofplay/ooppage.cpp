#include "app/orderofplay/ooppage.h"

#include "app/courts/courtdesk.h"
#include "app/dialogs/dialogfactory.h"
#include "app/orderofplay/ooplists.h"
#include "app/roster/locationfilters.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "controls/cellcontrolview.h"
#include "controls/imagelist.h"
#include "controls/korvelorderofplay.h"
#include "controls/livescorecourts.h"
#include "controls/orderofplayviewset.h"
#include "foundation/clock.h"
#include "foundation/commandguard.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "scheduling/gui/oopitempropertiesform.h"
#include "storage/dm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The three pictures of a cell's lines: live score, video streaming, several locations.
QImage OOPCellPicture(const QColor& color, int32_t kind) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  if (kind == 0)
    painter.drawEllipse(QRectF(3, 3, 10, 10));
  else if (kind == 1)
    painter.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(13, 8), QPointF(4, 13)}));
  else
    painter.drawRect(QRectF(2, 5, 12, 6));
  return image;
}

const char* const kCellDragFormat = "application/x-korvel-oopcell";

// The table's round column and a court column at zoom 100, and the side panels' widths.
constexpr int kRoundColumn = 100;
constexpr int kCourtColumn = 200;
constexpr int kMatchPanelWidth = 300;
constexpr int kInfoPanelMin = 120;
constexpr int kInfoPanelMax = 260;

}  // namespace

TOrderOfPlayPage::TOrderOfPlayPage(TMainSession& session, TOrderOfPlayViewSet& views, QWidget* parent)
    : QWidget(parent),
      FSession(session),
      FViews(views),
      FMoves(session.Tournament(), session.UI()),
      FImages(std::make_unique<TImageList>()) {
  FImages->Add(OOPCellPicture(QColor(220, 30, 30), 0));
  FImages->Add(OOPCellPicture(QColor(30, 90, 220), 1));
  FImages->Add(OOPCellPicture(QColor(240, 150, 20), 2));
  BuildWidgets();
}

TOrderOfPlayPage::~TOrderOfPlayPage() {
  Clear();
}

void TOrderOfPlayPage::BuildWidgets() {
  FMatchPanel = new QWidget(this);
  FMatchPanel->setObjectName(QStringLiteral("pnlOOPMatchList"));
  FOfficials = new QTreeWidget(FMatchPanel);
  FOfficials->setObjectName(QStringLiteral("lvOOPOfficial"));
  FOfficials->setHeaderLabels({QStringLiteral("Official")});
  FOfficials->setRootIsDecorated(false);
  FOfficials->setDragEnabled(true);
  FOfficials->setDragDropMode(QAbstractItemView::DragOnly);
  FOfficials->setMaximumHeight(90);
  FDraw = new QComboBox(FMatchPanel);
  FDraw->setObjectName(QStringLiteral("cbOOPDraw"));
  FRound = new QComboBox(FMatchPanel);
  FRound->setObjectName(QStringLiteral("cbOOPRound"));
  FFill = new QPushButton(QStringLiteral("Auto Fill"), FMatchPanel);
  FFill->setObjectName(QStringLiteral("btnFillOOP"));
  FInfo = new QLabel(FMatchPanel);
  FInfo->setObjectName(QStringLiteral("lblInfo"));
  FMatchList = new QTreeWidget(FMatchPanel);
  FMatchList->setObjectName(QStringLiteral("lvOOPMatch"));
  FMatchList->setRootIsDecorated(false);
  FMatchList->setDragEnabled(true);
  FMatchList->setDragDropMode(QAbstractItemView::DragOnly);
  FMatchList->setHeaderLabels({QString(), QStringLiteral("Team 1"), QStringLiteral("Team 2"),
                               QStringLiteral("Order of play"), QStringLiteral("Date"), QStringLiteral("Score")});
  FMatchList->setColumnWidth(0, 20);
  // Room for a singles name in each team column and for a time in the order of play.
  FMatchList->setColumnWidth(1, 125);
  FMatchList->setColumnWidth(2, 125);
  FMatchList->setColumnWidth(3, 80);
  FMatchList->headerItem()->setTextAlignment(1, Qt::AlignRight);
  // The draw above the round above the button, and a count line that wraps, so that the
  // panel can stay narrow and leave the day's courts their room.
  for (QComboBox* box : {FDraw, FRound}) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
  }
  FInfo->setWordWrap(true);
  auto* filters = new QGridLayout;
  filters->addWidget(new QLabel(QStringLiteral("Draw:"), FMatchPanel), 0, 0);
  filters->addWidget(FDraw, 0, 1);
  filters->addWidget(new QLabel(QStringLiteral("Round:"), FMatchPanel), 1, 0);
  filters->addWidget(FRound, 1, 1);
  filters->addWidget(FFill, 2, 1, Qt::AlignLeft);
  filters->setColumnStretch(1, 1);
  auto* panelLayout = new QVBoxLayout(FMatchPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->addWidget(FOfficials);
  panelLayout->addLayout(filters);
  panelLayout->addWidget(FInfo);
  panelLayout->addWidget(FMatchList, 1);

  auto* filterPanel = new QWidget(this);
  filterPanel->setObjectName(QStringLiteral("pnlOOPFilter"));
  FLocation = new QComboBox(filterPanel);
  FLocation->setObjectName(QStringLiteral("cbOOPLocation"));
  FShowMatchList = new QCheckBox(QStringLiteral("Show Match List"), filterPanel);
  FShowMatchList->setObjectName(QStringLiteral("chkOOPMatchList"));
  FShowMatchList->setChecked(true);
  FShowInfoPanel = new QCheckBox(QStringLiteral("Show Info Panel"), filterPanel);
  FShowInfoPanel->setObjectName(QStringLiteral("chkOOPInfoPanel"));
  FShowInfoPanel->setChecked(true);
  auto* filterLayout = new QHBoxLayout(filterPanel);
  filterLayout->setContentsMargins(0, 0, 0, 0);
  filterLayout->addWidget(new QLabel(QStringLiteral("Location:"), filterPanel));
  filterLayout->addWidget(FLocation);
  filterLayout->addWidget(FShowMatchList);
  filterLayout->addWidget(FShowInfoPanel);
  filterLayout->addStretch(1);

  auto* oopPanel = new QWidget(this);
  oopPanel->setObjectName(QStringLiteral("pnlOOP"));
  FSheets = new QTabWidget(oopPanel);
  FSheets->setObjectName(QStringLiteral("pgOOP"));
  // A day's tab always shows its whole date; tabs that do not fit scroll.
  FSheets->setElideMode(Qt::ElideNone);
  FSheets->setUsesScrollButtons(true);
  FMatchInfo = new QTextBrowser(oopPanel);
  FMatchInfo->setObjectName(QStringLiteral("htmlOOPMatchInfo"));
  FMatchInfo->setMinimumWidth(kInfoPanelMin);
  FMatchInfo->setMaximumWidth(kInfoPanelMax);
  auto* oopLayout = new QHBoxLayout(oopPanel);
  oopLayout->setContentsMargins(0, 0, 0, 0);
  oopLayout->addWidget(FSheets, 1);
  oopLayout->addWidget(FMatchInfo);

  FSplitter = new QSplitter(Qt::Horizontal, this);
  FSplitter->addWidget(FMatchPanel);
  FSplitter->addWidget(oopPanel);
  FSplitter->setStretchFactor(0, 0);
  FSplitter->setStretchFactor(1, 1);
  FSplitter->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(filterPanel);
  layout->addWidget(FSplitter, 1);
  // Once the desk drags the divider, its choice stays.
  connect(FSplitter, &QSplitter::splitterMoved, this, [this] { FPanelsPlaced = true; });

  IUserInterface& ui = FSession.UI();
  connect(FDraw, &QComboBox::activated, this, [this, &ui] { RunGuarded(ui, [this] { DrawChanged(); }); });
  connect(FRound, &QComboBox::activated, this, [this, &ui] { RunGuarded(ui, [this] { RoundChanged(); }); });
  connect(FLocation, &QComboBox::activated, this, [this, &ui] { RunGuarded(ui, [this] { LocationChanged(); }); });
  connect(FShowMatchList, &QCheckBox::clicked, this, [this](bool checked) { ShowOOPMatchList(checked); });
  connect(FShowInfoPanel, &QCheckBox::clicked, this, [this](bool checked) { ShowOOPInfoPanel(checked); });
  connect(FFill, &QPushButton::clicked, this, [this] {
    if (QAction* action = ActionByName ? ActionByName(QStringLiteral("btnFillOOP")) : nullptr)
      action->trigger();
  });
  connect(FMatchList, &QTreeWidget::itemDoubleClicked, this, [this, &ui] {
    RunGuarded(ui, [this] {
      if (TMatch* match = SelectedListMatch())
        FSession.View().ShowMatchInOOP(match);
    });
  });
  connect(FSheets, &QTabWidget::currentChanged, this, [this] {
    if (UpdateStatusCount)
      UpdateStatusCount();
  });
}

// ---- sheets -----------------------------------------------------------------------------------

void TOrderOfPlayPage::RemoveSheets() {
  while (FSheets->count() > 0) {
    auto* sheet = static_cast<TCellControlView*>(FSheets->widget(0));
    FSheets->removeTab(0);
    // The table belongs to its order of play: only the sheet goes.
    sheet->SetControl(nullptr);
    delete sheet;
  }
  FPressView = nullptr;
}

void TOrderOfPlayPage::Clear() {
  RemoveSheets();
  FDraw->clear();
  FRound->clear();
  FMatchList->clear();
  FOfficials->clear();
  FDrawMatches.clear();
  FRoundMatches.clear();
  FListed.clear();
  FMatchInfo->clear();
}

void TOrderOfPlayPage::ShowOrdersOfPlay() {
  TTournament& tournament = FSession.Tournament();
  tournament.OrderOfPlays().Sort();
  if (!FSession.UseOrderOfPlay)
    return;
  FSheets->hide();
  RemoveSheets();
  FSheets->show();
  std::vector<TTournamentDay*> days(tournament.TournamentDays().begin(), tournament.TournamentDays().end());
  std::stable_sort(days.begin(), days.end(),
                   [](const TTournamentDay* a, const TTournamentDay* b) { return a->Date < b->Date; });
  const TDateTime today = Program().Clock->Today();
  for (TTournamentDay* day : days) {
    TOrderOfPlay* oop = tournament.OrderOfPlays().ItemByDay(day);
    if (!oop) {
      oop = tournament.OrderOfPlays().Add();
      oop->TournamentDay = day;
      for (TCourt* court : tournament.Courts())
        oop->Courts().Add(court);
      oop->Save();
      FSession.DM().LoadOrderOfPlay(oop);
    }
    TKorvelOrderOfPlay* view = FViews.LoadOrderOfPlay(oop);
    auto* sheet = new TCellControlView(FSheets);
    sheet->setObjectName(QStringLiteral("OOPView%1").arg(oop->ID()));
    sheet->SetControl(view);
    sheet->viewport()->installEventFilter(this);
    const int index = FSheets->addTab(sheet, FormatDayDate(day->Date));
    if (DateOf(day->Date) == today)
      FSheets->setCurrentIndex(index);
    ConnectView(view);
    view->InitOrderOfPlay();
    view->CheckConflicts();
    UpdateOOPInfo();
  }
}

void TOrderOfPlayPage::ConnectView(TKorvelOrderOfPlay* view) {
  view->SetImages(FImages.get());
  view->LivescoreImage = 0;
  view->VideoStreamingImage = 1;
  view->LocationsImage = 2;
  view->UserInterface = &FSession.UI();
  view->OnMouseDown = [this, view](TCustomKorvelTable*, Qt::MouseButton button, Qt::KeyboardModifiers, int32_t,
                                   int32_t) { ViewMouseDown(view, button); };
  view->OnDragOver = [this, view](TCustomKorvelTable*, QObject* source, int32_t x, int32_t y, bool& accept) {
    ViewDragOver(source, view, x, y, accept);
  };
  view->OnDragDrop = [this, view](TCustomKorvelTable*, QObject* source, int32_t x, int32_t y) {
    ViewDragDrop(source, view, x, y);
  };
  view->OnClearMatch = [this](TOrderOfPlayItem*) {
    RepaintMatchList();
    if (UpdateStatusCount)
      UpdateStatusCount();
  };
  view->OnClearedMatch = [this](TMatch* match) { FSession.Tournament().UpdateStatus(103, match); };
  view->OnSelectCell = [this](TOrderOfPlayItem* item) {
    if (item)
      ShowOOPMatchInfo(item->Match() ? item : nullptr);
  };
  view->OnDblClick = [this](TCustomKorvelTable*) { FDoubleClicked = true; };
}

TKorvelOrderOfPlay* TOrderOfPlayPage::ViewOfSheetWidget(const QObject* widget) const {
  for (int i = 0; i < FSheets->count(); ++i) {
    auto* sheet = static_cast<TCellControlView*>(FSheets->widget(i));
    if (sheet == widget || sheet->viewport() == widget)
      return static_cast<TKorvelOrderOfPlay*>(sheet->Control());
  }
  return nullptr;
}

TKorvelOrderOfPlay* TOrderOfPlayPage::GetActiveOrderOfPlayView() const {
  auto* sheet = static_cast<TCellControlView*>(FSheets->currentWidget());
  return sheet ? static_cast<TKorvelOrderOfPlay*>(sheet->Control()) : nullptr;
}

int32_t TOrderOfPlayPage::SheetOf(const TOrderOfPlay* orderOfPlay) const {
  for (int i = 0; i < FSheets->count(); ++i) {
    const auto* sheet = static_cast<TCellControlView*>(FSheets->widget(i));
    const auto* view = static_cast<const TKorvelOrderOfPlay*>(sheet->Control());
    if (view && view->OrderOfPlay() == orderOfPlay)
      return i;
  }
  return -1;
}

void TOrderOfPlayPage::RebuildView(TOrderOfPlay* orderOfPlay) {
  if (TKorvelOrderOfPlay* view = FViews.ViewOf(orderOfPlay)) {
    view->InitOrderOfPlay();
    view->CheckConflicts();
  }
}

TOrderOfPlayCounts TOrderOfPlayPage::Counts() const {
  TOrderOfPlayCounts counts;
  const TKorvelOrderOfPlay* view = GetActiveOrderOfPlayView();
  const TOrderOfPlay* oop = view ? view->OrderOfPlay() : nullptr;
  if (!oop)
    return counts;
  counts.Cells = oop->NumRounds * oop->Courts().Count();
  for (const TOrderOfPlayItem* item : oop->OrderOfPlayItems())
    if (const TMatch* match = item->Match()) {
      ++counts.Matches;
      if (match->Winner() == 0)
        ++counts.NotFinished;
    }
  return counts;
}

// ---- filters and the match list ---------------------------------------------------------------

void TOrderOfPlayPage::FillOOPDrawFilter() {
  const int drawIndex = FDraw->currentIndex();
  TMatch* rememberedDraw = drawIndex >= 0 && drawIndex < int(FDrawMatches.size()) ? FDrawMatches[size_t(drawIndex)]
                                                                                  : nullptr;
  const int roundIndex = FRound->currentIndex();
  TMatch* rememberedRound =
      roundIndex >= 0 && roundIndex < int(FRoundMatches.size()) ? FRoundMatches[size_t(roundIndex)] : nullptr;
  FDraw->clear();
  FDrawMatches.clear();
  for (const TOOPListEntry& entry : OOPDrawEntries(FSession.Tournament())) {
    FDraw->addItem(entry.Caption);
    FDrawMatches.push_back(entry.Match);
  }
  const auto found = std::find(FDrawMatches.begin(), FDrawMatches.end(), rememberedDraw);
  if (!rememberedDraw || found == FDrawMatches.end()) {
    FDraw->setCurrentIndex(FDrawMatches.empty() ? -1 : 0);
    DrawChanged();
  } else {
    FDraw->setCurrentIndex(int(found - FDrawMatches.begin()));
    DrawChanged();
    const auto round = std::find(FRoundMatches.begin(), FRoundMatches.end(), rememberedRound);
    if (rememberedRound && round != FRoundMatches.end()) {
      FRound->setCurrentIndex(int(round - FRoundMatches.begin()));
      RoundChanged();
    }
  }
  if (UpdateStatusCount)
    UpdateStatusCount();
}

void TOrderOfPlayPage::DrawChanged() {
  const QString rememberedRound = FRound->currentText();
  FRound->clear();
  FRoundMatches.clear();
  const int index = FDraw->currentIndex();
  TMatch* drawMatch = index >= 0 && index < int(FDrawMatches.size()) ? FDrawMatches[size_t(index)] : nullptr;
  for (const TOOPListEntry& entry : OOPRoundEntries(drawMatch)) {
    FRound->addItem(entry.Caption);
    FRoundMatches.push_back(entry.Match);
  }
  if (!FRoundMatches.empty()) {
    const int remembered = FRound->findText(rememberedRound);
    FRound->setCurrentIndex(remembered >= 0 ? remembered : 0);
  }
  RoundChanged();
  const TDraw* draw = drawMatch ? drawMatch->Draw() : nullptr;
  if (draw && draw->Location()) {
    for (int i = 0; i < FLocation->count(); ++i)
      if (FLocation->itemData(i).value<void*>() == draw->Location()) {
        FLocation->setCurrentIndex(i);
        LocationChanged();
      }
  }
}

void TOrderOfPlayPage::RoundChanged() {
  FMatchList->clear();
  FOfficials->clear();
  FListed.clear();
  const int drawIndex = FDraw->currentIndex();
  const int roundIndex = FRound->currentIndex();
  if (roundIndex >= 0 && roundIndex < int(FRoundMatches.size()) && drawIndex >= 0 &&
      drawIndex < int(FDrawMatches.size()))
    FListed = OOPRoundMatches(FRoundMatches[size_t(roundIndex)], FDrawMatches[size_t(drawIndex)]);
  for (size_t i = 0; i < FListed.size(); ++i)
    new QTreeWidgetItem(FMatchList);
  RepaintMatchList();
  for (TOfficial* official : OOPChairUmpires(FSession.Tournament())) {
    auto* item = new QTreeWidgetItem(FOfficials, {official->LFName()});
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(official));
  }
  UpdateOOPInfo();
}

void TOrderOfPlayPage::FillLocationFilter(const std::vector<TLocationFilterItem>& items, int32_t selected) {
  FLocation->clear();
  for (const TLocationFilterItem& item : items)
    FLocation->addItem(item.Caption, QVariant::fromValue<void*>(item.Location));
  FLocation->setCurrentIndex(selected);
}

void TOrderOfPlayPage::LocationChanged() {
  TKorvelOrderOfPlay* view = GetActiveOrderOfPlayView();
  if (!view || FLocation->currentIndex() < 0)
    return;
  view->SetLocation(static_cast<TLocation*>(FLocation->currentData().value<void*>()));
}

void TOrderOfPlayPage::RepaintMatchList() {
  for (int i = 0; i < FMatchList->topLevelItemCount() && i < int(FListed.size()); ++i) {
    QTreeWidgetItem* item = FMatchList->topLevelItem(i);
    const TMatch* match = FListed[size_t(i)];
    for (int column = 1; column <= 5; ++column)
      item->setText(column, OOPMatchColumn(match, column));
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The cell picture marks a match that is on an order of play.
    item->setIcon(0, match->OrderOfPlayItems().Count() > 0 ? QIcon(QPixmap::fromImage(FImages->Image(2)))
                                                           : QIcon());
  }
}

std::vector<TMatch*> TOrderOfPlayPage::ListedMatches() const {
  return FListed;
}

TMatch* TOrderOfPlayPage::SelectedListMatch() const {
  const int row = FMatchList->indexOfTopLevelItem(FMatchList->currentItem());
  return row >= 0 && row < int(FListed.size()) ? FListed[size_t(row)] : nullptr;
}

void TOrderOfPlayPage::UpdateOOPInfo() {
  FInfo->setText(OOPInfoText(FListed));
  if (UpdateStatusCount)
    UpdateStatusCount();
}

void TOrderOfPlayPage::ShowOOPMatchList(bool show) {
  FMatchPanel->setVisible(show);
  FShowMatchList->setChecked(show);
  FitPanels();
  if (QAction* action = ActionByName ? ActionByName(QStringLiteral("OOPMatchList")) : nullptr) {
    action->setCheckable(true);
    action->setChecked(show);
  }
}

void TOrderOfPlayPage::ShowOOPInfoPanel(bool show) {
  FMatchInfo->setVisible(show);
  FShowInfoPanel->setChecked(show);
  FitPanels();
}

void TOrderOfPlayPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitPanels();
}

// The day's sheet keeps room for its round column and two whole courts; the match list and
// the info panel share what is left, each up to its usual width.
void TOrderOfPlayPage::FitPanels() {
  if (FPanelsPlaced || FSplitter->width() <= 0)
    return;
  const int total = FSplitter->width() - FSplitter->handleWidth();
  const int chrome = 2 * FSheets->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                     FSheets->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
  const int spare = std::max(0, total - (kRoundColumn + 2 * kCourtColumn + chrome));
  int info = 0;
  if (!FMatchInfo->isHidden()) {
    info = std::clamp(spare * 2 / 5, kInfoPanelMin, kInfoPanelMax);
    FMatchInfo->setMaximumWidth(info);
  }
  const int least = FMatchPanel->minimumSizeHint().width();
  const int left = std::clamp(spare - info, std::min(least, kMatchPanelWidth), kMatchPanelWidth);
  FSplitter->setSizes({left, std::max(0, total - left)});
}

void TOrderOfPlayPage::ShowOOPMatchInfo(TOrderOfPlayItem* item) {
  FMatchInfo->setHtml(OOPMatchInfoHtml(item));
}

// ---- the tables' mouse and drags --------------------------------------------------------------

void TOrderOfPlayPage::ViewMouseDown(TKorvelOrderOfPlay* view, Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    ShowPopup(view);
    return;
  }
  if (FDoubleClicked) {
    FDoubleClicked = false;
    return;
  }
  TOrderOfPlayItem* item = view->SelectedOOPItem();
  if (!item)
    return;
  ShowOOPMatchInfo(item->Match() ? item : nullptr);
  if (item->Match() && !FPressView)
    view->DragItem = item;
}

bool TOrderOfPlayPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton)
      for (int i = 0; i < FSheets->count(); ++i) {
        auto* sheet = static_cast<TCellControlView*>(FSheets->widget(i));
        if (sheet->viewport() == watched) {
          FPressView = sheet;
          FPressPoint = mouse->position().toPoint();
        }
      }
  } else if (event->type() == QEvent::MouseButtonRelease) {
    FPressView = nullptr;
  } else if (event->type() == QEvent::MouseMove && FPressView && FPressView->viewport() == watched) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* view = static_cast<TKorvelOrderOfPlay*>(FPressView->Control());
    if (view && view->DragItem && (mouse->buttons() & Qt::LeftButton) &&
        (mouse->position().toPoint() - FPressPoint).manhattanLength() >= 5) {
      TCellControlView* source = FPressView;
      FPressView = nullptr;
      auto* drag = new QDrag(source);
      auto* data = new QMimeData;
      data->setData(QString::fromLatin1(kCellDragFormat), QByteArray());
      drag->setMimeData(data);
      drag->exec(Qt::MoveAction);
      view->DragItem = nullptr;
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TOrderOfPlayPage::ViewDragOver(QObject* source, TKorvelOrderOfPlay* view, int32_t x, int32_t y, bool& accept) {
  accept = view->OrderOfPlayItemAt(x, y) &&
           (source == FMatchList || source == FOfficials || ViewOfSheetWidget(source) != nullptr);
}

void TOrderOfPlayPage::ViewDragDrop(QObject* source, TKorvelOrderOfPlay* view, int32_t x, int32_t y) {
  RunGuarded(FSession.UI(), [&] {
    TOrderOfPlayItem* target = view->OrderOfPlayItemAt(x, y);
    if (FMoves.RefuseLocked(view->OrderOfPlay()) || !target)
      return;
    if (source == FOfficials) {
      const QTreeWidgetItem* item = FOfficials->currentItem();
      auto* official = item ? static_cast<TOfficial*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
      if (!official || !FMoves.DropOfficial(*target, *official))
        return;
    } else if (source == FMatchList) {
      TMatch* match = SelectedListMatch();
      if (!match || !FMoves.DropMatch(*target, *match))
        return;
    } else if (TKorvelOrderOfPlay* from = ViewOfSheetWidget(source)) {
      TOrderOfPlayItem* dragged = from->DragItem;
      if (!dragged || dragged == target || !FMoves.MoveCell(*dragged, *target))
        return;
      from->CheckConflicts();
    } else {
      return;
    }
    view->CheckConflicts();
    RepaintMatchList();
    UpdateOOPInfo();
    SendTVUpdate();
  });
}

void TOrderOfPlayPage::ShowPopup(TKorvelOrderOfPlay* view) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("PopupOOP"));
  const auto add = [this, &menu](const char* name) {
    if (QAction* action = ActionByName ? ActionByName(QString::fromLatin1(name)) : nullptr)
      menu.addAction(action);
  };
  add("OOPDoMatchProperties");
  QMenu* heading = menu.addMenu(QStringLiteral("Heading"));
  for (const auto& [type, caption] : TOOPMoves::HeadingMenu()) {
    QAction* item = heading->addAction(caption);
    connect(item, &QAction::triggered, this, [this, type = type] {
      RunGuarded(FSession.UI(), [this, type] {
        TKorvelOrderOfPlay* active = GetActiveOrderOfPlayView();
        SetOOPItemType(active, type);
        if (active && TOOPItemPropertiesForm::HeadingHasTime(type))
          DoOOPCellProperties(active->SelectedOOPItem());
      });
    });
  }
  for (const char* name :
       {"OOPDoCellProperties", "oopFillRow", "OOPProperties", "OOPLock", "OOPMatchLivescore",
        "OOPMatchVideoStreaming", "OOPShowInDraw", "OOPClearMatch", "oopClearRow", "OOPClear", "OOPFindPlayer",
        "OOPMatchList", "OOPPrint", "OOPMatchSign", "OOPScoreSheet"})
    add(name);
  if (QAction* lock = ActionByName ? ActionByName(QStringLiteral("OOPLock")) : nullptr) {
    lock->setCheckable(true);
    lock->setChecked(view->OrderOfPlay() && view->OrderOfPlay()->Locked);
  }
  menu.exec(QCursor::pos());
}

// ---- cells ------------------------------------------------------------------------------------

void TOrderOfPlayPage::SetOOPItemType(TKorvelOrderOfPlay* view, int32_t type) {
  TOrderOfPlayItem* item = view ? view->SelectedOOPItem() : nullptr;
  if (!item)
    return;
  FMoves.SetOOPItemType(*item, type);
  view->Repaint();
}

void TOrderOfPlayPage::DoOOPCellProperties(TOrderOfPlayItem* item) {
  if (!item)
    return;
  IDialogFactory& dialogs = FSession.Dialogs();
  const int32_t oldType = item->OrderOfPlayType;
  const double oldTime = item->Time;
  if (dialogs.Has(TDialog::OOPItemProperties) && dialogs.ShowOOPItemProperties(item))
    FMoves.CellPropertiesChanged(*item, oldType, oldTime);
  TKorvelOrderOfPlay* view = GetActiveOrderOfPlayView();
  if (view)
    view->Repaint();
  if (item->Match())
    if (ILiveTVFeed* tv = FSession.Courts().TV)
      tv->LiveTVMatchChanged(item->Match());
  // A drag that the click began is dropped, not finished.
  FPressView = nullptr;
  if (view)
    view->DragItem = nullptr;
}

void TOrderOfPlayPage::AfterChange(bool tvUpdate) {
  if (TKorvelOrderOfPlay* view = GetActiveOrderOfPlayView()) {
    view->CheckConflicts();
    view->Repaint();
  }
  RepaintMatchList();
  UpdateOOPInfo();
  if (tvUpdate)
    SendTVUpdate();
}

void TOrderOfPlayPage::SendTVUpdate() {
  if (ILiveTVFeed* tv = FSession.Courts().TV)
    tv->SendTournamentTVUpdate();
}
