#include "online/gui/internetentriesdialog.h"

#include "model/kernel/tournament.h"
#include "online/downloadacceptanceform.h"
#include "online/internetentriesform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The title, subtitle and page stack above a wizard's pages.
void AddWizardHeader(QDialog* dialog, QVBoxLayout* layout, QLabel*& title, QLabel*& subtitle,
                     QStackedWidget*& pages) {
  title = new QLabel(dialog);
  title->setStyleSheet(QStringLiteral("font-weight:bold; font-size:12pt;"));
  subtitle = new QLabel(dialog);
  subtitle->setWordWrap(true);
  layout->addWidget(title);
  layout->addWidget(subtitle);
  pages = new QStackedWidget(dialog);
  layout->addWidget(pages, 1);
}

// Cancel, "< Back" and "Next >" below a wizard's pages.
void AddWizardButtons(QDialog* dialog, QVBoxLayout* layout, QPushButton*& cancel, QPushButton*& back,
                      QPushButton*& next) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
  back = new QPushButton(QStringLiteral("< Back"), dialog);
  next = new QPushButton(QStringLiteral("Next >"), dialog);
  buttons->addWidget(cancel);
  buttons->addWidget(back);
  buttons->addWidget(next);
  layout->addLayout(buttons);
}

}  // namespace

TfrmInternetEntries::TfrmInternetEntries(TInternetEntriesForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Tournament Online"));
  resize(760, 520);
  auto* layout = new QVBoxLayout(this);
  AddWizardHeader(this, layout, FTitle, FSubtitle, FPages);

  auto* information = new QLabel(
      QStringLiteral("This wizard will help you pickup entries from the internet.\r\n\r\nYou can select which entries "
                     "you want to add to your tournament.\r\nIf the events of an online entry are different from the "
                     "same player in your tournament it will show up in red.\r\n\r\nClick next to continue."));
  information->setWordWrap(true);
  information->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  FPages->addWidget(information);

  auto* pickup = new QWidget;
  auto* pickupLayout = new QVBoxLayout(pickup);
  FLog = new QListWidget(pickup);
  pickupLayout->addWidget(FLog);
  FSaveFiles = new QCheckBox(QStringLiteral("SaveFiles"), pickup);
  FSaveFiles->hide();
  pickupLayout->addWidget(FSaveFiles);
  FPages->addWidget(pickup);

  FTabs = new QTabWidget;
  const QStringList captions = TInternetEntriesForm::ListCaptions();
  for (int list = 0; list < TInternetEntriesForm::ListCount; ++list) {
    FLists[list] = new QTreeWidget;
    FLists[list]->setRootIsDecorated(false);
    FTabs->addTab(FLists[list], captions[list]);
  }
  FPages->addWidget(FTabs);

  auto* progress = new QWidget;
  auto* progressLayout = new QVBoxLayout(progress);
  FProgress = new QProgressBar(progress);
  progressLayout->addWidget(FProgress);
  progressLayout->addStretch();
  FPages->addWidget(progress);

  auto* print = new QWidget;
  auto* printLayout = new QVBoxLayout(print);
  FFilter = new QComboBox(print);
  FFilter->addItems({QStringLiteral("All online entries"), QStringLiteral("All new entries")});
  printLayout->addWidget(FFilter);
  FOnePage = new QCheckBox(QStringLiteral("1 page per player"), print);
  printLayout->addWidget(FOnePage);
  FPrint = new QPushButton(QStringLiteral("Print"), print);
  printLayout->addWidget(FPrint, 0, Qt::AlignLeft);
  printLayout->addStretch();
  FPages->addWidget(print);

  AddWizardButtons(this, layout, FCancel, FBack, FNext);

  F.Changed = [this] {
    Refresh();
    QApplication::processEvents();
  };
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FBack, &QPushButton::clicked, this, [this] {
    Pull();
    F.Back();
    Refresh();
  });
  connect(FNext, &QPushButton::clicked, this, [this] {
    Pull();
    const bool close = F.Next();
    Refresh();
    if (close)
      F.CloseRequested ? reject() : accept();
  });
  connect(FPrint, &QPushButton::clicked, this, [this] {
    Pull();
    if (Print)
      Print();
  });
  Refresh();
}

void TfrmInternetEntries::Pull() {
  F.SaveFiles = FSaveFiles->isChecked();
  F.Filter = FFilter->currentIndex();
  F.OnePagePerPlayer = FOnePage->isChecked();
  for (int list = 0; list < TInternetEntriesForm::ListCount; ++list)
    for (int k = 0; k < FLists[list]->topLevelItemCount() && k < static_cast<int>(F.Lists[list].size()); ++k)
      F.Lists[list][k].Checked = FLists[list]->topLevelItem(k)->checkState(0) == Qt::Checked;
}

