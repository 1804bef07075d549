#include "reports/gui/frmprintentries.h"

#include "controls/rowlist.h"
#include "foundation/commandguard.h"
#include "reports/gui/dialogbuttons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPrintEntries::TfrmPrintEntries(TTournament& tournament, TConfiguration& config, IReportRunner& runner,
                                   IUserInterface& ui, const TEntryFieldSettings& settings, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, config, runner, ui, settings) {
  namespace t = str::printentries;
  setObjectName(QStringLiteral("frmPrintEntries"));
  setWindowTitle(LoadStr(t::Caption));
  lvEvent = new TRowList({LoadStr(t::Event), LoadStr(t::Entries)}, this);
  lvEvent->setObjectName(QStringLiteral("lvEvent"));
  lvEvent->Checkable = true;
  lvEvent->setColumnWidth(0, 230);
  lvEvent->setColumnWidth(1, 60);
  lvEvent->headerItem()->setTextAlignment(1, Qt::AlignRight);
  lvFields = new TRowList({LoadStr(str::printdialog::Field)}, this);
  lvFields->setObjectName(QStringLiteral("lvFields"));
  lvFields->Checkable = true;
  cbOrder = new QComboBox(this);
  cbOrder->setObjectName(QStringLiteral("cbOrder"));
  cbOrder->setMaxVisibleItems(15);

  QPushButton* allEvents = DialogButton(this, "Button4", LoadStr(str::printdialog::All));
  QPushButton* noEvents = DialogButton(this, "Button1", LoadStr(str::printdialog::None));
  QPushButton* allFields = DialogButton(this, "Button6", LoadStr(str::printdialog::All));
  QPushButton* noFields = DialogButton(this, "Button7", LoadStr(str::printdialog::None));
  QPushButton* preview = DialogButton(this, "Button2", LoadStr(str::printdialog::Preview));
  QPushButton* print = DialogButton(this, "Button5", LoadStr(str::printdialog::Print));
  QPushButton* excel = DialogButton(this, "Button8", LoadStr(str::printdialog::Excel));
  FClose = DialogButton(this, "Button3", LoadStr(str::printdialog::Close));
  preview->setDefault(true);

  connect(allEvents, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAllStages(true); }); });
  connect(noEvents, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAllStages(false); }); });
  connect(allFields, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAllFields(true); }); });
  connect(noFields, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAllFields(false); }); });
  connect(preview, &QPushButton::clicked, this,
          [this] { Guarded([this] { FForm.PrintInschrijvingsLijsten(true); }); });
  connect(print, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.PrintInschrijvingsLijsten(false); }); });
  connect(excel, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.ExportToExcel(); }); });
  connect(FClose, &QPushButton::clicked, this, [this] {
    FForm.Close();
    reject();
  });
  lvEvent->OnCheck = [this](int32_t row, bool checked) { FForm.StageRows[size_t(row)].Checked = checked; };
  lvEvent->OnSelect = [this](int32_t row) { FForm.SelectedRow = row; };
  lvEvent->OnDoubleClick = [this](int32_t) { Guarded([this] { FForm.PrintInschrijvingsLijsten(true); }); };
  lvFields->OnCheck = [this](int32_t row, bool checked) { FForm.FieldRows[size_t(row)].Checked = checked; };
  connect(cbOrder, &QComboBox::currentIndexChanged, this, [this](int index) { FForm.OrderIndex = index; });

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(LoadStr(t::SelectEvents), this), 0, 0);
  grid->addWidget(new QLabel(LoadStr(str::printdialog::SelectFields), this), 0, 2);
  grid->addWidget(lvEvent, 1, 0);
  grid->addLayout(ButtonColumn({allEvents, noEvents}), 1, 1);
  grid->addWidget(lvFields, 1, 2);
  grid->addLayout(ButtonColumn({allFields, noFields}), 1, 3);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(2, 2);
  auto* order = new QHBoxLayout;
  order->addWidget(new QLabel(LoadStr(str::printdialog::Order), this));
  order->addWidget(cbOrder, 1);
  order->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(order);
  layout->addLayout(ButtonRow({preview, print, excel, FClose}));
  resize(720, 520);

  FForm.Create();
  Refresh();
}

void TfrmPrintEntries::SetEvent(const TEvent* event) {
  FForm.SetEvent(event);
  Refresh();
  lvEvent->setFocus();
}

void TfrmPrintEntries::Guarded(const std::function<void()>& handler) {
  RunGuarded(FUI, handler);
  Refresh();
}

void TfrmPrintEntries::Refresh() {
  std::vector<TRowList::TRow> stages;
  for (const TPrintEntriesForm::TStageRow& row : FForm.StageRows)
    stages.push_back({{row.Caption, QString::number(row.Entries)}, row.ImageIndex, row.Checked});
  lvEvent->ShowRows(stages, FForm.SelectedRow);
  for (int i = 0; i < lvEvent->topLevelItemCount(); ++i)
    lvEvent->topLevelItem(i)->setTextAlignment(1, Qt::AlignRight);
  std::vector<TRowList::TRow> fields;
  for (const TPrintEntriesForm::TFieldRow& row : FForm.FieldRows)
    fields.push_back({{row.Field.Caption}, -1, row.Checked});
  lvFields->ShowRows(fields, -1);
  FillChoices(cbOrder, FForm.Orders, FForm.OrderIndex);
}

void TfrmPrintEntries::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    FClose->click();
    return;
  }
  QDialog::keyPressEvent(event);
}
