#include "links/gui/frmmcinterface.h"

#include "foundation/userinterface.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmMCInterface::TfrmMCInterface(TSettings& settings, TJXMCBase& link, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(settings, link) {
  using namespace str::mcinterface;
  setWindowTitle(LoadStr(Caption));
  FForm.Load();
  auto* layout = new QVBoxLayout(this);
  FPages = new QTabWidget(this);
  auto* general = new QWidget(FPages);
  auto* form = new QFormLayout(general);
  FMatchControl = new QCheckBox(general);
  FMatchControl->setObjectName(QStringLiteral("chkMatchControl"));
  FMatchControl->setChecked(FForm.Enabled);
  FPassword = new QLineEdit(FForm.Password, general);
  FPassword->setObjectName(QStringLiteral("edtPassword"));
  FPassword->setEchoMode(QLineEdit::Password);
  form->addRow(LoadStr(Enabled), FMatchControl);
  form->addRow(LoadStr(Password), FPassword);
  form->addRow(new QLabel(LoadStr(NeedsPassword), general));
  FInformation = new QLabel(
      u"<a href=\"%1\">%2</a>"_qs.arg(TMCInterfaceForm::InformationUrl(), LoadStr(Information)), general);
  FInformation->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(FInformation, &QLabel::linkActivated, this, [&ui](const QString& url) { ui.OpenUrl(url); });
  form->addRow(FInformation);
  // The tournament button does nothing, as it always did.
  form->addRow(new QPushButton(LoadStr(Tournament), general));
  FPages->addTab(general, LoadStr(General));
  FLog = new QPlainTextEdit(FForm.Log().join(u'\n'), FPages);
  FLog->setObjectName(QStringLiteral("Memo1"));
  FLog->setReadOnly(true);
  FPages->addTab(FLog, LoadStr(Log));
  layout->addWidget(FPages, 1);
  auto* close = new QPushButton(LoadStr(Close), this);
  layout->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &TfrmMCInterface::CloseStoring);
  FPages->setCurrentIndex(FForm.Page);
}

void TfrmMCInterface::CloseStoring() {
  FForm.Enabled = FMatchControl->isChecked();
  FForm.Password = FPassword->text();
  FForm.Close();
  accept();
}
