// The pages of the player dialog whose lists the form keeps: Events, Availability, Fee, Note,
// Messages and Code Violations.
#include "people/frmplayerproperties.h"

#include "controls/availabilitycontrols.h"
#include "controls/cellcontrolview.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"
#include "controls/rowlist.h"
#include "people/frmpaymentproperties.h"
#include "results/frmmessageproperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The form's rows as a row list shows them.
template <class T>
std::vector<TRowList::TRow> PlayerPageRows(const std::vector<TPlayerPageRow<T>>& rows) {
  std::vector<TRowList::TRow> shown;
  for (const TPlayerPageRow<T>& row : rows)
    shown.push_back({row.Captions, row.Picture});
  return shown;
}
}  // namespace

QWidget* TfrmPlayerProperties::BuildEventsPage() {
  auto* page = new QWidget;
  lbPlayerEvent = new QListWidget;
  lbPlayerEvent->setObjectName(QStringLiteral("lbPlayerEvent"));
  lbPlayerEvent->setFlow(QListView::TopToBottom);
  lbPlayerEvent->setWrapping(true);
  lbPlayerEvent->setResizeMode(QListView::Adjust);
  for (const TPlayerPropertiesForm::TEventRow& row : FForm.Events) {
    auto* item = new QListWidgetItem(row.Caption, lbPlayerEvent);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  connect(lbPlayerEvent, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int32_t row = lbPlayerEvent->row(item);
    const bool ticked = item->checkState() == Qt::Checked;
    if (row >= 0 && row < int32_t(FForm.Events.size()) && FForm.Events[size_t(row)].Ticked != ticked)
      FBinder->Run([this, row, ticked] { FForm.TickEvent(row, ticked); });
  });
  connect(lbPlayerEvent, &QListWidget::currentRowChanged, this,
          [this](int row) { FBinder->Run([this, row] { FForm.SelectEvent(row); }); });
  cbPartner = Combo(FForm.Partner, "cbPartner");
  FBinder->OnChange(cbPartner, [this] { FForm.PartnerChanged(); });
  auto* info = new QPlainTextEdit;
  info->setObjectName(QStringLiteral("mmoEntryInfo"));
  info->setReadOnly(true);
  FBinder->Bind(FForm.EntryInfo, info);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(lbPlayerEvent, 1);
  auto* partner = new QFormLayout;
  partner->addRow(QStringLiteral("Partner:"), cbPartner);
  layout->addLayout(partner);
  layout->addWidget(info);
  return page;
}

void TfrmPlayerProperties::RefreshEvents() {
  const QSignalBlocker blocker(lbPlayerEvent);
  for (int row = 0; row < lbPlayerEvent->count() && row < int(FForm.Events.size()); ++row)
    lbPlayerEvent->item(row)->setCheckState(FForm.Events[size_t(row)].Ticked ? Qt::Checked : Qt::Unchecked);
  lbPlayerEvent->setCurrentRow(FForm.SelectedEvent);
}

QWidget* TfrmPlayerProperties::BuildAvailabilityPage() {
  auto* page = new QWidget;
  TPlayerPropertiesForm& f = FForm;
  f.Grid.SetImages(&listpictures::Images());
  f.Grid.MatchImageIndex = listpictures::Match;
  AvailabilityGrid1 = new TCellControlView;
  AvailabilityGrid1->setObjectName(QStringLiteral("AvailabilityGrid1"));
  AvailabilityGrid1->SetControl(&f.Grid);
  AttachAvailabilityMenu(f.Grid, this, *FBinder, QStringLiteral("Player is available"),
                         QStringLiteral("Player is not available"));
  auto* zoom = new QHBoxLayout;
  AddAvailabilityZoomButtons(
      *zoom, page, *FBinder, AvailabilityGrid1, [this] { return FForm.ZoomMinutes; },
      [this](int32_t minutes) { FForm.SetZoom(minutes); });
  zoom->addSpacing(12);
  zoom->addWidget(new QLabel(QStringLiteral("Partner:")));
  QComboBox* partners = Combo(f.AvailabilityPartners, "cbAvailabilityPartners");
  FBinder->OnChange(partners, [this] { FForm.AvailabilityPartnerChanged(); });
  zoom->addWidget(partners, 1);
  auto* legend = new QHBoxLayout;
  legend->addWidget(AvailabilityLegendEntry(QColor(255, 128, 128), QStringLiteral("Not available")));
  legend->addWidget(AvailabilityLegendEntry(QColor(255, 224, 224), QStringLiteral("Partner not available")));
  legend->addStretch();
  legend->addWidget(Check(f.PlaysPreviousWeek, "chkPlaysPreviousWeek"));
  legend->addWidget(Caption(f.PlaysPreviousWeek, QStringLiteral("Plays tournament in previous week")));
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(zoom);
  layout->addWidget(AvailabilityGrid1, 1);
  layout->addLayout(legend);
  return page;
}

