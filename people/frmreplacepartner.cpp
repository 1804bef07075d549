#include "people/frmreplacepartner.h"

#include "controls/formbinder.h"
#include "controls/listpictures.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QTreeWidget* PartnerMatchList(QWidget* parent, const char* name) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QStringLiteral("Event"), QStringLiteral("Time")});
  return list;
}

void ShowPartnerMatches(QTreeWidget* list, const std::vector<TReplacePartnerMatchRow>& rows) {
  list->clear();
  for (const TReplacePartnerMatchRow& row : rows)
    (new QTreeWidgetItem(list, {row.Event, row.Time}))->setSelected(row.Selected);
}
}  // namespace

TfrmReplacePartner::TfrmReplacePartner(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(ui), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmReplacePartner"));
  setWindowTitle(LoadStr(str::replacepartner::Caption));
  cbPartners = new QComboBox(this);
  cbPartners->setObjectName(QStringLiteral("cbPartners"));
  auto* replace = new QGroupBox(LoadStr(str::replacepartner::WhichPlayer), this);
  auto* first = new QRadioButton(replace);
  auto* second = new QRadioButton(replace);
  auto* replaceLayout = new QVBoxLayout(replace);
  replaceLayout->addWidget(first);
  replaceLayout->addWidget(second);
  QTreeWidget* team = PartnerMatchList(this, "lvPlayerMatch");
  QTreeWidget* partner = PartnerMatchList(this, "lvPartnerMatch");
  auto* partnerCaption = new QLabel(this);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  FBinder->Bind(FForm.Candidates, cbPartners, &listpictures::Images());
  FBinder->OnChange(cbPartners, [this] { FForm.CandidateChanged(); });
  FBinder->OnClick(first, [this] { FForm.Replace.ItemIndex = 0; });
  FBinder->OnClick(second, [this] { FForm.Replace.ItemIndex = 1; });
  FBinder->OnClick(btnOK, [this] {
    if (FForm.Apply())
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  FBinder->AddRefresh([=, this] {
    first->setText(FForm.Replace.Count() > 0 ? FForm.Replace.Items[0].Text : QString());
    second->setText(FForm.Replace.Count() > 1 ? FForm.Replace.Items[1].Text : QString());
    first->setChecked(FForm.Replace.ItemIndex == 0);
    second->setChecked(FForm.Replace.ItemIndex == 1);
    ShowPartnerMatches(team, FForm.TeamMatches);
    ShowPartnerMatches(partner, FForm.PartnerMatches);
    partnerCaption->setText(FForm.PartnerMatchesCaption.Text);
    btnOK->setEnabled(FForm.OkEnabled);
  });
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("New Partner:"), cbPartners);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(replace);
  layout->addWidget(new QLabel(LoadStr(str::replacepartner::MatchesOfTeam), this));
  layout->addWidget(team);
  layout->addWidget(partnerCaption);
  layout->addWidget(partner);
  layout->addLayout(buttons);
}

TfrmReplacePartner::~TfrmReplacePartner() = default;

void TfrmReplacePartner::SetEntry(TEntry* entry) {
  FForm.SetEntry(entry);
  FBinder->Refresh();
}
