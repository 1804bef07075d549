#include "setup/frmconfirmclose.h"

#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmConfirmClose::TfrmConfirmClose(TConfirmCloseForm& form, QWidget* parent) : QDialog(parent), FForm(form) {
  setObjectName(QStringLiteral("frmConfirmClose"));
  setWindowTitle(LoadStr(str::confirmclose::Caption));
  auto* layout = new QVBoxLayout(this);
  lblQuestion = new QLabel(this);
  lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
  QFont bold = lblQuestion->font();
  bold.setBold(true);
  lblQuestion->setFont(bold);
  layout->addWidget(lblQuestion);
  struct TButton {
    QCommandLinkButton** Widget;
    TConfirmCloseForm::TCommandButton* Field;
    const char* Name;
    QStyle::StandardPixmap Picture;
  };
  for (const TButton& b :
       {TButton{&btnSendMessages, &FForm.SendMessages, "btnSendMessages", QStyle::SP_MessageBoxInformation},
        TButton{&btnBackup, &FForm.MakeBackup, "btnBackup", QStyle::SP_DialogSaveButton},
        TButton{&btnPublish, &FForm.PublishNow, "btnPublish", QStyle::SP_DriveNetIcon}}) {
    auto* button = new QCommandLinkButton(b.Field->Caption, this);
    button->setObjectName(QString::fromLatin1(b.Name));
    button->setIcon(style()->standardIcon(b.Picture));
    *b.Widget = button;
    layout->addWidget(button);
    TConfirmCloseForm::TCommandButton* field = b.Field;
    connect(button, &QCommandLinkButton::clicked, this, [this, field] {
      FForm.Click(*field);
      ShowForm();
    });
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
  buttons->button(QDialogButtonBox::Yes)->setObjectName(QStringLiteral("btnYes"));
  buttons->button(QDialogButtonBox::Yes)->setDefault(true);
  buttons->button(QDialogButtonBox::No)->setObjectName(QStringLiteral("btnNo"));
  connect(buttons->button(QDialogButtonBox::Yes), &QPushButton::clicked, this, &TfrmConfirmClose::accept);
  connect(buttons->button(QDialogButtonBox::No), &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);
  ShowForm();
}

void TfrmConfirmClose::ShowForm() {
  lblQuestion->setText(FForm.Question);
  for (auto [button, field] :
       {std::pair{btnSendMessages, &FForm.SendMessages}, std::pair{btnBackup, &FForm.MakeBackup},
        std::pair{btnPublish, &FForm.PublishNow}}) {
    button->setVisible(field->Visible);
    button->setEnabled(field->Enabled);
    button->setDescription(field->Hint);
  }
}

void TfrmConfirmClose::accept() {
  if (FForm.Yes())
    QDialog::accept();
  else
    QDialog::reject();
}
