#include "draws/gui/frmautoaccept.h"

#include "draws/gui/entryrows.h"
#include "model/events/event.h"
#include "model/people/entry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* AcceptCount(QWidget* parent, const char* name, int32_t value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QLatin1String(name));
  spin->setRange(0, 1024);
  spin->setValue(value);
  return spin;
}

}  // namespace

TfrmAutoAccept::TfrmAutoAccept(TTournament& tournament, IRandomSource& random, IUserInterface& ui,
                               QWidget* parent)
    : QDialog(parent), FTournament(tournament), FForm(tournament, random), FBind(ui) {
  setObjectName(QStringLiteral("frmAutoAccept"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  udMain = AcceptCount(this, "udMain", FForm.Main);
  udQual = AcceptCount(this, "udQual", FForm.Qual);
  udPreQual = AcceptCount(this, "udPreQual", FForm.PreQual);
  lblMainWC = new QLabel(this);
  lblQualWC = new QLabel(this);
  lblPreQualWC = new QLabel(this);
  FQualLabel = new QLabel(LoadStr(str::frmautoaccept::QualLabel), this);
  FPreQualLabel = new QLabel(LoadStr(str::frmautoaccept::PreQualLabel), this);
  grid->addWidget(new QLabel(LoadStr(str::frmautoaccept::MainLabel), this), 0, 0);
  grid->addWidget(udMain, 0, 1);
  grid->addWidget(lblMainWC, 0, 2);
  grid->addWidget(FQualLabel, 1, 0);
  grid->addWidget(udQual, 1, 1);
  grid->addWidget(lblQualWC, 1, 2);
  grid->addWidget(FPreQualLabel, 2, 0);
  grid->addWidget(udPreQual, 2, 1);
  grid->addWidget(lblPreQualWC, 2, 2);
  cbAcceptOrder = new QComboBox(this);
  cbAcceptOrder->setObjectName(QStringLiteral("cbAcceptOrder"));
  grid->addWidget(new QLabel(LoadStr(str::frmautoaccept::OrderLabel), this), 0, 3);
  grid->addWidget(cbAcceptOrder, 0, 4);
  chkOAG = new QCheckBox(LoadStr(str::frmautoaccept::OwnAgeGroup), this);
  chkOAG->setObjectName(QStringLiteral("chkOAG"));
  chkAcceptMethod = new QCheckBox(QStringLiteral("AcceptMethod"), this);
  chkAcceptMethod->setObjectName(QStringLiteral("chkAcceptMethod"));
  grid->addWidget(chkOAG, 1, 4);
  grid->addWidget(chkAcceptMethod, 2, 4);
  lblNumEntries = new QLabel(this);
  lblNumEntries->setObjectName(QStringLiteral("lblNumEntries"));
  lblNumReserves = new QLabel(this);
  lblNumReserves->setObjectName(QStringLiteral("lblNumReserves"));
  grid->addWidget(lblNumEntries, 0, 5);
  grid->addWidget(lblNumReserves, 1, 5);
  layout->addLayout(grid);

  lvEntries = NewEntryList(this, tournament, FForm.Columns, FRows);
  layout->addWidget(lvEntries, 1);

  auto* buttons = new QHBoxLayout;
  btnAssign = new QPushButton(LoadStr(str::frmautoaccept::Assign), this);
  btnAssign->setObjectName(QStringLiteral("btnAssign"));
  btnClear = new QPushButton(LoadStr(str::frmautoaccept::Clear), this);
  btnClear->setObjectName(QStringLiteral("btnClear"));
  btnClose = new QPushButton(LoadStr(str::frmautoaccept::Close), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  buttons->addWidget(btnAssign);
  buttons->addWidget(btnClear);
  buttons->addStretch();
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);

  for (const TAutoAccept::TOrderItem& item : FForm.OrderItems)
    cbAcceptOrder->addItem(item.Text, int(item.Value));

  lvEntries->OnDrawItem = [this](TKorvelListview* list, QPainter& canvas, int32_t row, const QRect& rect,
                                 bool selected) {
    // By the row's own entry: the list may have been sorted under the form.
    const auto* entry = static_cast<const TEntry*>(list->Item(row).Data);
    if (!entry)
      return;
    const bool doubles = FForm.Event() && FForm.Event()->IsDoubles();
    PaintEntryRow(canvas, *list, rect, selected, doubles ? 2 : 1, 16, [&](int32_t column, int32_t line) {
      const int32_t id = FForm.Columns[column];
      if (id == 1)
        return line == 0 ? QString::number(row + 1) : QString();
      if (line == 1 && (id == 28 || id == 29))
        return QString();
      return entry->GetStringValue(id, line == 0 ? entry->Player1() : entry->Player2(), nullptr);
    });
  };

  // The candidates keep the order's sequence; a header click does not re-sort them.
  lvEntries->OnColumnClick = [this](TKorvelListview*, int32_t) { FillList(); };
  connect(cbAcceptOrder, &QComboBox::currentIndexChanged, this, [this](int index) {
    FBind.Run([this, index] {
      FForm.SelectOrder(index);
      FillList();
    });
  });
  const auto counts = [this] {
    FBind.Run([this] {
      FForm.Main = udMain->value();
      FForm.Qual = udQual->value();
      FForm.PreQual = udPreQual->value();
      FForm.UpdateCounts();
    });
  };
  for (QSpinBox* spin : {udMain, udQual, udPreQual})
    connect(spin, &QSpinBox::valueChanged, this, counts);
  const auto checks = [this] {
    FBind.Run([this] {
      FForm.OwnAgeGroup = chkOAG->isChecked();
      FForm.AcceptMethod = chkAcceptMethod->isChecked();
      FForm.UpdateEntries();
      FillList();
    });
  };
  connect(chkOAG, &QCheckBox::toggled, this, checks);
  connect(chkAcceptMethod, &QCheckBox::toggled, this, checks);
  FBind.OnClick(btnAssign, [this] {
    FForm.Assign();
    FillList();
  });
  FBind.OnClick(btnClear, [this] {
    FForm.Clear();
    lvEntries->viewport()->update();
  });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
  FBind.AddRefresh([this] { ShowState(); });

  setWindowTitle(FForm.Caption);
  FBind.Refresh();
  resize(760, 480);
}

TfrmAutoAccept::~TfrmAutoAccept() = default;

void TfrmAutoAccept::SetEvent(TEvent* event) {
  FBind.Run([this, event] {
    FForm.SetEvent(event);
    FRows->SetHeight(event && event->IsDoubles() ? 33 : 16);
    FillList();
  });
}

void TfrmAutoAccept::FillList() {
  lvEntries->BeginUpdate();
  lvEntries->ClearItems();
  for (int32_t i = 0; i < FForm.EntryList.Count(); ++i) {
    TListItem item;
    item.Caption = FForm.EntryList[i]->Caption(false);
    item.Data = FForm.EntryList[i];
    lvEntries->AddItem(item);
  }
  lvEntries->EndUpdate();
  lvEntries->viewport()->update();
}

void TfrmAutoAccept::ShowState() {
  setWindowTitle(FForm.Caption);
  const QSignalBlocker order(cbAcceptOrder);
  cbAcceptOrder->setCurrentIndex(FForm.SelectedOrder);
  for (auto [spin, value] :
       {std::pair{udMain, FForm.Main}, {udQual, FForm.Qual}, {udPreQual, FForm.PreQual}}) {
    const QSignalBlocker block(spin);
    spin->setValue(value);
  }
  FQualLabel->setVisible(FForm.QualVisible);
  udQual->setVisible(FForm.QualVisible);
  lblQualWC->setVisible(FForm.QualVisible);
  FPreQualLabel->setVisible(FForm.PreQualVisible);
  udPreQual->setVisible(FForm.PreQualVisible);
  lblPreQualWC->setVisible(FForm.PreQualVisible);
  lblMainWC->setText(FForm.MainWCText);
  lblQualWC->setText(FForm.QualWCText);
  lblPreQualWC->setText(FForm.PreQualWCText);
  for (auto [box, visible, checked] : {std::tuple{chkOAG, FForm.OwnAgeGroupVisible, FForm.OwnAgeGroup},
                                       {chkAcceptMethod, FForm.AcceptMethodVisible, FForm.AcceptMethod}}) {
    const QSignalBlocker block(box);
    box->setVisible(visible);
    box->setChecked(checked);
  }
  lblNumEntries->setText(LoadStr(str::frmautoaccept::Entries) + u' ' + QString::number(FForm.NumEntries));
  lblNumReserves->setText(LoadStr(str::frmautoaccept::Reserves) + u' ' + QString::number(FForm.NumReserves));
}
