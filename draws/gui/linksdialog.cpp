#include "draws/gui/linksdialog.h"

#include "foundation/commandguard.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/link.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmLinks::TfrmLinks(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, ui) {
  using namespace str::drawlinks;
  setWindowTitle(LoadStr(Caption));
  FForm.EditLinkProperties = [this](TLink* link) {
    TfrmLinkProperties properties(link, FUI, this);
    return properties.exec() == QDialog::Accepted;
  };

  auto* layout = new QVBoxLayout(this);
  auto* toolBar = new QToolBar(this);
  FMenu = new QMenu(this);
  const auto addAction = [&](const TStringEntry& text, auto command) {
    QAction* action = new QAction(LoadStr(text), this);
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    toolBar->addAction(action);
    FMenu->addAction(action);
    return action;
  };
  addAction(Properties, [this] { FForm.Properties(); });
  addAction(AddLink, [this] { FForm.AddLink(); });
  addAction(DeleteLink, [this] { FForm.DeleteLink(); });
  addAction(ShowSource, [this] { FForm.ShowLinkSource(); });
  addAction(ShowTarget, [this] { FForm.ShowLinkTarget(); });
  addAction(Forward, [this] { FForm.Forward(); });
  QAction* close = new QAction(LoadStr(Close), this);
  connect(close, &QAction::triggered, this, &QDialog::accept);
  toolBar->addAction(close);
  FMenu->addAction(close);
  layout->addWidget(toolBar);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  FDraws = new QTreeWidget(splitter);
  FDraws->setRootIsDecorated(false);
  FDraws->setHeaderLabels({LoadStr(Draw), LoadStr(Ready)});
  FDraws->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  FLinks = new QTreeWidget(splitter);
  FLinks->setRootIsDecorated(false);
  FLinks->setHeaderLabels({LoadStr(Link), LoadStr(Status), LoadStr(Team), LoadStr(Target)});
  FLinks->setContextMenuPolicy(Qt::CustomContextMenu);
  FLinks->installEventFilter(this);
  layout->addWidget(splitter);

  connect(FDraws, &QTreeWidget::currentItemChanged, this, [this] {
    const int index = FDraws->indexOfTopLevelItem(FDraws->currentItem());
    if (index >= 0 && index != FForm.SelectedDraw) {
      FForm.SelectDraw(index);
      FillLinks();
    }
  });
  connect(FLinks, &QTreeWidget::currentItemChanged, this,
          [this] { FForm.SelectedLink = FLinks->indexOfTopLevelItem(FLinks->currentItem()); });
  connect(FLinks, &QTreeWidget::itemDoubleClicked, this, [this] { Run([this] { FForm.Properties(); }); });
  connect(FLinks, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { FMenu->popup(FLinks->viewport()->mapToGlobal(at)); });
  FillDraws();
  resize(640, 480);
}

template <class Command>
void TfrmLinks::Run(Command command) {
  RunGuarded(FUI, command);
  FillDraws();
  if (FForm.CloseRequested)
    accept();
}

void TfrmLinks::ShowDraw(const TDraw* draw) {
  FForm.ShowDraw(draw);
  FillDraws();
  if (QTreeWidgetItem* item = FDraws->currentItem())
    FDraws->scrollToItem(item);
}

void TfrmLinks::FillDraws() {
  const QSignalBlocker block(FDraws);
  FDraws->clear();
  for (const TDrawLinksForm::TDrawRow& row : FForm.Draws)
    new QTreeWidgetItem(FDraws, {row.Name, row.Ready});
  if (FForm.SelectedDraw >= 0)
    FDraws->setCurrentItem(FDraws->topLevelItem(FForm.SelectedDraw));
  FillLinks();
}

void TfrmLinks::FillLinks() {
  const QSignalBlocker block(FLinks);
  FLinks->clear();
  for (const TDrawLinksForm::TLinkRow& row : FForm.Links) {
    auto* item = new QTreeWidgetItem(FLinks, {row.Name, row.Status, row.Team, row.Target});
    if (row.Red)
      for (int column = 0; column < 4; ++column)
        item->setForeground(column, Qt::red);
  }
  if (FForm.SelectedLink >= 0) {
    FLinks->setCurrentItem(FLinks->topLevelItem(FForm.SelectedLink));
    FLinks->scrollToItem(FLinks->currentItem());
  }
}

bool TfrmLinks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FLinks && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Run([this] { FForm.Properties(); });
      return true;
    }
    if (key == Qt::Key_Delete) {
      Run([this] { FForm.DeleteLink(); });
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

TfrmLinkProperties::TfrmLinkProperties(TLink* link, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(link, ui) {
  using namespace str::drawlinks;
  setWindowTitle(LoadStr(PropertiesCaption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(Name), this));
  FName = new QLineEdit(this);
  layout->addWidget(FName);
  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { ApplyName(); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (ApplyName())
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  SetLink(link);
}

void TfrmLinkProperties::SetLink(TLink* link) {
  FForm.Link = link;
  FName->setText(link ? link->Name : QString());
}

bool TfrmLinkProperties::ApplyName() {
  FForm.Name = FName->text();
  if (FForm.Apply())
    return true;
  if (FForm.FocusName)
    FName->setFocus();
  return false;
}
