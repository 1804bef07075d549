#include "results/roundrobinresults.h"

#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/matches/match.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

bool RecordRoundRobinClick(TMatch* clicked, IUserInterface& ui) {
  if (!clicked)
    return false;
  const int32_t planning = clicked->Planning();
  TMatch* match = clicked->IsMatch() ? clicked : clicked->ReverseMatch();
  if (!match)
    return false;
  const int32_t winner = planning / 1000 >= planning % 1000 ? 2 : 1;
  if (match->Winner() == winner)
    return false;
  if (match->Winner() != 0) {
    const QString question =
        LoadStr(str::roundrobin::Overwrite).replace(QStringLiteral("%s"), match->Score());
    if (!ui.AskYesNo(TMessageKind::Confirmation, question))
      return false;
  }
  match->SetWinner(winner);
  // The click is the whole result: no set, tie-break or status of an earlier one stays
  // beside the new winner.
  match->SetScores(1, 1, winner == 1 ? 1 : 0);
  match->SetScores(1, 2, winner == 2 ? 1 : 0);
  match->SetScores(1, 3, -1);
  for (int32_t set = 2; set <= TScore::NumSets; ++set) {
    match->SetScores(set, 1, 0);
    match->SetScores(set, 2, 0);
    match->SetScores(set, 3, -1);
  }
  match->SetScoreStatus(0);
  match->ProcessWinner();
  if (TDraw* draw = match->Draw(); draw && draw->Ready() && !draw->IsRankingUnique())
    ui.ShowMessage(TMessageKind::Warning, LoadStr(str::roundrobin::Tied));
  return true;
}

TfrmRoundRobinResults::TfrmRoundRobinResults(IUserInterface& ui, QWidget* parent) : QDialog(parent), FUI(ui) {
  setObjectName(QStringLiteral("frmRoundRobinResults"));
  setWindowTitle(LoadStr(str::roundrobin::Caption));
  auto* bar = new QToolBar(LoadStr(str::roundrobin::Standings), this);
  auto* close = new QPushButton(LoadStr(str::roundrobin::Close), bar);
  close->setObjectName(QStringLiteral("dxBarBtnClose"));
  bar->addWidget(close);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  FPages = new QTabWidget(this);
  FPages->setObjectName(QStringLiteral("pgDraw"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  layout->addWidget(FPages);
  resize(800, 500);
}

TfrmRoundRobinResults::~TfrmRoundRobinResults() {
  // The views are borrowed: off their pages before the pages go, so they outlive the dialog.
  for (IRoundRobinDrawView* view : FViews)
    if (QWidget* widget = view->ViewWidget(); widget && FPages->isAncestorOf(widget))
      widget->setParent(nullptr);
}

void TfrmRoundRobinResults::SetKorvelDraw(IRoundRobinDrawView* view) {
  FViews.push_back(view);
  auto* sheet = new QWidget;
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* widget = view->ViewWidget();
  widget->setParent(sheet);
  layout->addWidget(widget);
  widget->show();
  QString caption = view->GetTabName();
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  FPages->addTab(sheet, caption);
  view->SetMouseDown(
      [this, view](Qt::MouseButton button, int x, int y) { DrawMouseDown(view, button, x, y); });
}

void TfrmRoundRobinResults::DrawMouseDown(IRoundRobinDrawView* view, Qt::MouseButton button, int, int) {
  if (button != Qt::LeftButton)
    return;
  if (RecordRoundRobinClick(view->SelectedMatch(), FUI))
    view->Repaint();
}
