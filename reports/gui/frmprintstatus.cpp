#include "reports/gui/frmprintstatus.h"

#include "foundation/commandguard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmPrintStatus::TfrmPrintStatus(TStatusListKind kind, TTournament& tournament, IReportRunner& runner,
                                 IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(kind, tournament, runner) {
  setObjectName(kind == TStatusListKind::Walkovers ? QStringLiteral("frmPrintWalkovers")
                                                   : QStringLiteral("frmPrintWithdrawn"));
  setWindowTitle(LoadStr(str::printstatus::Caption));
  FList = new QTreeWidget(this);
  FList->setObjectName(QStringLiteral("lvStatus"));
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({LoadStr(str::printstatus::Status)});
  for (const TPrintStatusForm::TStatusItem& status : FForm.lvStatus) {
    auto* item = new QTreeWidgetItem(FList, {status.Text});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, status.Checked ? Qt::Checked : Qt::Unchecked);
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Button2"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < FList->topLevelItemCount(); ++i)
      FForm.lvStatus[size_t(i)].Checked = FList->topLevelItem(i)->checkState(0) == Qt::Checked;
    RunGuarded(FUI, [this] { FForm.Ok(); });
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FList);
  layout->addLayout(buttons);
  resize(300, 320);
}
