#include "setup/frmpickevent2.h"

#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "setup/pickerlayout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>

TCategoryGrid::TCategoryGrid(TPickEvent2Form& form, QWidget* parent) : QWidget(parent), FForm(form) {
  setObjectName(QStringLiteral("ListView1"));
}

QSize TCategoryGrid::sizeHint() const {
  return {NameWidth + 6 * CellWidth, RowHeight * std::max(FForm.GridRows(), 1)};
}

std::pair<int32_t, int32_t> TCategoryGrid::CellAt(const QPoint& point) const {
  const int32_t row = point.y() / RowHeight;
  if (point.y() < 0 || row >= FForm.GridRows() || point.x() < 0)
    return {-1, -1};
  if (point.x() < NameWidth)
    return {row, 0};
  const int32_t column = 1 + (point.x() - NameWidth) / CellWidth;
  return {row, column <= 6 ? column : -1};
}

void TCategoryGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.color(QPalette::Base));
  for (int32_t r = 0; r < FForm.GridRows(); ++r) {
    const TEventCategory* category = FForm.EventCategoryList[r];
    const int top = r * RowHeight;
    painter.setPen(Qt::lightGray);
    painter.drawLine(0, top, width(), top);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(QRect(4, top, NameWidth - 8, RowHeight), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     category->Name);
    for (int32_t column = 1; column <= 6; ++column) {
      const TEventItem* item = column <= 5 ? category->EventByMatychType(column) : nullptr;
      const QString text = column == 6 ? QStringLiteral("All") : item ? item->ShortName() : QString();
      if (text.isEmpty())
        continue;
      const bool selected = column == 6 ? category->Selected : item->Selected;
      const QRect cell(NameWidth + (column - 1) * CellWidth + 2, top + 4, CellWidth - 4, RowHeight - 8);
      if (selected)
        painter.fillRect(cell, colours.color(QPalette::Highlight));
      painter.setPen(Qt::lightGray);
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
      painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
      painter.drawText(cell, Qt::AlignCenter, text);
    }
  }
}

void TCategoryGrid::mousePressEvent(QMouseEvent* event) {
  const auto [row, column] = CellAt(event->position().toPoint());
  FForm.ClickCell(row, column);
  update();
}

TfrmPickEvent2::TfrmPickEvent2(TTournament& tournament, const TXLSWorksheet* workbook, IUserInterface& ui,
                               const TImageList* images, QWidget* parent)
    : QDialog(parent), FForm(tournament, workbook), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPickEvent2"));
  setWindowTitle(QStringLiteral("Events"));
  lvEvent = EventRowsList(nullptr, images, FForm.Rows, true);
  ListView1 = new TCategoryGrid(FForm);
  auto* scroll = new QScrollArea;
  scroll->setWidget(ListView1);
  scroll->setWidgetResizable(false);
  ListView1->resize(ListView1->sizeHint());
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(lvEvent);
  split->addWidget(scroll);
  split->setStretchFactor(1, 3);
  LayOutPicker(*this, split, *FBinder, FForm.Fee, [this] { Button1Click(); });
  resize(560, 600);
  FBinder->Refresh();
}

TfrmPickEvent2::~TfrmPickEvent2() = default;

void TfrmPickEvent2::Button1Click() {
  if (FBinder->Apply(FForm.Apply()))
    accept();
}
