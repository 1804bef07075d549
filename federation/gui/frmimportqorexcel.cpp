#include "federation/gui/frmimportqorexcel.h"

#include "federation/importqorexcelform.h"
#include "foundation/userinterface.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
QCheckBox* HiddenBox(const char* name, const QString& caption, QFormLayout* layout) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QLatin1String(name));
  box->setChecked(true);
  box->setVisible(false);
  layout->addRow(box);
  return box;
}

QLineEdit* NamedEdit(const char* name, bool password = false) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QLatin1String(name));
  if (password)
    edit->setEchoMode(QLineEdit::Password);
  return edit;
}
}  // namespace

TfrmImportQORExcel::TfrmImportQORExcel(TImportQORExcelForm& form, IUserInterface& ui, QWidget* owner)
    : QDialog(owner), FForm(form), FUI(ui) {
  setObjectName(QStringLiteral("frmImportQORExcel"));
  setWindowTitle(tr("Import QOR Data"));
  auto* layout = new QVBoxLayout(this);
  lblTitle = new QLabel;
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);
  lblSubtitle = new QLabel;
  lblSubtitle->setObjectName(QStringLiteral("lblSubtitle"));
  layout->addWidget(lblTitle);
  layout->addWidget(lblSubtitle);
  FPages = new QStackedWidget;
  FPages->setObjectName(QStringLiteral("pcWizard"));
  layout->addWidget(FPages, 1);

  // Page 0: the source.
  auto* source = new QWidget;
  auto* sourceLayout = new QVBoxLayout(source);
  rbDownload = new QRadioButton(tr("Download from the QOR web service"));
  rbDownload->setObjectName(QStringLiteral("rbDownload"));
  rbXML = new QRadioButton(tr("Import from XML files"));
  rbXML->setObjectName(QStringLiteral("rbXML"));
  sourceLayout->addWidget(rbDownload);
  sourceLayout->addWidget(rbXML);
  sourceLayout->addStretch();
  FPages->addWidget(source);

  // Page 4: the download.
  auto* download = new QWidget;
  auto* downloadLayout = new QFormLayout(download);
  edtUsernameJunior = NamedEdit("edtUsernameJunior");
  edtPasswordJunior = NamedEdit("edtPasswordJunior", true);
  edtTournamentKeyMen = NamedEdit("edtTournamentKeyMen");
  edtTournamentKeyWomen = NamedEdit("edtTournamentKeyWomen");
  lblKeyMen = new QLabel(TImportQORExcelForm::KeyLabel());
  lblKeyWomen = new QLabel(tr("Womens Tournament Key:"));
  downloadLayout->addRow(tr("Username:"), edtUsernameJunior);
  downloadLayout->addRow(tr("Password:"), edtPasswordJunior);
  downloadLayout->addRow(lblKeyMen, edtTournamentKeyMen);
  downloadLayout->addRow(lblKeyWomen, edtTournamentKeyWomen);
  chkMasterlist = HiddenBox("chkMasterlist", tr("Download Masterlist"), downloadLayout);
  chkRankings = HiddenBox("chkRankings", tr("Download Rankings"), downloadLayout);
  chkOfficials = HiddenBox("chkOfficials", tr("Download Officials"), downloadLayout);
  FPages->addWidget(download);

  // Page 5: the files.
  auto* files = new QWidget;
  auto* filesLayout = new QFormLayout(files);
  edtTournamentXMLFileMen = NamedEdit("edtTournamentXMLFileMen");
  edtTournamentXMLFileWomen = NamedEdit("edtTournamentXMLFileWomen");
  const auto fileRow = [this, filesLayout](QLabel* caption, QLineEdit* edit, const char* button) {
    auto* row = new QHBoxLayout;
    auto* browse = new QPushButton(tr("Browse"));
    browse->setObjectName(QLatin1String(button));
    row->addWidget(edit, 1);
    row->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, [this, edit] { Browse(edit); });
    filesLayout->addRow(caption, row);
    return browse;
  };
  const bool twoKeys = !TImportQORExcelForm::OneKeyEdition();
  fileRow(new QLabel(twoKeys ? tr("Tournament XML File:") + QStringLiteral(" ") + tr("Mens")
                             : tr("Tournament XML File:")),
          edtTournamentXMLFileMen, "btnBrowseMen");
  auto* lblFileWomen = new QLabel(tr("Tournament XML File:") + QStringLiteral(" ") + tr("Womens"));
  QPushButton* browseWomen = fileRow(lblFileWomen, edtTournamentXMLFileWomen, "btnBrowseWomen");
  chkImportMasterList = HiddenBox("chkImportMasterList", tr("Import Masterlist"), filesLayout);
  chkImportRankings = HiddenBox("chkImportRankings", tr("Import Rankings"), filesLayout);
  chkImportOfficials = HiddenBox("chkImportOfficials", tr("Import Officials"), filesLayout);
  chkImportEntries = HiddenBox("chkImportEntries", tr("Import Entries"), filesLayout);
  FPages->addWidget(files);

  // Page 6: the re-download.
  auto* redownload = new QWidget;
  auto* redownloadLayout = new QFormLayout(redownload);
  edtUserName = NamedEdit("edtUserName");
  edtPassword = NamedEdit("edtPassword", true);
  redownloadLayout->addRow(tr("Username:"), edtUserName);
  redownloadLayout->addRow(tr("Password:"), edtPassword);
  chkReOfficials = new QCheckBox(tr("Officials"));
  chkReOfficials->setObjectName(QStringLiteral("chkReOfficials"));
  chkReMasterList = new QCheckBox(tr("MasterList"));
  chkReMasterList->setObjectName(QStringLiteral("chkReMasterList"));
  redownloadLayout->addRow(chkReOfficials);
  redownloadLayout->addRow(chkReMasterList);
  FPages->addWidget(redownload);

  // The one-key editions hide the women's fields.
  lblKeyWomen->setVisible(twoKeys);
  edtTournamentKeyWomen->setVisible(twoKeys);
  edtTournamentXMLFileWomen->setVisible(twoKeys);
  browseWomen->setVisible(twoKeys);
  lblFileWomen->setVisible(twoKeys);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnCancel = new QPushButton(tr("Cancel"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnBack = new QPushButton(tr("< Back"));
  btnBack->setObjectName(QStringLiteral("btnBack"));
  btnNext = new QPushButton(tr("Next >"));
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnNext->setDefault(true);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  layout->addLayout(buttons);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnBack, &QPushButton::clicked, this, &TfrmImportQORExcel::BackClicked);
  connect(btnNext, &QPushButton::clicked, this, &TfrmImportQORExcel::NextClicked);

  rbDownload->setChecked(FForm.Download);
  rbXML->setChecked(!FForm.Download);
  edtUsernameJunior->setText(FForm.UserName);
  edtUserName->setText(FForm.ReDownloadUserName);
  resize(520, 360);
  ShowPage();
}

