#include "setup/availabilitypage.h"

#include "controls/availabilitycontrols.h"
#include "controls/availabilitygrid.h"
#include "controls/cellcontrolview.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TPreviousNextButtons AddPreviousNextButtons(QWidget* owner, QHBoxLayout& row, TFormBinder& binder,
                                            const TFormField& visible, std::function<void(bool next)> step) {
  TPreviousNextButtons buttons;
  buttons.Previous = new QToolButton(owner);
  buttons.Previous->setObjectName(QStringLiteral("btnPrevious"));
  buttons.Previous->setArrowType(Qt::UpArrow);
  buttons.Next = new QToolButton(owner);
  buttons.Next->setObjectName(QStringLiteral("btnNext"));
  buttons.Next->setArrowType(Qt::DownArrow);
  binder.Follow(visible, buttons.Previous);
  binder.Follow(visible, buttons.Next);
  row.addWidget(buttons.Previous);
  row.addWidget(buttons.Next);
  QObject::connect(buttons.Previous, &QToolButton::clicked, owner, [step] { step(false); });
  QObject::connect(buttons.Next, &QToolButton::clicked, owner, [step] { step(true); });
  return buttons;
}

QWidget* BuildAvailabilityPage(QWidget* owner, TFormBinder& binder, const TAvailabilityPageSetup& setup,
                               TCellControlView*& view) {
  auto* page = new QWidget;
  setup.Grid.SetImages(&listpictures::Images());
  setup.Grid.MatchImageIndex = listpictures::Match;
  view = new TCellControlView;
  view->setObjectName(QStringLiteral("AvailabilityGrid1"));
  view->SetControl(&setup.Grid);
  AttachAvailabilityMenu(setup.Grid, owner, binder, setup.AvailableCaption, setup.NotAvailableCaption);
  auto* top = new QHBoxLayout;
  AddAvailabilityZoomButtons(*top, page, binder, view, setup.Zoom, setup.SetZoom);
  top->addSpacing(12);
  top->addWidget(AvailabilityLegendEntry(QColor(255, 128, 128), QStringLiteral("Not available")));
  top->addStretch();
  auto* copy = new QPushButton(QStringLiteral("Copy from"), page);
  copy->setObjectName(QStringLiteral("btnCopyFrom"));
  copy->setAutoDefault(false);
  binder.Follow(setup.CopyButton, copy);
  binder.OnClick(copy, setup.CopyFrom);
  top->addWidget(copy);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addWidget(view, 1);
  return page;
}
