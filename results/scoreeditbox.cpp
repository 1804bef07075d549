#include "results/scoreeditbox.h"

#include "controls/imagelist.h"
#include "model/vocabulary/vocabulary.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>

namespace {

const QColor GridColor(224, 224, 224);
const QColor WarningColor(255, 127, 128);

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// Keys the dialog acts on: its default and cancel buttons, the focus chain.
bool IsDialogKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      return false;
  }
}

}  // namespace

TScoreEditBox::TScoreEditBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  FEditor = new QLineEdit(this);
  FEditor->hide();
  FEditor->setMaxLength(3);
  FEditor->setFocusPolicy(Qt::ClickFocus);  // no tab stop of its own
  FEditor->setAlignment(Qt::AlignCenter);
  FEditor->setFrame(false);
  FEditor->setFont(font());
  FEditor->installEventFilter(this);
  connect(FEditor, &QLineEdit::textChanged, this, &TScoreEditBox::EditorChanged);
  connect(qApp, &QApplication::focusChanged, this, &TScoreEditBox::FocusChanged);
  FitSetColumns();
}

TScoreEditBox::~TScoreEditBox() = default;

void TScoreEditBox::SetModel(TScoreEditModel* model) {
  FModel = model ? model : &FOwnModel;
  FitSetColumns();
  update();
}

void TScoreEditBox::FitSetColumns() {
  const QFontMetrics metrics(font());
  int32_t digit = 0;
  for (char c = '0'; c <= '9'; ++c)
    digit = std::max(digit, int32_t(metrics.horizontalAdvance(QLatin1Char(c))));
  FModel->SetSize = std::max(FModel->SetSize, TScoreEditModel::SetSizeFor(2 * digit));
  updateGeometry();
}

QSize TScoreEditBox::minimumSizeHint() const {
  return {FModel->MinimumWidth(MinNamesWidth), FModel->TieBreak ? 85 : 65};
}

QSize TScoreEditBox::sizeHint() const {
  return {std::max(320, FModel->MinimumWidth(MinNamesWidth)), FModel->TieBreak ? 85 : 65};
}

void TScoreEditBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    FitSetColumns();
}

bool TScoreEditBox::Owns(const QWidget* widget) const {
  return widget == this || widget == FEditor;
}

void TScoreEditBox::ShowEditor() {
  FModel->MarkAutoCompleted();
  FEditor->setFont(font());
  {
    const QSignalBlocker blocker(FEditor);
    FEditor->setText(FModel->CurrentText());
  }
  if (FModel->AutoComplete)
    FEditor->setMaxLength(3);
  FEditor->setGeometry(FModel->EditorRect(width(), height()));
  FEditor->show();
  FEditor->setFocus(Qt::OtherFocusReason);
  FEditor->selectAll();
}

void TScoreEditBox::DoUp() {
  FModel->DoUp();
  ShowEditor();
}
void TScoreEditBox::DoDown() {
  FModel->DoDown();
  ShowEditor();
}
void TScoreEditBox::DoLeft() {
  FModel->DoLeft();
  ShowEditor();
}
void TScoreEditBox::DoRight() {
  FModel->DoRight();
  ShowEditor();
}
void TScoreEditBox::DoHome() {
  FModel->DoHome();
  ShowEditor();
}
void TScoreEditBox::DoEnd() {
  FModel->DoEnd();
  ShowEditor();
}

void TScoreEditBox::EditorChanged(const QString& text) {
  QString cleaned = text;
  const bool counts = FModel->EditorChanged(cleaned);
  if (cleaned != text) {
    const QSignalBlocker blocker(FEditor);
    FEditor->setText(cleaned);
  }
  if (!counts)
    return;
  if (OnChange)
    OnChange();
  update();
}

bool TScoreEditBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FEditor || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Left:
      DoLeft();
      return true;
    case Qt::Key_Right:
      DoRight();
      return true;
    case Qt::Key_Up:
      DoUp();
      return true;
    case Qt::Key_Down:
      DoDown();
      return true;
    case Qt::Key_Home:
      DoHome();
      return true;
    case Qt::Key_End:
      DoEnd();
      return true;
    default:
      break;
  }
  if (IsDialogKey(key->key())) {
    FBacktab = key->key() == Qt::Key_Backtab;
    return false;
  }
  if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || IsNavigationKey(key->key()))
    return false;
  const QString text = key->text();
  if (text.isEmpty())
    return false;  // function keys and modifiers: the dialog's shortcuts
  const QChar c = text.front();
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
    return false;
  DoDown();
  return true;
}

void TScoreEditBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (FBacktab) {
    // Shift+Tab out of the editor lands on the box itself: go on to the control before it.
    FBacktab = false;
    focusNextPrevChild(false);
    return;
  }
  ShowEditor();
}

void TScoreEditBox::FocusChanged(QWidget* old, QWidget* now) {
  if (!now)
    return;  // another window became active: the box is not left
  const bool wasInside = FInside || Owns(old);
  FInside = Owns(now);
  if (wasInside && !FInside)
    DoExit();
}

void TScoreEditBox::DoExit() {
  FEditor->hide();
  FModel->Exit();
  update();
  if (OnExit)
    OnExit();
}