void TfrmImportQORExcel::ShowPage() {
  int index = 0;
  switch (FForm.Page) {
    case TImportQORExcelForm::pgSource:
      index = 0;
      lblTitle->setText(tr("Source"));
      lblSubtitle->setText(tr("Please select the source of the data"));
      break;
    case TImportQORExcelForm::pgDownload: index = 1; break;
    case TImportQORExcelForm::pgFiles: index = 2; break;
    case TImportQORExcelForm::pgReDownload: index = 3; break;
  }
  FPages->setCurrentIndex(index);
  btnNext->setText(index == 0 ? tr("Next >") : tr("Finish"));
}

void TfrmImportQORExcel::ToForm() {
  FForm.Download = rbDownload->isChecked();
  FForm.UserName = edtUsernameJunior->text();
  FForm.Password = edtPasswordJunior->text();
  FForm.KeyMen = edtTournamentKeyMen->text();
  FForm.KeyWomen = edtTournamentKeyWomen->text();
  FForm.FileMen = edtTournamentXMLFileMen->text();
  FForm.FileWomen = edtTournamentXMLFileWomen->text();
  FForm.ReDownloadUserName = edtUserName->text();
  FForm.ReDownloadPassword = edtPassword->text();
  FForm.DownloadMasterListChecked = chkMasterlist->isChecked();
  FForm.DownloadRankingsChecked = chkRankings->isChecked();
  FForm.DownloadOfficialsChecked = chkOfficials->isChecked();
  FForm.ImportMasterListChecked = chkImportMasterList->isChecked();
  FForm.ImportRankingsChecked = chkImportRankings->isChecked();
  FForm.ImportOfficialsChecked = chkImportOfficials->isChecked();
  FForm.ImportEntriesChecked = chkImportEntries->isChecked();
  FForm.ReDownloadOfficials = chkReOfficials->isChecked();
  FForm.ReDownloadMasterList = chkReMasterList->isChecked();
}

void TfrmImportQORExcel::NextClicked() {
  ToForm();
  TImportQORExcelForm::TNext next = TImportQORExcelForm::TNext::Stay;
  try {
    next = FForm.Next();
  } catch (const std::exception& e) {
    // Nothing escapes the slot: the run's window is gone, the wizard stays on its page.
    FUI.ResetBusy();
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
  }
  if (next == TImportQORExcelForm::TNext::Close) {
    accept();
    return;
  }
  ShowPage();
  const QString& focus = FForm.FocusField;
  if (focus == u"UserName")
    edtUsernameJunior->setFocus();
  else if (focus == u"Password")
    edtPasswordJunior->setFocus();
  else if (focus == u"Key")
    edtTournamentKeyMen->setFocus();
  else if (focus == u"ReDownloadUserName")
    edtUserName->setFocus();
  else if (focus == u"ReDownloadPassword")
    edtPassword->setFocus();
}

void TfrmImportQORExcel::BackClicked() {
  FForm.Back();
  ShowPage();
}

void TfrmImportQORExcel::Browse(QLineEdit* edit) {
  TFileChoice choice;
  choice.Title = tr("Tournament XML File:");
  choice.Filter = QStringLiteral("XML files (*.xml)|*.xml");
  const QString name = FUI.ChooseOpenFile(choice);
  if (!name.isEmpty())
    edit->setText(name);
}

void TfrmImportQORExcel::keyPressEvent(QKeyEvent* event) {
  // Ctrl+Alt+Shift+P fills the juniors login of the installation; Ctrl+Alt+Shift+F5 shows the
  // boxes that switch single steps off.
  const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  if (event->key() == Qt::Key_P && (event->modifiers() & all) == all) {
    if (FForm.FillJuniorsLogin()) {
      edtUsernameJunior->setText(FForm.UserName);
      edtPasswordJunior->setText(FForm.Password);
    }
    return;
  }
  if (event->key() == Qt::Key_F5 && (event->modifiers() & all) == all) {
    for (QCheckBox* box : {chkMasterlist, chkRankings, chkOfficials, chkImportMasterList, chkImportRankings,
                           chkImportOfficials, chkImportEntries})
      box->setVisible(true);
    return;
  }
  QDialog::keyPressEvent(event);
}
