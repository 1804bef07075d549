#include "finance/frmprintprizemoney.h"

#include "controls/formbinder.h"
#include "finance/qrprizemoney.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPrintPrizeMoney::TfrmPrintPrizeMoney(TTournament& tournament, IReportRunner& runner, IUserInterface& ui,
                                         QWidget* parent)
    : QDialog(parent), FForm(tournament, runner, ui) {
  setObjectName(QStringLiteral("frmPrintPrizeMoney"));
  setWindowTitle(LoadStr(str::prizemoney::Caption));
  FBinder = std::make_unique<TFormBinder>(ui);
  auto* only = new QCheckBox(FForm.chkOnlyPrizeMoney.Caption, this);
  only->setObjectName(QStringLiteral("chkOnlyPrizeMoney"));
  FBinder->Bind(FForm.chkOnlyPrizeMoney, only);
  auto* excel = new QPushButton(QStringLiteral("Excel"), this);
  excel->setObjectName(QStringLiteral("Button3"));
  excel->setAutoDefault(false);
  auto* print = new QPushButton(QStringLiteral("Print"), this);
  print->setObjectName(QStringLiteral("Button1"));
  print->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Button2"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  FBinder->OnClick(excel, [this] { FForm.ExportWorkbook(); });
  FBinder->OnClick(print, [this] {
    FForm.Print();
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(excel);
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(only);
  layout->addLayout(buttons);
  setFixedSize(sizeHint().expandedTo(QSize(320, 100)));
  FBinder->Refresh();
}

TfrmPrintPrizeMoney::~TfrmPrintPrizeMoney() = default;
