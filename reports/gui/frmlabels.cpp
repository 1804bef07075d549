#include "reports/gui/frmlabels.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "reports/gui/frmlabelproperties.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmLabels::TfrmLabels(TLabelKind kind, TTournament& tournament, TLabelManager& labels, IReportRunner& runner,
                       IUserInterface& ui, QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(kind, tournament, labels, runner, ui,
            [this](TLabelPropertiesForm& form) { return ShowProperties(form); }),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  namespace t = str::labels;
  setObjectName(kind == TLabelKind::Address      ? QStringLiteral("frmAdresLabels")
                : kind == TLabelKind::FirstMatch ? QStringLiteral("frmEersteTijdLabels")
                                                 : QStringLiteral("frmKwitantieLabels"));
  setWindowTitle(FForm.Caption());

  auto* group = new QGroupBox(LoadStr(t::Group), this);
  FSheets = new QComboBox(group);
  FSheets->setObjectName(QStringLiteral("cbEtiketten"));
  FSheets->setMinimumWidth(220);
  FBinder->Bind(FForm.cbEtiketten, FSheets);
  auto* btnNieuwe = new QPushButton(LoadStr(t::New), group);
  btnNieuwe->setObjectName(QStringLiteral("btnNieuwe"));
  btnNieuwe->setAutoDefault(false);
  auto* btnDetails = new QPushButton(FForm.DetailsCaption(), group);
  btnDetails->setObjectName(QStringLiteral("btnDetails"));
  btnDetails->setAutoDefault(false);
  // A sheet that cannot be written is told; the dialog stays.
  FBinder->OnClick(btnNieuwe, [this] { RunGuarded(FUI, [this] { FForm.btnNieuweClick(); }); });
  FBinder->OnClick(btnDetails, [this] { RunGuarded(FUI, [this] { FForm.btnDetailsClick(); }); });
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(LoadStr(t::Name), group));
  nameRow->addWidget(FSheets, 1);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(btnNieuwe);
  buttonRow->addWidget(btnDetails);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addLayout(nameRow);
  groupLayout->addLayout(buttonRow);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  if (FForm.rgSort.Visible) {
    auto* sort = new QGroupBox(FForm.rgSort.Caption, this);
    sort->setObjectName(QStringLiteral("rgSort"));
    auto* sortLayout = new QVBoxLayout(sort);
    for (int32_t i = 0; i < FForm.rgSort.Count(); ++i) {
      auto* choice = new QRadioButton(FForm.rgSort.Items[size_t(i)].Text, sort);
      choice->setObjectName(QStringLiteral("rgSort%1").arg(i));
      sortLayout->addWidget(choice);
      FBinder->OnClick(choice, [this, i] { FForm.rgSort.ItemIndex = i; });
      FBinder->AddRefresh([this, choice, i] { choice->setChecked(FForm.rgSort.ItemIndex == i); });
    }
    layout->addWidget(sort);
  }

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Button2"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  FBinder->OnClick(ok, [this] {
    bool close = true;
    // A sheet that cannot print keeps the dialog open for its details.
    RunGuarded(FUI, [&] { close = FForm.PrintLabels() || !FForm.cbEtiketten.HasSelection(); });
    if (close)
      accept();
  });
  auto* okRow = new QHBoxLayout;
  okRow->addStretch();
  okRow->addWidget(ok);
  okRow->addWidget(cancel);
  layout->addLayout(okRow);

  FForm.FormCreate();
  FBinder->Refresh();
}

TfrmLabels::~TfrmLabels() = default;

bool TfrmLabels::ShowProperties(TLabelPropertiesForm& form) {
  if (RunProperties)
    return RunProperties(form);
  TfrmLabelProperties dialog(FUI, this);
  dialog.Form() = form;
  dialog.Refresh();
  if (dialog.exec() != QDialog::Accepted)
    return false;
  form = dialog.Form();
  return true;
}
