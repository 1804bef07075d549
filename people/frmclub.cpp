#include "people/frmclub.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"
#include "controls/lvsearchedit.h"
#include "controls/rowlist.h"
#include "people/frmpaymentproperties.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// A page of the clubs dialog: "Find:", the list and a column of buttons.
QWidget* ListPage(QLineEdit* find, TRowList* list, const std::vector<QPushButton*>& buttons) {
  auto* page = new QWidget;
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(new QLabel(QStringLiteral("Find:"), page));
  findRow->addWidget(find);
  auto* side = new QVBoxLayout;
  for (QPushButton* button : buttons) {
    button->setAutoDefault(false);
    side->addWidget(button);
  }
  side->addStretch();
  auto* body = new QHBoxLayout;
  body->addWidget(list, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(findRow);
  layout->addLayout(body);
  return page;
}

QPushButton* NamedButton(const char* caption, const char* name) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

template <class T>
std::vector<TRowList::TRow> Shown(const std::vector<TObjectRow<T>>& rows, int32_t picture) {
  std::vector<TRowList::TRow> shown;
  for (const TObjectRow<T>& row : rows)
    shown.push_back({row.Captions, picture});
  return shown;
}
}  // namespace

TfrmClub::TfrmClub(TTournament& tournament, IUserInterface& ui, const IClock& clock, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FUI(ui), FClock(clock) {
  setWindowTitle(LoadStr(str::club::Caption));
  FForm = std::make_unique<TClubForm>(tournament, ui, static_cast<IClubDialogs&>(*this));
  Pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, Pages);

  edtFind = new QLineEdit;
  edtFind->setObjectName(QStringLiteral("edtFind"));
  lvClubs = new TRowList(FForm->ClubColumns());
  lvClubs->setObjectName(QStringLiteral("lvClubs"));
  lvClubs->setColumnWidth(0, 180);
  if (FForm->ShowsFees)
    for (int column : {4, 5})
      lvClubs->setColumnWidth(column, 72);
  QPushButton* clubNew = NamedButton("New", "btnNewClub");
  QPushButton* clubEdit = NamedButton("Edit", "btnEditClub");
  QPushButton* clubDelete = NamedButton("Delete", "btnDeleteClub");
  QPushButton* merge = NamedButton("Merge", "btnMerge");
  Pages->addTab(ListPage(edtFind, lvClubs, {clubNew, clubEdit, clubDelete, merge}), QStringLiteral("Clubs"));

  auto* districtFind = new QLineEdit;
  districtFind->setObjectName(QStringLiteral("edtFindDistrict"));
  lvDistricts = new TRowList({QStringLiteral("District"), QStringLiteral("Code"), QStringLiteral("Abbreviation")});
  lvDistricts->setObjectName(QStringLiteral("lvDistricts"));
  QPushButton* districtNew = NamedButton("New", "btnNewDistrict");
  QPushButton* districtEdit = NamedButton("Edit", "btnEditDistrict");
  QPushButton* districtDelete = NamedButton("Delete", "btnDeleteDistrict");
  Pages->addTab(ListPage(districtFind, lvDistricts, {districtNew, districtEdit, districtDelete}),
                QStringLiteral("Districts"));

  TClubForm& form = *FForm;
  FBinder->Bind(form.ClubFind, edtFind);
  FBinder->Bind(form.DistrictFind, districtFind);
  FBinder->OnChange(edtFind, [&form] { form.ClubFindChanged(); });
  FBinder->OnChange(districtFind, [&form] { form.DistrictFindChanged(); });
  FBinder->OnClick(clubNew, [&form] { form.NewClub(); });
  FBinder->OnClick(clubEdit, [&form] { form.EditClub(); });
  FBinder->OnClick(clubDelete, [&form] { form.DeleteClub(); });
  FBinder->OnClick(merge, [&form] { form.MergeClubs(); });
  FBinder->OnClick(districtNew, [&form] { form.NewDistrict(); });
  FBinder->OnClick(districtEdit, [&form] { form.EditDistrict(); });
  FBinder->OnClick(districtDelete, [&form] { form.DeleteDistrict(); });
  lvClubs->OnSelect = [&form](int32_t row) { form.SelectedClub = row; };
  lvClubs->OnDoubleClick = [this, &form](int32_t row) {
    form.SelectedClub = row;
    FBinder->Run([&form] { form.EditClub(); });
  };
  lvClubs->OnHeaderClick = [this, &form](int32_t column) { FBinder->Run([&form, column] { form.SortClubs(column); }); };
  lvDistricts->OnSelect = [&form](int32_t row) { form.SelectedDistrict = row; };
  lvDistricts->OnDoubleClick = [this, &form](int32_t row) {
    form.SelectedDistrict = row;
    FBinder->Run([&form] { form.EditDistrict(); });
  };
  FBinder->AddRefresh([this, &form] {
    lvClubs->ShowRows(Shown(form.ClubRows, listpictures::Club), form.SelectedClub);
    lvDistricts->ShowRows(Shown(form.DistrictRows, listpictures::District), form.SelectedDistrict);
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages);
  AddDialogButtons(
      *this, *layout, *FBinder,
      [&form] { return form.Ok() ? TApplyResult::Success() : TApplyResult::Failure(QString()); }, false);
  resize(FForm->ShowsFees ? 520 + 144 : 520, 420);
  FBinder->Refresh();
}

TfrmClub::~TfrmClub() = default;

// The find field has the focus when the dialog opens.
void TfrmClub::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  edtFind->setFocus();
}

