#include "links/gui/frmtvinterface.h"

#include "links/livetv.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmTVInterface::TfrmTVInterface(TLiveTV& tv, QWidget* parent) : QDialog(parent), FForm(tv), FTV(tv) {
  using namespace str::tvinterface;
  setWindowTitle(LoadStr(Caption));
  FForm.Load();
  auto* layout = new QVBoxLayout(this);
  FPages = new QTabWidget(this);
  auto* general = new QWidget(FPages);
  auto* form = new QFormLayout(general);
  FAddress = new QLineEdit(FForm.IPAddress, general);
  FAutoUpdate = new QCheckBox(general);
  FAutoUpdate->setChecked(FForm.AutoUpdate);
  form->addRow(LoadStr(IPAddress), FAddress);
  form->addRow(LoadStr(AutoUpdate), FAutoUpdate);
  auto* grid = new QGridLayout;
  const TStringEntry* captions[] = {&Players, &Tournament, &Standings, &Matches, &Teams, &Add, &Delete};
  int index = 0;
  for (const TStringEntry* caption : captions) {
    auto* button = new QPushButton(LoadStr(*caption), general);
    button->setObjectName(QString::fromLatin1(caption->Text));
    grid->addWidget(button, index / 4, index % 4);
    ++index;
  }
  form->addRow(grid);
  FPages->addTab(general, LoadStr(General));
  FLog = new QPlainTextEdit(FPages);
  FLog->setReadOnly(true);
  FPages->addTab(FLog, LoadStr(Log));
  layout->addWidget(FPages, 1);
  auto* close = new QPushButton(LoadStr(Close), this);
  layout->addWidget(close, 0, Qt::AlignRight);

  // Each send refreshes the log page now, and again when its own line comes back.
  const auto send = [this](void (TTVInterfaceForm::*action)()) {
    return [this, action] {
      (FForm.*action)();
      RefreshLog();
    };
  };
  connect(Button(Players), &QPushButton::clicked, this, send(&TTVInterfaceForm::SendPlayers));
  connect(Button(Tournament), &QPushButton::clicked, this, send(&TTVInterfaceForm::SendTournament));
  connect(Button(Standings), &QPushButton::clicked, this, send(&TTVInterfaceForm::SendStandings));
  connect(Button(Matches), &QPushButton::clicked, this, send(&TTVInterfaceForm::SendMatches));
  Button(Teams)->setEnabled(false);
  connect(close, &QPushButton::clicked, this, &TfrmTVInterface::CloseStoring);
  FTV.OnLogChanged = [this] { RefreshLog(); };
  FPages->setCurrentIndex(FForm.Page);
  RefreshLog();
}

TfrmTVInterface::~TfrmTVInterface() {
  FTV.OnLogChanged = nullptr;
}

QPushButton* TfrmTVInterface::Button(const TStringEntry& caption) const {
  return findChild<QPushButton*>(QString::fromLatin1(caption.Text));
}

void TfrmTVInterface::RefreshLog() {
  FLog->setPlainText(FForm.Log().join(u'\n'));
}

void TfrmTVInterface::CloseStoring() {
  FForm.IPAddress = FAddress->text();
  FForm.AutoUpdate = FAutoUpdate->isChecked();
  FForm.Close();
  accept();
}