void TfrmInternetEntries::Refresh() {
  FTitle->setText(F.Title());
  FSubtitle->setText(F.Subtitle());
  FPages->setCurrentIndex(F.Page());
  FNext->setText(F.NextCaption());
  FNext->setEnabled(F.NextEnabled());
  FBack->setEnabled(F.BackEnabled());
  FCancel->setEnabled(F.CancelEnabled());
  FPrint->setVisible(static_cast<bool>(Print));
  if (FLog->count() != static_cast<int>(F.Log.size())) {
    FLog->clear();
    for (const auto& line : F.Log) {
      auto* item = new QListWidgetItem(line.Text, FLog);
      if (line.Mark == TInternetEntriesForm::lmWarning)
        item->setForeground(QColor(0x99, 0x66, 0x00));
      else if (line.Mark == TInternetEntriesForm::lmError)
        item->setForeground(Qt::red);
    }
  }
  const auto groupColumns = TInternetEntriesForm::GroupColumns(F.Services().Tournament->Sport());
  for (int list = 0; list < TInternetEntriesForm::ListCount; ++list) {
    QTreeWidget* tree = FLists[list];
    const bool group = list >= TInternetEntriesForm::lvGroupEntries;
    if (tree->topLevelItemCount() != static_cast<int>(F.Lists[list].size())) {
      tree->clear();
      if (group) {
        QStringList headers;
        for (const auto& column : groupColumns)
          headers << column.Caption;
        tree->setHeaderLabels(headers);
      } else {
        tree->setHeaderLabels(TInternetEntriesForm::EntrantColumns());
      }
      for (const auto& row : F.Lists[list]) {
        auto* item = new QTreeWidgetItem(tree, row.Columns);
        item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
        if (row.Red)
          for (int c = 0; c < row.Columns.size(); ++c)
            item->setForeground(c, Qt::red);
      }
    } else {
      for (int k = 0; k < tree->topLevelItemCount(); ++k)
        tree->topLevelItem(k)->setCheckState(0, F.Lists[list][k].Checked ? Qt::Checked : Qt::Unchecked);
    }
    FTabs->setTabVisible(list, F.TabVisible[list]);
  }
  FProgress->setMaximum(F.ProgressMax);
  FProgress->setValue(F.Progress);
}

void TfrmInternetEntries::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (F.Page() == TInternetEntriesForm::pgEntries && mods == Qt::ControlModifier &&
      (event->key() == Qt::Key_A || event->key() == Qt::Key_N)) {
    Pull();
    F.CheckAll(FTabs->currentIndex(), event->key() == Qt::Key_A);
    Refresh();
    return;
  }
  if (mods == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) && event->key() == Qt::Key_F5) {
    FSaveFiles->show();
    return;
  }
  QDialog::keyPressEvent(event);
}

TfrmDownloadAcceptance::TfrmDownloadAcceptance(TDownloadAcceptanceForm& form, QWidget* parent)
    : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("KNLTB Acceptatie Wizard"));
  resize(520, 360);
  auto* layout = new QVBoxLayout(this);
  AddWizardHeader(this, layout, FTitle, FSubtitle, FPages);
  auto* first = new QWidget;
  auto* firstLayout = new QVBoxLayout(first);
  auto* text = new QLabel(QStringLiteral(
      "Er zijn alleen acceptatie lijsten beschikbaar voor bepaalde KNLTB toernooien zoals JRT en NRT toernooien.\r\n\r\n"
      "Voor overige toernooien loopt de inschrijving niet via de KNLTB en kunt u geen acceptatielijsten downloaden."));
  text->setWordWrap(true);
  firstLayout->addWidget(text);
  firstLayout->addWidget(new QLabel(QStringLiteral("Toernooinummer:"), first));
  FKeys = new QComboBox(first);
  FKeys->addItems(F.Keys);
  firstLayout->addWidget(FKeys);
  FSaveFiles = new QCheckBox(QStringLiteral("SaveFiles"), first);
  FSaveFiles->hide();
  firstLayout->addWidget(FSaveFiles);
  firstLayout->addStretch();
  FPages->addWidget(first);
  auto* second = new QWidget;
  auto* secondLayout = new QVBoxLayout(second);
  secondLayout->addWidget(new QLabel(QStringLiteral("Progress:"), second));
  FProgress = new QProgressBar(second);
  secondLayout->addWidget(FProgress);
  secondLayout->addStretch();
  FPages->addWidget(second);

  QPushButton* cancel = nullptr;
  AddWizardButtons(this, layout, cancel, FBack, FNext);
  F.Changed = [this] {
    Refresh();
    QApplication::processEvents();
  };
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(FBack, &QPushButton::clicked, this, [this] {
    F.Back();
    Refresh();
  });
  connect(FNext, &QPushButton::clicked, this, [this] {
    F.Chosen = FKeys->currentIndex();
    F.SaveFiles = FSaveFiles->isChecked();
    FNext->setEnabled(false);
    const bool close = F.Next();
    FNext->setEnabled(true);
    Refresh();
    if (close)
      accept();
  });
  Refresh();
}

void TfrmDownloadAcceptance::Refresh() {
  FTitle->setText(F.Title());
  FSubtitle->setText(F.Subtitle());
  FPages->setCurrentIndex(F.Page());
  FNext->setText(F.NextCaption());
  FBack->setEnabled(F.BackEnabled());
  FProgress->setMaximum(F.ProgressMax);
  FProgress->setValue(F.Progress);
}

void TfrmDownloadAcceptance::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) &&
      event->key() == Qt::Key_F5) {
    FSaveFiles->show();
    return;
  }
  QDialog::keyPressEvent(event);
}
