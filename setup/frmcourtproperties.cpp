#include "setup/frmcourtproperties.h"

#include "controls/cellcontrolview.h"
#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"
#include "foundation/programcontext.h"
#include "setup/availabilitypage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfrmCourtProperties::TfrmCourtProperties(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs,
                                         QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, dialogs) {
  setObjectName(QStringLiteral("frmCourtProperties"));
  setWindowTitle(FForm.Caption);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  FBinder = std::make_unique<TFormBinder>(ui, PageControl1);
  PageControl1->addTab(BuildGeneralPage(), QStringLiteral("General"));
  PageControl1->addTab(BuildAvailabilityPage(), QStringLiteral("Availability"));
  PageControl1->setTabVisible(TCourtPropertiesForm::cpAvailability, FForm.AvailabilityPageVisible);

  auto* row = new QHBoxLayout;
  const TPreviousNextButtons arrows =
      AddPreviousNextButtons(this, *row, *FBinder, FForm.PreviousNext, [this](bool next) { Step(next); });
  btnPrevious = arrows.Previous;
  btnNext = arrows.Next;
  AvailabilityGrid1->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  AddDialogButtons(
      *this, *layout, *FBinder, [this] { return FForm.Apply(); }, true, row);
  layout->addLayout(row);
  FBinder->AddRefresh([this] { AvailabilityGrid1->viewport()->update(); });
  resize(640, 420);
  FBinder->Refresh();
}

TfrmCourtProperties::~TfrmCourtProperties() {
  // The view outlives the form member (children go after the members): it lets go first.
  AvailabilityGrid1->SetControl(nullptr);
  FForm.Grid.OnMouseDown = nullptr;
}

QWidget* TfrmCourtProperties::BuildGeneralPage() {
  auto* page = new QWidget;
  auto* name = new QLineEdit(page);
  name->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.Name, name);
  auto* locationCaption = new QLabel(QStringLiteral("Location:"), page);
  auto* location = new QLabel(page);
  location->setObjectName(QStringLiteral("lblLocation"));
  FBinder->Bind(FForm.LocationName, location);
  FBinder->Follow(FForm.LocationLabel, locationCaption);
  auto* surfaceCaption = new QLabel(QStringLiteral("Surface:"), page);
  auto* surface = new QComboBox(page);
  surface->setObjectName(QStringLiteral("cbSurface"));
  FBinder->Bind(FForm.Surface, surface);
  FBinder->Follow(FForm.Surface, surfaceCaption);
  auto* hint = new QLabel(page);
  hint->setObjectName(QStringLiteral("lblSurfaceHint"));
  hint->setWordWrap(true);
  FBinder->Bind(FForm.SurfaceHint, hint);
  auto* form = new QFormLayout;
  form->addRow(Program().CourtTerm + u':', name);
  form->addRow(locationCaption, location);
  form->addRow(surfaceCaption, surface);
  form->addRow(QString(), hint);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addStretch();
  return page;
}

QWidget* TfrmCourtProperties::BuildAvailabilityPage() {
  return ::BuildAvailabilityPage(this, *FBinder,
                                 {FForm.Grid, FForm.AvailableCommand, FForm.NotAvailableCommand,
                                  [this] { return FForm.ZoomMinutes; },
                                  [this](int32_t minutes) { FForm.SetZoom(minutes); }, FForm.CopyFromButton,
                                  [this] { FForm.CopyFrom(); }},
                                 AvailabilityGrid1);
}

void TfrmCourtProperties::Step(bool next) {
  if (!FForm.PreviousNext.Visible)
    return;
  TApplyResult result;
  FBinder->Run([this, next, &result] { result = next ? FForm.Next() : FForm.Previous(); });
  FBinder->Apply(result);
}

bool TfrmCourtProperties::StepKey(int key) {
  if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
    return false;
  Step(key == Qt::Key_PageDown);
  return true;
}

void TfrmCourtProperties::keyPressEvent(QKeyEvent* event) {
  if (StepKey(event->key())) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The grid would scroll with the page keys; the dialog sees them first. Del is the popup's
// "available" command (the grid itself takes the space bar and the full stop).
bool TfrmCourtProperties::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (StepKey(key))
      return true;
    if (key == Qt::Key_Delete && watched == AvailabilityGrid1) {
      FBinder->Run([this] { FForm.Grid.Availability_On(); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmCourtProperties::SetCourt(TCourt* court) {
  FBinder->Run([this, court] { FForm.SetCourt(court); });
}

void TfrmCourtProperties::SetWalk(TCourtWalk* walk) {
  FBinder->Run([this, walk] { FForm.SetWalk(walk); });
}
