#include "scheduling/gui/frmfilloop.h"

#include "controls/formbinder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmFillOOP::TfrmFillOOP(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, settings, ui), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmFillOOP"));
  setWindowTitle(LoadStr(str::filloop::Caption));
  auto* location = new QComboBox(this);
  location->setObjectName(QStringLiteral("cbLocation"));
  auto* rounds = new QSpinBox(this);
  rounds->setObjectName(QStringLiteral("seRounds"));
  FBinder->Bind(FForm.Location, location);
  FBinder->Bind(FForm.RoundsBetweenMatches, rounds);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Location:"), location);
  form->addRow(QStringLiteral("Rounds between matches:"), rounds);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("btnOK"));
  FBinder->OnClick(ok, [this, ok] {
    ok->setEnabled(false);
    FForm.Fill();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

TfrmFillOOP::~TfrmFillOOP() = default;

void TfrmFillOOP::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Refresh();
}
