#include "controls/courtoverview.h"

#include "controls/imagelist.h"
#include "foundation/clock.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"

#include <QDragEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QScreen>

// ---- the hint bubble ---------------------------------------------------------------------------

TCourtHintWindow::TCourtHintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowOpacity(254.0 / 255.0);
}

QFont TCourtHintWindow::BoldFont() const {
  QFont bold = font();
  bold.setBold(true);
  return bold;
}

QFont TCourtHintWindow::TitleFont() const {
  QFont title = BoldFont();
  title.setPointSizeF(title.pointSizeF() + 1);
  return title;
}

QSize TCourtHintWindow::CalcHintRect(const TCourt* court) {
  FData = court;
  FLines = court && Clock ? CourtHintLines(*court, *Clock) : TCourtHintLines{};
  const QFontMetrics metrics(BoldFont());
  FSize = CourtHintSize(FLines, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
  return FSize;
}

void TCourtHintWindow::ActivateHintData(QPoint courtTopLeft, const TCourt* court) {
  CalcHintRect(court);
  const QScreen* screen = QGuiApplication::screenAt(courtTopLeft);
  const int32_t screenLeft = screen ? screen->geometry().left() : 0;
  const TCourtHintPlacement placement = PlaceCourtHint(courtTopLeft, FSize, screenLeft);
  FXOffset = placement.XOffset;
  setGeometry(placement.Rect);
  const std::vector<QPoint> bubble = CourtHintBubble(FSize.width(), FSize.height(), FXOffset);
  setMask(QRegion(QPolygon(QList<QPoint>(bubble.begin(), bubble.end()))));
  show();
  raise();
  update();
}

QImage TCourtHintWindow::Picture() const {
  QImage picture(FSize, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const std::vector<QPoint> bubble = CourtHintBubble(FSize.width(), FSize.height(), FXOffset);
  p.setPen(QPen(QColor(51, 153, 255), 2));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon(QList<QPoint>(bubble.begin(), bubble.end())));
  p.fillRect(QRect(QPoint(4, 4), QPoint(FSize.width() - 3, 30)), QColor(205, 230, 247));
  p.setPen(Qt::black);
  const int textWidth = FSize.width() - 20;
  p.setFont(TitleFont());
  p.drawText(QRect(10, 4, textWidth, 26), Qt::AlignVCenter | Qt::TextSingleLine, FLines.S1);
  p.setFont(BoldFont());
  p.drawText(QRect(10, 34, textWidth, 18), Qt::AlignVCenter | Qt::TextSingleLine, FLines.S2);
  p.setFont(font());
  p.drawText(QRect(10, 52, textWidth, 18), Qt::AlignVCenter, FLines.S3);
  return picture;
}

void TCourtHintWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, Picture());
}

// ---- the overview ------------------------------------------------------------------------------

