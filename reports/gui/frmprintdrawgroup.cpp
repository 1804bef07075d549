#include "reports/gui/frmprintdrawgroup.h"

#include "controls/korvellistview.h"
#include "controls/lvsearchedit.h"
#include "foundation/commandguard.h"
#include "reports/gui/dialogbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmPrintDrawGroup::TfrmPrintDrawGroup(TTournament& tournament, TTournamentSettingsAccess settings,
                                       IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, std::move(settings), runner) {
  namespace t = str::printdrawgroup;
  namespace d = str::printdialog;
  setObjectName(QStringLiteral("frmPrintDrawGroup"));
  setWindowTitle(LoadStr(t::Caption));
  FForm.Create();
  lvEvent = new TKorvelListview(this);
  lvEvent->setObjectName(QStringLiteral("lvEvent"));
  lvEvent->SetColumns({{LoadStr(t::Event), 260}});
  lvEvent->Checkboxes = true;
  for (const TPrintDrawGroupForm::TEventRow& row : FForm.EventRows)
    lvEvent->AddItem({row.Caption, {}, row.Checked, row.Event});
  lvEvent->OnDblClick = [this](TKorvelListview*, int32_t) { TryOk(); };
  edtSearch = new TLVSearchEdit(this);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  edtSearch->SetListview(lvEvent);
  chkShowCourt = new QCheckBox(LoadStr(t::ShowCourt), this);
  chkShowCourt->setObjectName(QStringLiteral("chkShowCourt"));
  chkShowCourt->setChecked(FForm.ShowCourt);
  chkShowStartTime = new QCheckBox(LoadStr(t::ShowStartTime), this);
  chkShowStartTime->setObjectName(QStringLiteral("chkShowStartTime"));
  chkShowStartTime->setChecked(FForm.ShowStartTime);
  cbPlayerExtra = new QComboBox(this);
  cbPlayerExtra->setObjectName(QStringLiteral("cbPlayerExtra"));
  cbPlayerExtra->addItems(FForm.ExtraChoices);
  cbPlayerExtra->setCurrentIndex(FForm.Extra);
  QPushButton* all = DialogButton(this, "Button3", LoadStr(d::All));
  QPushButton* none = DialogButton(this, "Button4", LoadStr(d::None));
  QPushButton* ok = DialogButton(this, "Button1", LoadStr(d::OK));
  QPushButton* cancel = DialogButton(this, "Button2", LoadStr(d::Cancel));
  ok->setDefault(true);
  auto tickAll = [this](bool checked) {
    for (int32_t i = 0; i < lvEvent->ItemCount(); ++i)
      lvEvent->SetChecked(i, checked);
  };
  connect(all, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
  connect(none, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
  connect(ok, &QPushButton::clicked, this, [this] { TryOk(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout(this);
  grid->addWidget(edtSearch, 0, 0, 1, 2);
  grid->addWidget(lvEvent, 1, 0, 1, 2);
  grid->addLayout(ButtonColumn({all, none}), 1, 2);
  grid->addWidget(chkShowCourt, 2, 0, 1, 2);
  grid->addWidget(chkShowStartTime, 3, 0, 1, 2);
  grid->addWidget(new QLabel(LoadStr(t::Extra), this), 4, 0);
  grid->addWidget(cbPlayerExtra, 4, 1);
  grid->addLayout(ButtonRow({ok, cancel}), 5, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  resize(400, 440);
}

void TfrmPrintDrawGroup::ReadList() {
  FForm.SelectedRow = -1;
  const int32_t selected = lvEvent->Selected();
  for (int32_t i = 0; i < lvEvent->ItemCount(); ++i)
    for (size_t r = 0; r < FForm.EventRows.size(); ++r)
      if (FForm.EventRows[r].Event == lvEvent->Item(i).Data) {
        FForm.EventRows[r].Checked = lvEvent->Item(i).Checked;
        if (i == selected)
          FForm.SelectedRow = int(r);
      }
  FForm.ShowCourt = chkShowCourt->isChecked();
  FForm.ShowStartTime = chkShowStartTime->isChecked();
  FForm.Extra = cbPlayerExtra->currentIndex();
}

void TfrmPrintDrawGroup::TryOk() {
  ReadList();
  bool close = false;
  RunGuarded(FUI, [this, &close] { close = FForm.Ok(); });
  if (close)
    accept();
}
