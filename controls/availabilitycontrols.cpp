#include "controls/availabilitycontrols.h"

#include "controls/availabilitygrid.h"
#include "controls/cellcontrolview.h"
#include "controls/formbinder.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <memory>
#include <vector>

QWidget* AvailabilityLegendEntry(const QColor& colour, const QString& text) {
  auto* entry = new QWidget;
  auto* layout = new QHBoxLayout(entry);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* swatch = new QLabel;
  swatch->setFixedSize(14, 14);
  swatch->setStyleSheet(QStringLiteral("background:%1; border:1px solid #a0a0a0;").arg(colour.name()));
  layout->addWidget(swatch);
  layout->addWidget(new QLabel(text));
  return entry;
}

void AddAvailabilityZoomButtons(QBoxLayout& row, QWidget* owner, TFormBinder& binder, TCellControlView* view,
                                std::function<int32_t()> current, std::function<void(int32_t minutes)> zoom) {
  auto* group = new QButtonGroup(owner);
  auto buttons = std::make_shared<std::vector<QPointer<QToolButton>>>();
  for (int32_t minutes : {15, 30, 60}) {
    auto* button = new QToolButton;
    button->setText(QString::number(minutes));
    button->setObjectName(QStringLiteral("btnZoom%1").arg(minutes));
    button->setCheckable(true);
    group->addButton(button);
    buttons->push_back(button);
    row.addWidget(button);
    QObject::connect(button, &QToolButton::clicked, owner,
                     [&binder, zoom, minutes] { binder.Run([&zoom, minutes] { zoom(minutes); }); });
  }
  QPointer<TCellControlView> shown(view);
  binder.AddRefresh([buttons, shown, current] {
    for (const QPointer<QToolButton>& button : *buttons)
      if (button)
        button->setChecked(button->text().toInt() == current());
    if (shown)
      shown->viewport()->update();
  });
}

void AttachAvailabilityMenu(TAvailabilityGrid& grid, QWidget* owner, TFormBinder& binder,
                            QString availableCaption, QString notAvailableCaption) {
  grid.OnMouseDown = [&grid, owner, &binder, availableCaption, notAvailableCaption](
                         TCustomKorvelGrid*, Qt::MouseButton button, Qt::KeyboardModifiers, int32_t,
                         int32_t) {
    if (button != Qt::RightButton)
      return;
    QMenu menu(owner);
    QAction* on = menu.addAction(availableCaption);
    QAction* off = menu.addAction(notAvailableCaption);
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == on)
      binder.Run([&grid] { grid.Availability_On(); });
    else if (chosen == off)
      binder.Run([&grid] { grid.Availability_Off(); });
  };
}