int TfrmClub::Run(QDialog& dialog) {
  return RunDialog ? RunDialog(dialog) : dialog.exec();
}

bool TfrmClub::EditClub(TClub* club) {
  TPaymentDialogs payments(FTournament, FUI, FClock, this, RunDialog);
  TfrmClubProperties dialog(FTournament, FUI, FClock, &payments, this);
  dialog.SetClub(club);
  return Run(dialog) == QDialog::Accepted;
}

bool TfrmClub::EditDistrict(TDistrict* district) {
  TfrmDistrictProperties dialog(FUI, this);
  dialog.SetDistrict(district);
  return Run(dialog) == QDialog::Accepted;
}

TClub* TfrmClub::SelectClub() {
  TfrmSelectClub dialog(FTournament, this);
  return Run(dialog) == QDialog::Accepted ? dialog.Club() : nullptr;
}

// ---- the merge's club picker -----------------------------------------------------------------------

TfrmSelectClub::TfrmSelectClub(const TTournament& tournament, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setWindowTitle(LoadStr(str::club::SelectClubCaption));
  lvClub = new TKorvelListview(this);
  lvClub->setObjectName(QStringLiteral("lvClub"));
  lvClub->SetColumns({{QStringLiteral("Club"), 300}});
  lvClub->SmallImages = &listpictures::Images();
  for (const TObjectRow<TClub>& row : FForm.Rows)
    lvClub->AddItem({row.Captions.value(0), {}, false, row.Object, listpictures::Club});
  lvClub->OnDblClick = [this](TKorvelListview*, int32_t) { Choose(); };
  edtSearch = new TLVSearchEdit(this);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  edtSearch->SetListview(lvClub);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  connect(ok, &QPushButton::clicked, this, [this] { Choose(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edtSearch);
  layout->addWidget(lvClub, 1);
  layout->addLayout(buttons);
  resize(340, 420);
}

TfrmSelectClub::~TfrmSelectClub() = default;

void TfrmSelectClub::Choose() {
  FForm.Selected = lvClub->Selected();
  if (FForm.Choose())
    accept();
}

// ---- a club's and a district's properties ----------------------------------------------------------

TfrmClubProperties::TfrmClubProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                       IPaymentDialog* payments, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, clock, payments) {
  setWindowTitle(LoadStr(str::club::PropertiesCaption));
  Pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, Pages);
  auto edit = [this](TTextField& field, const char* name) {
    auto* line = new QLineEdit;
    line->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(field, line);
    return line;
  };
  auto* general = new QWidget;
  auto* generalForm = new QFormLayout(general);
  generalForm->addRow(QStringLiteral("Name:"), edit(FForm.Name, "edtName"));
  generalForm->addRow(QStringLiteral("Club ID:"), edit(FForm.ClubID, "edtClubID"));
  generalForm->addRow(QStringLiteral("Abbreviation:"), edit(FForm.Abbreviation, "edtAbbreviation"));
  auto* district = new QComboBox;
  district->setObjectName(QStringLiteral("cbDistrict"));
  FBinder->Bind(FForm.District, district, &listpictures::Images());
  generalForm->addRow(QStringLiteral("District:"), district);
  Pages->addTab(general, QStringLiteral("General"));

  auto* contact = new QWidget;
  auto* contactForm = new QFormLayout(contact);
  contactForm->addRow(QStringLiteral("Contact:"), edit(FForm.Contact, "edtContact"));
  contactForm->addRow(QStringLiteral("Address:"), edit(FForm.Address, "edtAddress"));
  contactForm->addRow(QString(), edit(FForm.Address2, "edtAddress2"));
  contactForm->addRow(QString(), edit(FForm.Address3, "edtAddress3"));
  contactForm->addRow(QStringLiteral("PostalCode:"), edit(FForm.PostalCode, "edtPostalCode"));
  contactForm->addRow(QStringLiteral("City:"), edit(FForm.City, "edtCity"));
  contactForm->addRow(FForm.StateCaption, edit(FForm.State, "edtState"));
  contactForm->addRow(QStringLiteral("Phone:"), edit(FForm.Phone, "edtPhone"));
  contactForm->addRow(QStringLiteral("Fax:"), edit(FForm.Fax, "edtFax"));
  contactForm->addRow(QStringLiteral("Email:"), edit(FForm.Email, "edtEmail"));
  contactForm->addRow(QStringLiteral("Website:"), edit(FForm.Website, "edtWebsite"));
  Pages->addTab(contact, QStringLiteral("Contact"));

  auto* fee = new QWidget;
  auto* feeLayout = new QVBoxLayout(fee);
  auto* figures = new QFormLayout;
  for (auto [caption, field] : {std::pair{"Entry Fee:", &FForm.EntryFee}, {"Balance Due:", &FForm.BalanceDue},
                                {"Paid:", &FForm.Paid}}) {
    auto* label = new QLabel;
    FBinder->Bind(*field, label);
    figures->addRow(QString::fromLatin1(caption), label);
  }
  feeLayout->addLayout(figures);
  auto* payments_ = new TRowList(PaymentListColumns());
  payments_->setObjectName(QStringLiteral("lvPayments"));
  feeLayout->addWidget(payments_, 1);
  auto* add = NamedButton("Add", "btnAddPayment");
  auto* remove = NamedButton("Delete", "btnDeletePayment");
  auto* paymentButtons = new QHBoxLayout;
  paymentButtons->addWidget(add);
  paymentButtons->addWidget(remove);
  paymentButtons->addStretch();
  feeLayout->addLayout(paymentButtons);
  Pages->addTab(fee, QStringLiteral("Fee"));
  FBinder->OnClick(add, [this] { FForm.AddPayment(); });
  FBinder->OnClick(remove, [this] { FForm.DeletePayment(); });
  payments_->OnSelect = [this](int32_t row) { FForm.SelectedPayment = row; };
  payments_->OnDoubleClick = [this](int32_t row) {
    FForm.SelectedPayment = row;
    FBinder->Run([this] { FForm.EditPayment(); });
  };

  auto* memo = new QPlainTextEdit;
  memo->setObjectName(QStringLiteral("memNote"));
  FBinder->Bind(FForm.Memo, memo);
  Pages->addTab(memo, QStringLiteral("Note"));

  FBinder->AddRefresh([this, payments_] {
    Pages->setTabVisible(cpFee, FForm.FeePageVisible);
    payments_->ShowRows(PaymentListRows(FForm.Payments), FForm.SelectedPayment);
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmClubProperties::~TfrmClubProperties() = default;

void TfrmClubProperties::SetClub(TClub* club) {
  FBinder->Run([this, club] { FForm.SetClub(club); });
  Pages->setCurrentIndex(cpGeneral);
}

TfrmDistrictProperties::TfrmDistrictProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::club::DistrictCaption));
  auto* form = new QFormLayout;
  for (auto [caption, field, name] : {std::tuple{"Name:", &FForm.Name, "edtName"},
                                      {"Code:", &FForm.Code, "edtCode"},
                                      {"Abbreviation:", &FForm.Abbreviation, "edtAbbreviation"}}) {
    auto* line = new QLineEdit(this);
    line->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, line);
    form->addRow(QString::fromLatin1(caption), line);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmDistrictProperties::~TfrmDistrictProperties() = default;

void TfrmDistrictProperties::SetDistrict(TDistrict* district) {
  FBinder->Run([this, district] { FForm.SetDistrict(district); });
}
