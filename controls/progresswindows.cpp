#include "controls/progresswindows.h"

#include "foundation/gui/sysarchivegraphics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmProgress::TfrmProgress(QWidget* owner, const QString& caption) : QDialog(owner) {
  setWindowTitle(caption);
  setWindowModality(Qt::ApplicationModal);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* layout = new QHBoxLayout(this);
  auto* picture = new QLabel(this);
  QImage busy;
  // A damaged system archive must not stop the operation that shows this window.
  try {
    LoadGraphicFromSysArchive(busy, QStringLiteral("busy.bmp"));
  } catch (...) {
  }
  if (!busy.isNull())
    picture->setPixmap(QPixmap::fromImage(busy));
  layout->addWidget(picture);
  FBar = new QProgressBar(this);
  FBar->setRange(0, 100);
  FBar->setValue(0);
  FBar->setMinimumWidth(260);
  layout->addWidget(FBar, 1);
}

void TfrmProgress::SetPosition(int32_t position) {
  FBar->setValue(std::clamp(position, 0, 100));
}

void TfrmProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QApplication::processEvents();
}

TFormProgressDialog::TFormProgressDialog(QWidget* owner, TFormProgress& progress)
    : QDialog(owner), FProgress(progress) {
  auto* layout = new QVBoxLayout(this);
  FAction = new QLabel(this);
  layout->addWidget(FAction);
  FBar = new QProgressBar(this);
  layout->addWidget(FBar);
  FPages = new QTabWidget(this);
  FTasks = new QTreeWidget(FPages);
  FTasks->setColumnCount(2);
  FTasks->setRootIsDecorated(false);
  FTasks->header()->hide();
  FTasks->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  FPages->addTab(FTasks, LoadStr(str::progress::Tasks));
  FErrors = new QListWidget(FPages);
  FPages->addTab(FErrors, LoadStr(str::progress::Errors));
  layout->addWidget(FPages, 1);
  auto* bottom = new QHBoxLayout;
  FStatus = new QLabel(this);
  bottom->addWidget(FStatus, 1);
  FButton = new QPushButton(this);
  bottom->addWidget(FButton);
  layout->addLayout(bottom);
  connect(FButton, &QPushButton::clicked, this, [this] {
    if (FProgress.ButtonClick())
      hide();
  });
  resize(480, 360);
  FProgress.SetView(this);
  Changed();
}

TFormProgressDialog::~TFormProgressDialog() {
  FProgress.SetView(nullptr);
}

void TFormProgressDialog::Changed() {
  FAction->setText(FProgress.Action());
  if (FProgress.Marquee())
    FBar->setRange(0, 0);
  else {
    FBar->setRange(0, std::max(FProgress.Maximum(), 1));
    FBar->setValue(std::min(FProgress.Position(), std::max(FProgress.Maximum(), 1)));
  }
  FButton->setText(FProgress.ButtonCaption());
  FStatus->setText(FProgress.StatusPanel());
  const auto& tasks = FProgress.Tasks();
  while (FTasks->topLevelItemCount() > int(tasks.size()))
    delete FTasks->takeTopLevelItem(FTasks->topLevelItemCount() - 1);
  for (size_t i = 0; i < tasks.size(); ++i) {
    QTreeWidgetItem* item = FTasks->topLevelItem(int(i));
    if (!item)
      item = new QTreeWidgetItem(FTasks);
    item->setText(0, tasks[i].Name);
    item->setText(1, tasks[i].StatusText);
  }
  if (FProgress.CurrentTask() >= 0 && FProgress.CurrentTask() < FTasks->topLevelItemCount())
    FTasks->scrollToItem(FTasks->topLevelItem(FProgress.CurrentTask()));
  if (FErrors->count() != FProgress.Errors().size()) {
    FErrors->clear();
    FErrors->addItems(FProgress.Errors());
  }
  FPages->setCurrentIndex(FProgress.ActivePage() == TFormProgress::pgErrors ? 1 : 0);
}

void TFormProgressDialog::ProcessEvents() {
  QApplication::processEvents();
}

void TFormProgressDialog::closeEvent(QCloseEvent* event) {
  if (FProgress.CanClose())
    event->accept();
  else
    event->ignore();
}

void TFormProgressDialog::reject() {
  if (FProgress.CanClose())
    QDialog::reject();
}
