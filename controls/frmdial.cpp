#include "controls/frmdial.h"

#include "controls/htmlhelp.h"
#include "foundation/configuration.h"
#include "foundation/userinterface.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<TDialRequest> PrepareDial(IUserInterface& ui, const QString& prefix, const QString& comPort,
                                        const QString& name, const QString& phone) {
  if (phone.trimmed().isEmpty()) {
    ui.ShowMessage(TMessageKind::Error, LoadStr(str::dial::NoNumber));
    return std::nullopt;
  }
  TDialRequest request;
  request.NameText = LoadStr(str::dial::Dialing).replace(QStringLiteral("%s"), name);
  request.PhoneText = LoadStr(str::dial::OnNumber).replace(QStringLiteral("%s"), prefix + phone);
  request.ComPort = comPort;
  request.NumberToDial = prefix + phone;
  return request;
}

TfrmDial::TfrmDial(IUserInterface& ui, const TDialRequest& request, QWidget* parent)
    : QDialog(parent), Dialer1(ui) {
  setWindowTitle(LoadStr(str::dial::Caption));
  setObjectName(QStringLiteral("frmDial"));
  lblName = new QLabel(request.NameText, this);
  lblName->setObjectName(QStringLiteral("lblName"));
  lblPhone = new QLabel(request.PhoneText, this);
  lblPhone->setObjectName(QStringLiteral("lblPhone"));
  auto* buttons = new QDialogButtonBox(this);
  Button1 = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  Button1->setDefault(true);
  Button2 = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblName);
  layout->addWidget(lblPhone);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  InstallHelpKey(this, [] { return HelpContext; });

  Dialer1.Confirm = false;
  Dialer1.DialCommand = QStringLiteral("ATDT");
  Dialer1.Mode = TDialer::mDirect;
  Dialer1.ComPort = request.ComPort;
  Dialer1.NumberToDial = request.NumberToDial;
}

void TfrmDial::Button1Click() {
  Dialer1.Execute();  // the outcome was shown in its boxes
  accept();
}

void DialPhoneNumber(QWidget* owner, IUserInterface& ui, const QString& name, const QString& phone) {
  const std::optional<TDialRequest> request =
      PrepareDial(ui, Configuration().PhonePrefix, Configuration().PhoneComport, name, phone);
  if (!request)
    return;
  TfrmDial dialog(ui, *request, owner);
  dialog.exec();
}
