#include "controls/dialogbuttons.h"

#include "controls/formbinder.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

QHBoxLayout* DateTimeRow(TFormBinder& binder, TDateField& date, TTimeField* time, std::function<void()> now) {
  auto* row = new QHBoxLayout;
  auto* picker = new QDateEdit;
  picker->setObjectName(QStringLiteral("dtDate"));
  picker->setCalendarPopup(true);
  binder.Bind(date, picker);
  row->addWidget(picker);
  if (time) {
    auto* box = new QLineEdit;
    box->setObjectName(QStringLiteral("edtTime"));
    binder.Bind(*time, box);
    row->addWidget(box);
  }
  auto* button = new QPushButton(QStringLiteral("Now"));
  button->setObjectName(QStringLiteral("btnNow"));
  button->setAutoDefault(false);
  binder.OnClick(button, std::move(now));
  row->addWidget(button);
  return row;
}

TDialogButtons AddDialogButtons(QDialog& dialog, QBoxLayout& layout, TFormBinder& binder,
                                std::function<TApplyResult()> apply, bool withApply, QHBoxLayout* row) {
  TDialogButtons buttons;
  const bool ownRow = row == nullptr;
  if (ownRow)
    row = new QHBoxLayout;
  row->addStretch();
  buttons.Ok = new QPushButton(QStringLiteral("OK"), &dialog);
  buttons.Ok->setObjectName(QStringLiteral("btnOK"));
  buttons.Ok->setDefault(true);
  buttons.Cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  buttons.Cancel->setObjectName(QStringLiteral("btnCancel"));
  buttons.Cancel->setAutoDefault(false);
  row->addWidget(buttons.Ok);
  row->addWidget(buttons.Cancel);
  if (withApply) {
    buttons.Apply = new QPushButton(QStringLiteral("Apply"), &dialog);
    buttons.Apply->setObjectName(QStringLiteral("btnApply"));
    buttons.Apply->setAutoDefault(false);
    row->addWidget(buttons.Apply);
    binder.OnClick(buttons.Apply, [&binder, apply] { binder.Apply(apply()); });
  }
  if (ownRow)
    layout.addLayout(row);
  QObject::connect(buttons.Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  binder.OnClick(buttons.Ok, [&dialog, &binder, apply] {
    if (binder.Apply(apply()))
      dialog.accept();
  });
  return buttons;
}

TDialogButtons AddPickerButtons(QDialog& dialog, QBoxLayout& layout, std::function<void()> ok) {
  TDialogButtons buttons;
  auto* row = new QHBoxLayout;
  row->addStretch();
  buttons.Ok = new QPushButton(QStringLiteral("OK"), &dialog);
  buttons.Ok->setObjectName(QStringLiteral("btnOK"));
  buttons.Ok->setDefault(true);
  buttons.Cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  buttons.Cancel->setObjectName(QStringLiteral("btnCancel"));
  buttons.Cancel->setAutoDefault(false);
  row->addWidget(buttons.Ok);
  row->addWidget(buttons.Cancel);
  layout.addLayout(row);
  QObject::connect(buttons.Ok, &QPushButton::clicked, &dialog, std::move(ok));
  QObject::connect(buttons.Cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.reject(); });
  return buttons;
}

QPushButton* PlainButton(QWidget* parent, const QString& caption, const char* name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}
