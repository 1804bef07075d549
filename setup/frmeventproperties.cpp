#include "setup/frmeventproperties.h"

#include "controls/cellcontrolview.h"
#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "model/events/stage.h"
#include "model/money/eventprizemoney.h"
#include "setup/availabilitypage.h"
#include "setup/qordrawsetup.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfrmEventProperties::TfrmEventProperties(const TEventPropertiesContext& context, QWidget* parent)
    : QDialog(parent), FForm(context) {
  setObjectName(QStringLiteral("frmEventProperties"));
  setWindowTitle(FForm.Caption);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  FBinder = std::make_unique<TFormBinder>(context.UI, PageControl1);
  PageControl1->addTab(BuildGeneralPage(), QStringLiteral("General"));
  PageControl1->addTab(BuildStagesPage(), QStringLiteral("Stages"));
  PageControl1->addTab(BuildGradingPage(), FForm.Grading.Page.Caption);
  PageControl1->addTab(BuildDrawsPage(), FForm.Draws->Page.Caption);
  PageControl1->addTab(BuildAvailabilityPage(), QStringLiteral("Availability"));
  PageControl1->addTab(BuildPrizeMoneyPage(), QStringLiteral("Prize Money"));
  PageControl1->addTab(BuildDatesPage(), QStringLiteral("Dates"));
  FBinder->AddRefresh([this] {
    using P = TEventPropertiesForm;
    PageControl1->setTabVisible(P::epGrading, FForm.Grading.Page.Visible);
    PageControl1->setTabVisible(P::epDraws, FForm.Draws->Page.Visible);
    PageControl1->setTabVisible(P::epAvailability, FForm.AvailabilityPage.Visible);
    PageControl1->setTabVisible(P::epPrizeMoney, FForm.PrizeMoneyPage.Visible);
    PageControl1->setTabVisible(P::epDates, FForm.DatesPage.Visible);
    PageControl1->widget(P::epDates)->setEnabled(FForm.DatesPage.Enabled);
  });
  FBinder->AddRefresh([this] { ShowStages(); });
  FBinder->AddRefresh([this] { ShowPrizeMoney(); });
  FBinder->AddRefresh([this] { AvailabilityGrid1->viewport()->update(); });

  auto* row = new QHBoxLayout;
  const TPreviousNextButtons arrows =
      AddPreviousNextButtons(this, *row, *FBinder, FForm.PreviousNext, [this](bool next) { Step(next); });
  btnPrevious = arrows.Previous;
  btnNext = arrows.Next;

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  AddDialogButtons(
      *this, *layout, *FBinder, [this] { return FForm.Apply(); }, true, row);
  layout->addLayout(row);
  PageControl1->setCurrentIndex(TEventPropertiesForm::epGeneral);
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
  resize(620, 460);
  FBinder->Refresh();
}

TfrmEventProperties::~TfrmEventProperties() {
  // The view outlives the form member (children go after the members): it lets go first.
  AvailabilityGrid1->SetControl(nullptr);
  FForm.Grid.OnMouseDown = nullptr;
}

void TfrmEventProperties::SetWalk(std::vector<TEvent*> rows) {
  FBinder->Run([this, &rows] { FForm.SetWalk(std::move(rows)); });
}

void TfrmEventProperties::SetEvent(TEvent* event) {
  FBinder->Run([this, event] { FForm.SetEvent(event); });
}

void TfrmEventProperties::ShowStages() {
  lvStages->BeginUpdate();
  lvStages->ClearItems();
  for (const TEventPropertiesForm::TStageRow& stage : FForm.StageRows) {
    TListItem item;
    item.Caption = stage.Name;
    item.SubItems = {stage.Type, QString::number(stage.Draws), QString::number(stage.Entries)};
    item.ImageIndex = 116;
    lvStages->AddItem(item);
  }
  lvStages->EndUpdate();
  lvStages->SetSelected(FForm.SelectedStage);
  if (FForm.SelectedStage >= 0)
    lvStages->scrollTo(lvStages->model()->index(FForm.SelectedStage, 0));
}

void TfrmEventProperties::ShowPrizeMoney() {
  lvPrizeMoney->BeginUpdate();
  lvPrizeMoney->ClearItems();
  for (const TEventPropertiesForm::TPrizeRow& prize : FForm.PrizeRows) {
    TListItem item;
    item.SubItems = {prize.Position, prize.Amount};
    item.ImageIndex = 54;
    lvPrizeMoney->AddItem(item);
  }
  lvPrizeMoney->EndUpdate();
  lvPrizeMoney->SetSelected(FForm.SelectedPrize);
  if (FForm.SelectedPrize >= 0)
    lvPrizeMoney->scrollTo(lvPrizeMoney->model()->index(FForm.SelectedPrize, 0));
}

void TfrmEventProperties::Step(bool next) {
  TApplyResult result;
  FBinder->Run([this, next, &result] { result = next ? FForm.Next() : FForm.Previous(); });
  FBinder->Apply(result);
}

// Page Up and Page Down walk the list; Ctrl+Alt+Shift+U unlocks what the organization keeps
// locked; Delete on the grid is the popup's "available".
bool TfrmEventProperties::TakeKey(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
    Step(key == Qt::Key_PageDown);
    return true;
  }
  const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  if (key == Qt::Key_U && (event->modifiers() & chord) == chord) {
    FBinder->Run([this] { FForm.ToggleLocked(); });
    return true;
  }
  return false;
}

void TfrmEventProperties::keyPressEvent(QKeyEvent* event) {
  if (TakeKey(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TfrmEventProperties::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (TakeKey(key))
      return true;
    if (key->key() == Qt::Key_Delete && watched == AvailabilityGrid1) {
      FBinder->Run([this] { FForm.Grid.Availability_On(); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
