#pragma once

#include "scheduling/courtoverviewlayout.h"

#include <QImage>
#include <QWidget>
#include <functional>

class IClock;
class TCourt;
class TImageList;
class TLocation;
class TTournament;

// The hint bubble of a court: a frameless translucent window cut to the bubble's shape, with
// the event, the sides and the minutes played of the match (or rubber) on the court.
class TCourtHintWindow : public QWidget {
  Q_OBJECT
 public:
  TCourtHintWindow();

  // The lines and the size for the court; cleared lines for none.
  QSize CalcHintRect(const TCourt* court);
  // Shows the bubble over the court's top-left corner (screen coordinates).
  void ActivateHintData(QPoint courtTopLeft, const TCourt* court);
  const TCourtHintLines& Lines() const { return FLines; }
  int32_t XOffset() const { return FXOffset; }
  const IClock* Clock = nullptr;
  // The bubble's picture at its size, as it is shown.
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont TitleFont() const;
  QFont BoldFont() const;

  TCourtHintLines FLines;
  const TCourt* FData = nullptr;
  int32_t FXOffset = 0;
  QSize FSize{200, 84};
};

// Every court of the tournament as a picture in up to four rows, busy courts with the picture
// of the type of their match, each labelled with its name (its number without one) and
// courts of other locations than the chosen one dimmed. It tells which court lies under the
// mouse, asks its owner for a court's hint text and shows the hint bubble.
class TCourtOverview : public QWidget {
  Q_OBJECT
 public:
  explicit TCourtOverview(QWidget* parent = nullptr);
  ~TCourtOverview() override;

  TTournament* Tournament = nullptr;
  const IClock* Clock = nullptr;
  TImageList* ImageList() const { return FImageList; }
  void SetImageList(TImageList* value);
  int32_t CourtImageIndex() const { return FCourtImageIndex; }
  void SetCourtImageIndex(int32_t value);
  int32_t CourtBusyImageIndex() const { return FCourtBusyImageIndex; }
  void SetCourtBusyImageIndex(int32_t value);
  int32_t Border() const { return FBorder; }
  void SetBorder(int32_t value);
  TLocation* Location() const { return FLocation; }
  void SetLocation(TLocation* value);
  TCourt* MouseCourt() const { return FMouseCourt; }
  TCourtHintWindow* HintWindow() const { return FHint; }

  // The owner's text for the court under the mouse; an empty (trimmed) text shows no hint.
  std::function<void(TCourt* court, QString& hintText)> OnGetHintText;
  std::function<void()> OnDblClick;
  std::function<void(Qt::MouseButton button, QPoint position)> OnMouseDown;
  std::function<void(QObject* source, QPoint position, bool& accept)> OnDragOver;
  std::function<void(QObject* source, QPoint position)> OnDragDrop;

  // The height for the courts at the control's width.
  void CalcSize();
  // The first court whose last drawn rectangle holds the point; none.
  TCourt* ItemAt(int32_t X, int32_t Y) const;
  // The courts at the control's size, as painted.
  QImage Render() const;
  // The font a court's name is written in: the control's, made smaller (down to 7 pixels)
  // until the name, wrapped at its blanks, stays inside the court's box.
  static QFont LabelFont(const QFont& font, const QRect& box, const QString& name);
  static constexpr int kSmallestLabelPixels = 7;
  // The court under the mouse moved to this point: its hint shows or hides.
  void MouseAt(QPoint position);
  void HideHint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QSize ImageSize() const;
  int32_t CourtCount() const;

  TImageList* FImageList = nullptr;
  int32_t FCourtImageIndex = 0;
  int32_t FCourtBusyImageIndex = 0;
  int32_t FBorder = 4;
  TLocation* FLocation = nullptr;
  TCourt* FMouseCourt = nullptr;
  QString HintText;
  TCourtHintWindow* FHint = nullptr;
};