void TScoreEditBox::mousePressEvent(QMouseEvent* event) {
  if (!isEnabled())
    return;
  const QPoint at = event->position().toPoint();
  FModel->Click(width(), height(), at.x(), at.y());
  ShowEditor();
}

void TScoreEditBox::paintEvent(QPaintEvent*) {
  if (width() == 0 || height() == 0)
    return;
  QPainter p(this);
  // The soft sunken edge: its light side in the grid's grey, which a white light side would
  // leave invisible beside the white cells, so that the last set column looks cut off.
  QPalette edge = palette();
  edge.setColor(QPalette::Light, GridColor);
  qDrawShadePanel(&p, rect(), edge, true, 2);
  const int32_t w = width() - 4, fullHeight = height() - 4;
  if (w <= 0 || fullHeight <= 0)
    return;
  p.translate(2, 2);
  p.fillRect(0, 0, w, fullHeight, Qt::white);
  p.setPen(QPen(GridColor, 1, Qt::SolidLine));
  const TScoreEditModel& m = *FModel;
  const TScoreRules rules = m.Rules();
  const int32_t n = m.NumSets();
  const int32_t h = m.TieBreak ? fullHeight - 20 : fullHeight;
  const int32_t half = h / 2;
  p.drawLine(0, half, w, half);
  const int32_t namesWidth = w - n * m.SetSize;
  if (m.TieBreak) {
    p.drawLine(0, h, w, h);
    p.setPen(Qt::black);
    p.drawText(QRect(0, h, namesWidth - 4, fullHeight - h), Qt::AlignRight | Qt::AlignVCenter,
               LoadStr(str::scoreedit::TieBreak));
  }
  for (int32_t x = 1; x <= n; ++x) {
    const int32_t left = m.SetColumnLeft(w, x);
    p.setPen(GridColor);
    p.drawLine(left, 0, left, fullHeight);
    if (m.Score.HasScore(x) || rules.Show0_0) {
      if (!m.IsSetComplete(x))
        p.fillRect(left + 1, 0, m.SetSize - 1, h, WarningColor);
      p.setPen(Qt::black);
      p.drawText(QRect(left, 0, m.SetSize, half), Qt::AlignCenter, QString::number(m.Score.Side1(x)));
      p.drawText(QRect(left, half, m.SetSize, h - half), Qt::AlignCenter, QString::number(m.Score.Side2(x)));
    }
    if (m.TieBreak && m.Score.TieBreak(x) != -1) {
      p.setPen(Qt::black);
      p.drawText(QRect(left, h, m.SetSize, fullHeight - h), Qt::AlignCenter,
                 QString::number(m.Score.TieBreak(x)));
    }
  }
  if (!m.ShowNames)
    return;
  const bool judo = rules.Sport == sportJudo;
  const bool winnerWrong = m.AllPlayersPresent && m.Winner != m.WinnerFromScore();
  auto drawLine = [&](const QRect& line, const QString& text, int32_t flag, int32_t side, bool square) {
    int32_t textLeft = line.left() + 25;
    if (ImageList && flag >= 0) {
      const QImage image = ImageList->Image(flag);
      if (!image.isNull())
        p.drawImage(QRect(line.left(), line.top() + (line.height() - ImageList->Height) / 2, ImageList->Width,
                          ImageList->Height),
                    image);
    }
    if (square) {
      const QRect box(textLeft, line.top() + (line.height() - 16) / 2, 16, 16);
      p.fillRect(box, side == 1 ? Qt::white : Qt::red);
      p.setPen(Qt::black);
      p.drawRect(box.adjusted(0, 0, -1, -1));
      textLeft += 20;
    }
    QFont f = font();
    f.setBold(m.Winner == side);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(textLeft, line.top(), namesWidth - textLeft, line.height()),
               Qt::AlignLeft | Qt::AlignVCenter, text);
  };
  const QRect upper(0, 0, namesWidth, half), lower(0, half + 1, namesWidth, h - half - 1);
  for (int32_t side = 1; side <= 2; ++side)
    if (m.Winner == side && winnerWrong)
      p.fillRect(side == 1 ? upper : lower, WarningColor);
  if (!m.Doubles && !m.Triples) {
    drawLine(upper, m.T1P1Name, m.T1P1Flag, 1, judo);
    drawLine(lower, m.T2P1Name, m.T2P1Flag, 2, judo);
    return;
  }
  const QString second1 = m.Triples ? m.T1P2Name + QLatin1Char('/') + m.T1P3Name : m.T1P2Name;
  const QString second2 = m.Triples ? m.T2P2Name + QLatin1Char('/') + m.T2P3Name : m.T2P2Name;
  const int32_t q1 = half / 2, q2 = half + (h - half) / 2;
  drawLine(QRect(0, 0, namesWidth, q1), m.T1P1Name, m.T1P1Flag, 1, false);
  drawLine(QRect(0, q1, namesWidth, half - q1), second1, m.T1P2Flag, 1, false);
  drawLine(QRect(0, half + 1, namesWidth, q2 - half - 1), m.T2P1Name, m.T2P1Flag, 2, false);
  drawLine(QRect(0, q2, namesWidth, h - q2), second2, m.T2P2Flag, 2, false);
}
