#include "people/frmplayerdbproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/htmlhelp.h"
#include "foundation/programcontext.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QLineEdit* DBEdit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}
}  // namespace

TfrmPlayerDBProperties::TfrmPlayerDBProperties(TTournament& tournament, TPlayerDatabase& database,
                                               IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, database) {
  setObjectName(QStringLiteral("frmPlayerDBProperties"));
  setWindowTitle(LoadStr(str::playerdbproperties::Caption));
  Pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, Pages);
  auto* general = new QWidget;
  auto* address = new QWidget;
  auto* generalRows = new QFormLayout(general);
  auto* addressRows = new QFormLayout(address);

  lblMemberID = new QLabel(general);
  lblMemberID->setObjectName(QStringLiteral("lblMemberID"));
  FBinder->Bind(FForm.MemberID, lblMemberID);
  generalRows->addRow(Program().MemberIDCaption + u':', lblMemberID);
  edtName = DBEdit(general, "edtName");
  FBinder->Bind(FForm.Name, edtName);
  generalRows->addRow(FForm.Name.Caption, edtName);
  auto* middle = DBEdit(general, "edtMiddlename");
  FBinder->Bind(FForm.MiddleName, middle);
  auto* middleLabel = new QLabel(QStringLiteral("Middle Name:"), general);
  FBinder->Follow(FForm.MiddleName, middleLabel);
  generalRows->addRow(middleLabel, middle);
  auto* first = DBEdit(general, "edtFirstName");
  FBinder->Bind(FForm.FirstName, first);
  generalRows->addRow(QStringLiteral("First Name:"), first);
  cbGender = new QComboBox(general);
  cbGender->setObjectName(QStringLiteral("cbGender"));
  FBinder->Bind(FForm.Gender, cbGender);
  generalRows->addRow(QStringLiteral("Gender:"), cbGender);
  edtDOB = DBEdit(general, "edtDOB");
  FBinder->Bind(FForm.DateOfBirth, edtDOB);
  generalRows->addRow(QStringLiteral("Date of Birth:"), edtDOB);
  auto* club = DBEdit(general, "edtClub");
  FBinder->Bind(FForm.Club, club);
  generalRows->addRow(QStringLiteral("Club:"), club);
  cbCountry = new QComboBox;
  cbCountry->setObjectName(QStringLiteral("cbCountry"));
  FBinder->Bind(FForm.Country, cbCountry);
  // The federation editions keep the nationality on the first page, beside the club.
  if (!FForm.AddressPageVisible)
    generalRows->addRow(FForm.Country.Caption, cbCountry);
  const std::pair<const char*, TTextField*> phones[] = {{"edtPhoneHome", &FForm.PhoneHome},
                                                        {"edtPhoneOffice", &FForm.PhoneOffice},
                                                        {"edtMobile", &FForm.Mobile},
                                                        {"edtEmail", &FForm.Email}};
  const char* phoneCaptions[] = {"Phone Home:", "Phone Office:", "Mobile:", "Email:"};
  for (size_t i = 0; i < std::size(phones); ++i) {
    auto* edit = DBEdit(general, phones[i].first);
    FBinder->Bind(*phones[i].second, edit);
    generalRows->addRow(QString::fromLatin1(phoneCaptions[i]), edit);
    if (phones[i].second == &FForm.Email)
      edtEmail = edit;
  }

  for (const auto& [name, field] : {std::pair{"edtAddress", &FForm.Address},
                                    {"edtAddress2", &FForm.Address2},
                                    {"edtAddress3", &FForm.Address3}}) {
    auto* edit = DBEdit(address, name);
    FBinder->Bind(*field, edit);
    addressRows->addRow(field == &FForm.Address ? QStringLiteral("Address:") : QString(), edit);
  }
  auto* postal = DBEdit(address, "edtPostalCode");
  auto* city = DBEdit(address, "edtCity");
  auto* state = DBEdit(address, "edtState");
  FBinder->Bind(FForm.PostalCode, postal);
  FBinder->Bind(FForm.City, city);
  FBinder->Bind(FForm.State, state);
  if (FForm.CityStatePostalCodeOrder) {
    addressRows->addRow(QStringLiteral("City:"), city);
    addressRows->addRow(QStringLiteral("State:"), state);
    addressRows->addRow(QStringLiteral("PostalCode:"), postal);
  } else {
    addressRows->addRow(QStringLiteral("PostalCode:"), postal);
    addressRows->addRow(QStringLiteral("City:"), city);
    addressRows->addRow(QStringLiteral("State:"), state);
  }
  if (FForm.AddressPageVisible)
    addressRows->addRow(FForm.Country.Caption, cbCountry);

  Pages->addTab(general, QStringLiteral("General"));
  if (FForm.AddressPageVisible)
    Pages->addTab(address, QStringLiteral("Address"));
  else
    delete address;
  InstallHelpKey(this, [this] { return Pages->currentIndex() == pdbAddress ? 2200 : 2100; });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.ApplyChanges(); });
  FBinder->Refresh();
}

TfrmPlayerDBProperties::~TfrmPlayerDBProperties() = default;

bool TfrmPlayerDBProperties::SetPlayer(int64_t recordId) {
  bool found = false;
  FBinder->Run([&] { found = FForm.SetPlayer(recordId); });
  return found;
}