QWidget* TfrmPlayerProperties::BuildFeePage() {
  auto* page = new QWidget;
  TPlayerPropertiesForm& f = FForm;
  auto* figures = new QFormLayout;
  for (auto [caption, field] : {std::pair{"Extra Items:", &f.ExtraItemsFee}, {"Entry Fee:", &f.EntryFee},
                                {"Total Fee:", &f.TotalFee}, {"Paid:", &f.PaidFee}, {"Balance Due:", &f.BalanceDue}}) {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight);
    FBinder->Bind(*field, label);
    figures->addRow(QString::fromLatin1(caption), label);
  }
  edtDiscount = new QLineEdit;
  edtDiscount->setObjectName(QStringLiteral("edtDiscount"));
  FBinder->Bind(f.Discount, edtDiscount);
  FBinder->OnChange(edtDiscount, [this] { FForm.UpdateFees(); });
  figures->insertRow(3, QStringLiteral("Discount:"), edtDiscount);
  FExtraItems = new TRowList({QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Fee")});
  FExtraItems->setObjectName(QStringLiteral("lvEntryFormItems"));
  FExtraItems->OnDoubleClick = [this](int32_t row) { FBinder->Run([this, row] { FForm.EditExtraItem(row); }); };
  lvPayments = new TRowList(PaymentListColumns());
  lvPayments->setObjectName(QStringLiteral("lvPayments"));
  lvPayments->OnSelect = [this](int32_t row) { FForm.SelectedPayment = row; };
  lvPayments->OnDoubleClick = [this](int32_t row) {
    FForm.SelectedPayment = row;
    FBinder->Run([this] { FForm.EditPayment(); });
  };
  auto* buttons = new QHBoxLayout;
  QPushButton* add = Button("Add", "btnAddPayment", [this] { FForm.AddPayment(); });
  FBinder->Follow(f.AddPaymentButton, add);
  QPushButton* receipt = Button("Receipt", "btnReceipt", [this] { FForm.PrintReceipt(); });
  FBinder->Follow(f.ReceiptButton, receipt);
  buttons->addWidget(add);
  buttons->addWidget(receipt);
  buttons->addWidget(Button("Delete", "btnDeletePayment", [this] { FForm.DeletePayment(); }));
  buttons->addStretch();
  auto* lists = new QVBoxLayout;
  lists->addWidget(FExtraItems, 1);
  lists->addWidget(lvPayments, 1);
  lists->addLayout(buttons);
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(figures);
  layout->addLayout(lists, 1);
  return page;
}

QWidget* TfrmPlayerProperties::BuildNotePage() {
  auto* memo = new QPlainTextEdit;
  memo->setObjectName(QStringLiteral("PlayerMemo"));
  FBinder->Bind(FForm.Memo, memo);
  return memo;
}

QWidget* TfrmPlayerProperties::BuildMessagesPage() {
  FMessages = new TRowList({QString(), QStringLiteral("Type"), QStringLiteral("Created"), QStringLiteral("Subject")});
  FMessages->setObjectName(QStringLiteral("lvMessage"));
  FMessages->OnDoubleClick = [this](int32_t row) { FBinder->Run([this, row] { FForm.OpenMessage(row); }); };
  // The message dialog steps through this list: the row it showed last stays selected.
  FMessages->OnSelect = [this](int32_t row) { FForm.SelectedMessage = row; };
  FMessageList = std::make_unique<TViewMessageList>(
      *FMessages, [this](int32_t row) { return row < int32_t(FForm.Messages.size()) ? FForm.Messages[size_t(row)].Object : nullptr; });
  FForm.MessageList = FMessageList.get();
  return FMessages;
}

QWidget* TfrmPlayerProperties::BuildCodeViolationsPage() {
  auto* page = new QWidget;
  TPlayerPropertiesForm& f = FForm;
  lvCodeViolation = new TRowList({QStringLiteral("Code"), QStringLiteral("Date")});
  lvCodeViolation->setObjectName(QStringLiteral("lvCodeViolation"));
  lvCodeViolation->OnSelect = [this](int32_t row) { FForm.SelectedCodeViolation = row; };
  lvCodeViolation->OnDoubleClick = [this](int32_t row) {
    FForm.SelectedCodeViolation = row;
    FBinder->Run([this] { FForm.EditCodeViolation(); });
  };
  auto* buttons = new QVBoxLayout;
  QPushButton* add = Button("Add", "btnAddViolation", [this] { FForm.AddCodeViolation(); });
  FBinder->Follow(f.AddViolationButton, add);
  QPushButton* remove = Button("Delete", "btnDeleteViolation", [this] { FForm.DeleteCodeViolation(); });
  FBinder->Follow(f.DeleteViolationButton, remove);
  QPushButton* edit = Button("Edit", "btnEditViolation", [this] { FForm.EditCodeViolation(); });
  FBinder->Follow(f.EditViolationButton, edit);
  QPushButton* offence = Button("Add Entry Off", "btnAddEntryOffence", [this] { FForm.AddEntryOffence(); });
  FBinder->Follow(f.AddEntryOffenceButton, offence);
  QPushButton* medical = Button("Medical Cert.", "btnMedical", [this] { FForm.PrintMedical(); });
  FBinder->Follow(f.MedicalButton, medical);
  FBinder->AddRefresh([this, add, offence] {
    add->setText(FForm.AddViolationButton.Caption);
    offence->setText(FForm.AddEntryOffenceButton.Caption);
  });
  for (QPushButton* button : {add, remove, edit, offence, medical})
    buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(lvCodeViolation, 1);
  layout->addLayout(buttons);
  return page;
}

void TfrmPlayerProperties::RefreshLists() {
  FExtraItems->ShowRows(PlayerPageRows(FForm.ExtraItems), -1);
  lvPayments->ShowRows(PaymentListRows(FForm.Payments), FForm.SelectedPayment);
  FRankings->ShowRows(PlayerPageRows(FForm.Rankings), FForm.SelectedRanking);
  FMessages->ShowRows(PlayerPageRows(FForm.Messages), FForm.SelectedMessage);
  lvCodeViolation->ShowRows(PlayerPageRows(FForm.CodeViolations), FForm.SelectedCodeViolation);
}
