#include "reports/gui/frmplayermatches.h"

#include "foundation/commandguard.h"
#include "foundation/programcontext.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmPlayerMatches::TfrmPlayerMatches(IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(runner) {
  namespace t = str::playermatches;
  setObjectName(QStringLiteral("frmPlayerMatches"));
  setWindowTitle(LoadStr(t::Caption));
  auto* bar = new QToolBar(QStringLiteral("Match"), this);
  bar->setObjectName(QStringLiteral("Match"));
  auto addButton = [this, bar](const char* name, const TStringEntry& caption, std::function<void()> run) {
    QAction* action = bar->addAction(LoadStr(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, run] { Guarded(run); });
    return action;
  };
  addButton("dxBarBtnPrint", t::Print, [this] { FForm.Print(); });
  addButton("dxBarBtnMatchProperties", t::MatchProperties, [this] { FForm.MatchProperties(); });
  addButton("dxBarBtnShowDraw", t::ShowDraw, [this] {
    if (FForm.ShowDraw())
      accept();
  });
  addButton("dxBarBtnShowMatch", t::ShowMatch, [this] {
    if (FForm.ShowMatch())
      accept();
  });
  QAction* close = bar->addAction(LoadStr(t::Close));
  close->setObjectName(QStringLiteral("dxBarBtnClose"));
  connect(close, &QAction::triggered, this, &QDialog::reject);

  lvMatch = new QTreeWidget(this);
  lvMatch->setObjectName(QStringLiteral("lvMatch"));
  lvMatch->setRootIsDecorated(false);
  lvMatch->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvMatch->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvMatch->setHeaderLabels({QString(), LoadStr(t::Draw), LoadStr(t::Round), LoadStr(t::Team1),
                            LoadStr(t::Team2), LoadStr(t::Time), Program().CourtTerm, LoadStr(t::Location),
                            LoadStr(t::Score)});
  const int widths[] = {20, 110, 70, 150, 150, 120, 55, 60, 45};
  for (int c = 0; c < 9; ++c)
    lvMatch->setColumnWidth(c, widths[c]);
  lvMatch->headerItem()->setTextAlignment(3, Qt::AlignRight);
  connect(lvMatch, &QTreeWidget::currentItemChanged, this,
          [this] { FForm.Selected = lvMatch->indexOfTopLevelItem(lvMatch->currentItem()); });
  connect(lvMatch, &QTreeWidget::itemDoubleClicked, this,
          [this] { Guarded([this] { FForm.MatchProperties(); }); });

  lvMatch->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(lvMatch, 1);
  resize(800, 320);
}

void TfrmPlayerMatches::Guarded(const std::function<void()>& handler) {
  RunGuarded(FUI, handler);
}

void TfrmPlayerMatches::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setWindowTitle(FForm.Caption());
  RunGuarded(FUI, [this] {
    FForm.Show();
    Fill();
  });
}

void TfrmPlayerMatches::Fill() {
  lvMatch->clear();
  for (const TPlayerMatchesForm::TRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(lvMatch, {QString(), row.Draw, row.Round, row.Team1, row.Team2, row.Time,
                                               row.Court, row.Location, row.Score});
    if (row.PlayerPlays)
      item->setIcon(0, MatchPicture);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // A clash shows in red.
    const QColor colour = row.Clash ? Qt::red : Qt::black;
    for (int c = 0; c < 9; ++c)
      item->setForeground(c, colour);
  }
  if (FForm.Selected >= 0 && FForm.Selected < lvMatch->topLevelItemCount()) {
    lvMatch->setCurrentItem(lvMatch->topLevelItem(FForm.Selected));
    lvMatch->setFocus();
  }
}

void TfrmPlayerMatches::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Guarded([this] {
      if (FForm.ShowMatch())
        accept();
    });
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TfrmPlayerMatches::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lvMatch && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      keyPressEvent(key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