TCourtOverview::TCourtOverview(QWidget* parent) : QWidget(parent), FHint(new TCourtHintWindow) {
  setMouseTracking(true);
  setAcceptDrops(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TCourtOverview::~TCourtOverview() {
  delete FHint;
}

void TCourtOverview::SetImageList(TImageList* value) {
  FImageList = value;
  update();
}

void TCourtOverview::SetCourtImageIndex(int32_t value) {
  FCourtImageIndex = value;
  update();
}

void TCourtOverview::SetCourtBusyImageIndex(int32_t value) {
  FCourtBusyImageIndex = value;
  update();
}

void TCourtOverview::SetBorder(int32_t value) {
  FBorder = value;
  update();
}

void TCourtOverview::SetLocation(TLocation* value) {
  FLocation = value;
  update();
}

QSize TCourtOverview::ImageSize() const {
  return FImageList ? QSize(FImageList->Width, FImageList->Height) : QSize(32, 32);
}

int32_t TCourtOverview::CourtCount() const {
  return Tournament ? Tournament->Courts().Count() : 0;
}

void TCourtOverview::CalcSize() {
  const QSize image = ImageSize();
  setFixedHeight(CourtOverviewLayout(CourtCount(), width(), image.width(), image.height(), FBorder).Height);
}

TCourt* TCourtOverview::ItemAt(int32_t X, int32_t Y) const {
  if (!Tournament)
    return nullptr;
  for (TCourt* court : Tournament->Courts())
    if (court->ItemRect.contains(X, Y))
      return court;
  return nullptr;
}

QImage TCourtOverview::Render() const {
  QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(QColor(240, 240, 240));
  if (!Tournament)
    return picture;
  QPainter painter(&picture);
  painter.setFont(font());
  const QSize image = ImageSize();
  const TCourtOverviewLayout layout =
      CourtOverviewLayout(CourtCount(), width(), image.width(), image.height(), FBorder);
  int32_t index = 0;
  for (TCourt* court : Tournament->Courts()) {
    const QRect rect = index < int32_t(layout.Items.size()) ? layout.Items[size_t(index)] : QRect();
    court->ItemRect = rect;
    ++index;
    if (rect.isNull())
      continue;
    if (FImageList) {
      painter.drawImage(rect.left() + 3, rect.top(), FImageList->Image(FCourtImageIndex));
      if (const TMatch* match = court->Match()) {
        const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
        const int32_t busy = FCourtBusyImageIndex + (event ? event->MatchTypeIconIndex() : 0) - 1;
        painter.drawImage(rect.left() + 3, rect.top(), FImageList->Image(busy));
      }
    }
    // White on every side, then black: the name stands out on any picture.
    const QString name = court->Name.isEmpty() ? QString::number(index) : court->Name;
    const QRect text = rect.translated(0, 1);
    painter.setFont(LabelFont(font(), text, name));
    painter.setPen(Qt::white);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx != 0 || dy != 0)
          painter.drawText(text.translated(dx, dy), Qt::AlignCenter | Qt::TextWordWrap, name);
    painter.setPen(Qt::black);
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, name);
    if (FLocation && court->Location() != FLocation) {
      painter.setOpacity(50.0 / 255.0);
      painter.fillRect(QRect(rect.topLeft(), QSize(image.width() + 6, image.height() + 6)), Qt::black);
      painter.setOpacity(1.0);
    }
  }
  return picture;
}

QFont TCourtOverview::LabelFont(const QFont& font, const QRect& box, const QString& name) {
  QFont label = font;
  int pixels = QFontInfo(font).pixelSize();
  // The halo adds a pixel on every side.
  const QRect room = box.adjusted(1, 1, -1, -1);
  while (pixels > kSmallestLabelPixels) {
    const QRect needed = QFontMetrics(label).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, name);
    if (room.contains(needed))
      break;
    label.setPixelSize(--pixels);
  }
  return label;
}

void TCourtOverview::paintEvent(QPaintEvent*) {
  const QImage picture = Render();
  QPainter painter(this);
  painter.drawImage(0, 0, picture);
}

void TCourtOverview::MouseAt(QPoint position) {
  TCourt* court = ItemAt(position.x(), position.y());
  if (!court) {
    HideHint();
    FMouseCourt = nullptr;
    return;
  }
  if (court != FMouseCourt) {
    HintText.clear();
    if (OnGetHintText)
      OnGetHintText(court, HintText);
    if (HintText.trimmed().isEmpty()) {
      HideHint();
    } else {
      FHint->Clock = Clock ? Clock : Program().Clock;
      FHint->ActivateHintData(mapToGlobal(court->ItemRect.topLeft()), court);
    }
  }
  FMouseCourt = court;
}

void TCourtOverview::HideHint() {
  FHint->hide();
}

void TCourtOverview::mouseMoveEvent(QMouseEvent* event) {
  MouseAt(event->position().toPoint());
}

void TCourtOverview::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown)
    OnMouseDown(event->button(), event->position().toPoint());
}

void TCourtOverview::mouseDoubleClickEvent(QMouseEvent*) {
  if (OnDblClick)
    OnDblClick();
}

void TCourtOverview::leaveEvent(QEvent*) {
  HideHint();
  FMouseCourt = nullptr;
}

void TCourtOverview::focusOutEvent(QFocusEvent*) {
  HideHint();
  FMouseCourt = nullptr;
}

void TCourtOverview::dragEnterEvent(QDragEnterEvent* event) {
  bool accept = false;
  if (OnDragOver)
    OnDragOver(event->source(), event->position().toPoint(), accept);
  if (accept)
    event->acceptProposedAction();
}

void TCourtOverview::dragMoveEvent(QDragMoveEvent* event) {
  bool accept = false;
  if (OnDragOver)
    OnDragOver(event->source(), event->position().toPoint(), accept);
  if (accept)
    event->acceptProposedAction();
  else
    event->ignore();
}

void TCourtOverview::dropEvent(QDropEvent* event) {
  if (OnDragDrop)
    OnDragDrop(event->source(), event->position().toPoint());
  event->acceptProposedAction();
}
