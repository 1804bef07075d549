#include "federation/gui/frmplayervalidationdb.h"

#include "federation/playervalidationdbform.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

TfrmPlayerValidationDB::TfrmPlayerValidationDB(TPlayerValidationDBForm& form, IUserInterface& ui, QWidget* owner)
    : QDialog(owner), FForm(form), FUI(ui) {
  setObjectName(QStringLiteral("frmPlayerValidationDB"));
  setWindowTitle(tr("Player Validation"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(tr("Player Validation"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  lvPlayer = new QTreeWidget;
  lvPlayer->setObjectName(QStringLiteral("lvPlayer"));
  lvPlayer->setRootIsDecorated(false);
  lvPlayer->setHeaderLabels({tr("Player"), Program().MemberIDCaption, tr("Status")});
  layout->addWidget(lvPlayer, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = new QPushButton(tr("Close"));
  close->setObjectName(QStringLiteral("btnNext"));
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  resize(560, 420);
}

void TfrmPlayerValidationDB::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (FDone)
    return;
  FDone = true;
  try {
    TBusyCursor busy(FUI);
    FForm.Run();
  } catch (const std::exception& e) {
    // Nothing escapes the event: what was validated is listed, the failure said.
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
  }
  Fill();
}

void TfrmPlayerValidationDB::Fill() {
  lvPlayer->clear();
  for (const TPlayerValidationDBForm::TRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(lvPlayer, {row.Name, row.MemberID, row.Status});
    item->setData(0, Qt::UserRole, row.Female ? 2 : 1);
    lvPlayer->scrollToItem(item);
  }
}
