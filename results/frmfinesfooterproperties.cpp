#include "results/frmfinesfooterproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmFinesFooterProperties::TfrmFinesFooterProperties(IReportSettings& settings, IUserInterface& ui,
                                                     QWidget* parent)
    : QDialog(parent), FForm(settings) {
  setObjectName(QStringLiteral("frmFinesFooterProperties"));
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);
  auto* general = new QWidget;
  auto* form = new QFormLayout(general);
  const std::pair<const char*, TTextField*> edits[] = {{"edtPerson", &FForm.Person},
                                                       {"edtTelephone", &FForm.Telephone},
                                                       {"edtFax", &FForm.Fax},
                                                       {"edtEmail", &FForm.Email}};
  FForm.Create();
  for (const auto& [name, field] : edits) {
    auto* edit = new QLineEdit(general);
    edit->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, edit);
    form->addRow(field->Caption, edit);
  }
  auto* header = new QComboBox(general);
  header->setObjectName(QStringLiteral("cbHeader"));
  FBinder->Bind(FForm.Header, header);
  form->addRow(FForm.Header.Caption, header);
  pages->addTab(general, LoadStr(str::finesfooter::General));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  setWindowTitle(FForm.Caption);
  resize(420, 240);
  FBinder->Refresh();
}

TfrmFinesFooterProperties::~TfrmFinesFooterProperties() = default;
