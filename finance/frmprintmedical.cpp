#include "finance/frmprintmedical.h"

#include "controls/formbinder.h"
#include "finance/qrmedical.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPrintMedical::TfrmPrintMedical(TPrintMedicalForm::TSelectPlayer selectPlayer, IReportRunner& runner,
                                   IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(std::move(selectPlayer), runner) {
  setObjectName(QStringLiteral("frmPrintMedical"));
  setWindowTitle(LoadStr(str::medical::Caption));
  FBinder = std::make_unique<TFormBinder>(ui);
  auto* player = new QLineEdit(this);
  player->setObjectName(QStringLiteral("edtPlayer"));
  player->setReadOnly(true);
  FBinder->Bind(FForm.edtPlayer, player);
  auto* choose = new QPushButton(QStringLiteral("..."), this);
  choose->setObjectName(QStringLiteral("btnPlayer"));
  choose->setAutoDefault(false);
  FBinder->OnClick(choose, [this] { FForm.ChoosePlayer(); });
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  FBinder->Follow(FForm.btnOK, ok);
  FBinder->Follow(FForm.btnCancel, cancel);
  FBinder->OnClick(ok, [this] {
    if (FForm.Ok())
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Player:"), this));
  row->addWidget(player, 1);
  row->addWidget(choose);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  resize(380, 100);
  FBinder->Refresh();
}

TfrmPrintMedical::~TfrmPrintMedical() = default;
