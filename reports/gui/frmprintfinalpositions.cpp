#include "reports/gui/frmprintfinalpositions.h"

#include "controls/rowlist.h"
#include "foundation/commandguard.h"
#include "reports/gui/dialogbuttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmPrintFinalPositions::TfrmPrintFinalPositions(TTournament& tournament, TTournamentSettingsAccess settings,
                                                 IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, std::move(settings), runner, ui) {
  namespace t = str::printfinalpositions;
  namespace d = str::printdialog;
  setObjectName(QStringLiteral("frmPrintFinalPositions"));
  setWindowTitle(LoadStr(t::Caption));
  lvEvent = new TRowList({LoadStr(t::Event)}, this);
  lvEvent->setObjectName(QStringLiteral("lvEvent"));
  lvEvent->Checkable = true;
  lvEvent->setColumnWidth(0, 260);
  chkMemberID = new QCheckBox(LoadStr(t::ShowMemberID), this);
  chkMemberID->setObjectName(QStringLiteral("chkMemberID"));
  cbShow = new QComboBox(this);
  cbShow->setObjectName(QStringLiteral("cbShow"));
  lblShow = new QLabel(LoadStr(d::Show), this);
  lblShow->setObjectName(QStringLiteral("lblShow"));
  QPushButton* all = DialogButton(this, "Button4", LoadStr(d::All));
  QPushButton* none = DialogButton(this, "Button1", LoadStr(d::None));
  QPushButton* preview = DialogButton(this, "Button2", LoadStr(d::Preview));
  QPushButton* print = DialogButton(this, "Button5", LoadStr(d::Print));
  QPushButton* excel = DialogButton(this, "btnExcel", LoadStr(d::Excel));
  QPushButton* close = DialogButton(this, "Button3", LoadStr(d::Close));
  preview->setDefault(true);

  connect(all, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAll(true); }); });
  connect(none, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAll(false); }); });
  connect(preview, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.RunReport(true); }); });
  connect(print, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.RunReport(false); }); });
  connect(excel, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.ExportToExcel(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  lvEvent->OnCheck = [this](int32_t row, bool checked) { FForm.EventRows[size_t(row)].Checked = checked; };
  lvEvent->OnDoubleClick = [this](int32_t) { Guarded([this] { FForm.RunReport(true); }); };
  connect(chkMemberID, &QCheckBox::toggled, this, [this](bool on) { FForm.MemberID = on; });
  connect(cbShow, &QComboBox::currentIndexChanged, this, [this](int index) { FForm.ShowIndex = index; });

  auto* grid = new QGridLayout(this);
  grid->addWidget(lvEvent, 0, 0, 1, 2);
  grid->addLayout(ButtonColumn({all, none}), 0, 2);
  grid->addWidget(chkMemberID, 1, 0, 1, 2);
  grid->addWidget(lblShow, 2, 0);
  grid->addWidget(cbShow, 2, 1);
  grid->addLayout(ButtonRow({preview, print, excel, close}), 3, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  resize(460, 420);

  FForm.Create();
  Refresh();
}

void TfrmPrintFinalPositions::Guarded(const std::function<void()>& handler) {
  RunGuarded(FUI, handler);
  Refresh();
}

void TfrmPrintFinalPositions::Refresh() {
  std::vector<TRowList::TRow> rows;
  for (const TPrintFinalPositionsForm::TEventRow& row : FForm.EventRows)
    rows.push_back({{row.Caption}, row.ImageIndex, row.Checked});
  lvEvent->ShowRows(rows, -1);
  const QSignalBlocker block(chkMemberID);
  chkMemberID->setChecked(FForm.MemberID);
  FillChoices(cbShow, FForm.ShowChoices, FForm.ShowIndex);
  cbShow->setVisible(FForm.ShowVisible);
  lblShow->setVisible(FForm.ShowVisible);
}
