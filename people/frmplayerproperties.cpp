#include "people/frmplayerproperties.h"

#include "controls/cellcontrolview.h"
#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"
#include "controls/rowlist.h"
#include "foundation/configuration.h"
#include "results/frmmessageproperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const char* const PlayerPageCaptions[plpCount] = {"General", "Address",  "Sport",    "Events",         "Availability",
                                                 "Fee",     "Note",     "Messages", "Code Violations"};
}  // namespace

TfrmPlayerProperties::TfrmPlayerProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                           TPlayerDialogServices services, TConfiguration* configuration,
                                           QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, clock, std::move(services)), FConfiguration(configuration) {
  setObjectName(QStringLiteral("frmPlayerProperties"));
  setWindowTitle(QStringLiteral("Player Properties"));
  Pages = new QTabWidget(this);
  Pages->setObjectName(QStringLiteral("PageControl1"));
  FBinder = std::make_unique<TFormBinder>(ui, Pages);
  // Made first: the set-up may place them on the General page.
  FPhoneHome = Edit(FForm.PhoneHome, "edtPhoneHome");
  FMobile = Edit(FForm.Mobile, "edtMobile");
  FEmail = Edit(FForm.Email, "edtEmail");
  FCountry = Combo(FForm.Country, "cbCountry");
  Pages->addTab(BuildGeneralPage(), QString::fromLatin1(PlayerPageCaptions[plpGeneral]));
  Pages->addTab(BuildAddressPage(), QString::fromLatin1(PlayerPageCaptions[plpAddress]));
  Pages->addTab(BuildSportPage(), QString::fromLatin1(PlayerPageCaptions[plpSport]));
  Pages->addTab(BuildEventsPage(), QString::fromLatin1(PlayerPageCaptions[plpEvents]));
  Pages->addTab(BuildAvailabilityPage(), QString::fromLatin1(PlayerPageCaptions[plpAvailability]));
  Pages->addTab(BuildFeePage(), QString::fromLatin1(PlayerPageCaptions[plpFee]));
  Pages->addTab(BuildNotePage(), QString::fromLatin1(PlayerPageCaptions[plpNote]));
  Pages->addTab(BuildMessagesPage(), QString::fromLatin1(PlayerPageCaptions[plpMessages]));
  Pages->addTab(BuildCodeViolationsPage(), FForm.CodeViolationsPageCaption);
  connect(Pages, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == plpAvailability)
      FBinder->Run([this] { FForm.AvailabilityPageShown(); });
    else if (page == plpFee)
      FBinder->Run([this] { FForm.UpdateFees(); });
  });

  btnPrevious = Button("<", "btnPrevious", [this] { FForm.Step(-1); });
  btnNext = Button(">", "btnNext", [this] { FForm.Step(1); });
  for (auto [key, delta] : {std::pair{Qt::Key_PageUp, -1}, {Qt::Key_PageDown, 1}}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, delta = delta] {
      FBinder->Run([this, delta] { FForm.Step(delta); });
    });
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages, 1);
  auto* bar = new QHBoxLayout;
  bar->addWidget(btnPrevious);
  bar->addWidget(btnNext);
  layout->addLayout(bar);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.ApplyPlayer(); }, true, bar);

  FBinder->AddRefresh([this] {
    setWindowTitle(FForm.Caption.isEmpty() ? QStringLiteral("Player Properties") : FForm.Caption);
    for (int32_t page = 0; page < plpCount; ++page)
      Pages->setTabVisible(page, FForm.PageVisible[size_t(page)]);
    edtMemberID->setStyleSheet(FForm.MemberIDRed ? QStringLiteral("QLineEdit { background: rgb(255,128,128); }")
                                                 : QString());
    RefreshEvents();
    RefreshLists();
  });
  if (FConfiguration && FConfiguration->PlayerWidth > 0 && FConfiguration->PlayerHeight > 0)
    resize(FConfiguration->PlayerWidth, FConfiguration->PlayerHeight);
  else
    resize(620, 520);
  FBinder->Refresh();
}

TfrmPlayerProperties::~TfrmPlayerProperties() {
  // The grid's view is a child, freed after the form member it shows: it lets go first.
  if (AvailabilityGrid1)
    AvailabilityGrid1->SetControl(nullptr);
}

void TfrmPlayerProperties::SetPlayer(TPlayer* player) {
  FBinder->Run([this, player] { FForm.SetPlayer(player); });
}

void TfrmPlayerProperties::SetEvent(TEvent* event) {
  FBinder->Run([this, event] { FForm.SetEvent(event); });
}

void TfrmPlayerProperties::ShowPage(TPlayerPage page) {
  Pages->setCurrentIndex(page);
}

void TfrmPlayerProperties::done(int result) {
  FForm.Close();
  if (FConfiguration) {
    FConfiguration->PlayerWidth = width();
    FConfiguration->PlayerHeight = height();
  }
  QDialog::done(result);
}

// ---- widget makers -----------------------------------------------------------------------------------

QLineEdit* TfrmPlayerProperties::Edit(TTextField& field, const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  FBinder->Bind(field, edit);
  return edit;
}

QComboBox* TfrmPlayerProperties::Combo(TChoiceField& field, const char* name) {
  auto* combo = new QComboBox;
  combo->setObjectName(QString::fromLatin1(name));
  FBinder->Bind(field, combo, &listpictures::Images());
  return combo;
}

QCheckBox* TfrmPlayerProperties::Check(TCheckField& field, const char* name) {
  auto* box = new QCheckBox;
  box->setObjectName(QString::fromLatin1(name));
  FBinder->Bind(field, box);
  return box;
}

QLabel* TfrmPlayerProperties::Caption(const TFormField& field, const QString& text) {
  auto* label = new QLabel(text);
  FBinder->Follow(field, label);
  FBinder->AddRefresh([label, &field] {
    if (!field.Caption.isEmpty())
      label->setText(field.Caption);
  });
  return label;
}

QPushButton* TfrmPlayerProperties::Button(const char* caption, const char* name, std::function<void()> handler) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  FBinder->OnClick(button, std::move(handler));
  return button;
}

// ---- General, Address, Sport --------------------------------------------------------------------------

QWidget* TfrmPlayerProperties::BuildGeneralPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  TPlayerPropertiesForm& f = FForm;
  edtName = Edit(f.Name, "edtName");
  form->addRow(Caption(f.Name, QStringLiteral("Last Name:")), edtName);
  form->addRow(Caption(f.MiddleName, QStringLiteral("Middle Name:")), Edit(f.MiddleName, "edtMiddlename"));
  edtFirstName = Edit(f.FirstName, "edtFirstName");
  form->addRow(QStringLiteral("First Name:"), edtFirstName);
  cbGender = Combo(f.Gender, "cbGender");
  form->addRow(QStringLiteral("Gender:"), cbGender);
  edtDOB = Edit(f.DateOfBirth, "edtDOB");
  form->addRow(QStringLiteral("Date of Birth:"), edtDOB);
  form->addRow(Caption(f.AsianName, QStringLiteral("Asian Name Formatting")), Check(f.AsianName, "chkAsianName"));
  edtMemberID = Edit(f.MemberID, "edtMemberID");
  FBinder->OnChange(edtMemberID, [this] { FForm.UpdateMarks(); });
  auto* invalid = new QLabel(QStringLiteral("Invalid"));
  invalid->setObjectName(QStringLiteral("lblInvalid"));
  FBinder->Follow(f.MemberIDInvalid, invalid);
  auto* memberRow = new QHBoxLayout;
  memberRow->addWidget(edtMemberID);
  memberRow->addWidget(invalid);
  form->addRow(Caption(f.MemberID, QString()), memberRow);
  connect(edtMemberID, &QLineEdit::editingFinished, this, [this] {
    if (edtMemberID->isModified()) {
      edtMemberID->setModified(false);
      FBinder->Run([this] { FForm.MemberIDExit(); });
    }
  });
  QLineEdit* foreign = Edit(f.ForeignID, "edtForeignID");
  FBinder->OnChange(foreign, [this] { FForm.UpdateMarks(); });
  form->addRow(Caption(f.ForeignID, QStringLiteral("Foreign ID:")), foreign);
  cbClub = Combo(f.Club, "cbClub");
  auto* clubRow = new QHBoxLayout;
  clubRow->addWidget(cbClub, 1);
  QPushButton* clubButton = Button("...", "btnClub", [this] { FForm.ChooseClub(); });
  FBinder->Follow(f.ClubButton, clubButton);
  clubRow->addWidget(clubButton);
  form->addRow(Caption(f.Club, QStringLiteral("Club:")), clubRow);
  if (f.CountryOnGeneral)
    form->addRow(Caption(f.Country, f.CountryLabel.Caption), FCountry);
  auto* entryDate = new QDateEdit;
  entryDate->setObjectName(QStringLiteral("dtEntryDate"));
  entryDate->setCalendarPopup(true);
  FBinder->Bind(f.EntryDate, entryDate);
  auto* entryTime = new QLineEdit;
  entryTime->setObjectName(QStringLiteral("edtEntryTime"));
  FBinder->Bind(f.EntryTime, entryTime);
  auto* when = new QHBoxLayout;
  when->addWidget(entryDate);
  when->addWidget(Caption(f.EntryTime, QStringLiteral("Time:")));
  when->addWidget(entryTime);
  form->addRow(Caption(f.EntryDate, QStringLiteral("Entry Date:")), when);
  if (f.PhoneOnGeneral)
    form->addRow(Caption(f.PhoneHome, QStringLiteral("Phone:")), FPhoneHome);
  form->addRow(Caption(f.EntryMethod, QStringLiteral("Entry Method:")), Combo(f.EntryMethod, "cbEntryMethod"));
  if (f.PhoneOnGeneral)
    form->addRow(Caption(f.Mobile, QStringLiteral("Mobile:")), FMobile);
  form->addRow(Caption(f.BackNr, QStringLiteral("Back Nr:")), Edit(f.BackNr, "edtBackNr"));
  if (f.EmailOnGeneral)
    form->addRow(Caption(f.Email, QStringLiteral("E-mail:")), FEmail);
  form->addRow(Caption(f.Quad, QStringLiteral("Quad Player:")), Check(f.Quad, "chkQuad"));
  auto* number = new QLabel;
  number->setObjectName(QStringLiteral("lblPlayerNr"));
  FBinder->Bind(f.PlayerNr, number);
  form->addRow(number);
  return page;
}

QWidget* TfrmPlayerProperties::BuildAddressPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  TPlayerPropertiesForm& f = FForm;
  form->addRow(QStringLiteral("Address:"), Edit(f.Address, "edtAddress"));
  form->addRow(QString(), Edit(f.Address2, "edtAddress2"));
  form->addRow(QString(), Edit(f.Address3, "edtAddress3"));
  QLineEdit* postal = Edit(f.PostalCode, "edtPostalCode");
  QLineEdit* city = Edit(f.City, "edtCity");
  auto* state = new QHBoxLayout;
  state->addWidget(Edit(f.StateText, "edtState"));
  state->addWidget(Combo(f.StateList, "cbState"));
  QLabel* stateLabel = Caption(f.StateLabel, QStringLiteral("State:"));
  if (f.CityStatePostalCode) {
    form->addRow(QStringLiteral("City:"), city);
    form->addRow(stateLabel, state);
    form->addRow(QStringLiteral("PostalCode:"), postal);
  } else {
    form->addRow(QStringLiteral("PostalCode:"), postal);
    form->addRow(QStringLiteral("City:"), city);
    form->addRow(stateLabel, state);
  }
  if (!f.CountryOnGeneral)
    form->addRow(Caption(f.CountryLabel, QStringLiteral("Country:")), FCountry);
  if (!f.PhoneOnGeneral)
    form->addRow(QStringLiteral("Phone:"), FPhoneHome);
  form->addRow(QStringLiteral("Phone (office):"), Edit(f.PhoneOffice, "edtPhoneOffice"));
  if (!f.PhoneOnGeneral)
    form->addRow(QStringLiteral("Mobile:"), FMobile);
  if (!f.EmailOnGeneral)
    form->addRow(QStringLiteral("E-mail:"), FEmail);
  QLineEdit* bank = Edit(f.BankAccount, "edtBankAccount");
  FBinder->OnChange(bank, [this] { FForm.UpdateMarks(); });
  FBinder->AddRefresh([this, bank] {
    bank->setStyleSheet(FForm.BankAccountRed ? QStringLiteral("QLineEdit { background: rgb(255,128,128); }")
                                             : QString());
  });
  form->addRow(Caption(f.BankAccount, QStringLiteral("Bank Account:")), bank);
  form->addRow(Caption(f.BankAccountName, QStringLiteral("Account Name:")),
               Edit(f.BankAccountName, "edtBankAccountName"));
  return page;
}

QWidget* TfrmPlayerProperties::BuildSportPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  TPlayerPropertiesForm& f = FForm;
  int row = 0;
  // A label and up to four controls on one row.
  auto line = [&](QLabel* label, std::initializer_list<QWidget*> widgets) {
    grid->addWidget(label, row, 0);
    int column = 1;
    for (QWidget* widget : widgets)
      grid->addWidget(widget, row, column++);
    ++row;
  };
  line(Caption(f.LevelLabel, QStringLiteral("Level:")),
       {Combo(f.LevelTennisKids, "cbLevelTennisKids"), Combo(f.Level1, "cbLevel1"), Combo(f.Level2, "cbLevel2"),
        Combo(f.Level3, "cbLevel3")});
  line(Caption(f.PadelLabel, QStringLiteral("Padel Level/Rating:")),
       {Combo(f.LevelPadel, "cbLevelPadel"), Edit(f.RatingPadel, "edtRatingPadel")});
  std::array<QLineEdit*, 3> ratings{Edit(f.Rating1, "edtRating1"), Edit(f.Rating2, "edtRating2"),
                                    Edit(f.Rating3, "edtRating3")};
  line(Caption(f.RatingLabel, QStringLiteral("Rating S/D:")), {ratings[0], ratings[1], ratings[2]});
  auto* rankings = new QWidget;
  FBinder->Follow(f.RankingsPanel, rankings);
  auto* rankingGrid = new QGridLayout(rankings);
  rankingGrid->setContentsMargins(0, 0, 0, 0);
  std::array<QLineEdit*, 3> points{Edit(f.Points1, "edtPoints1"), Edit(f.Points2, "edtPoints2"),
                                   Edit(f.Points3, "edtPoints3")};
  rankingGrid->addWidget(Caption(f.RankingLabel, QStringLiteral("Ranking S/D:")), 0, 0);
  rankingGrid->addWidget(Edit(f.Ranking1, "edtRanking1"), 0, 1);
  rankingGrid->addWidget(Edit(f.Ranking2, "edtRanking2"), 0, 2);
  rankingGrid->addWidget(Edit(f.Ranking3, "edtRanking3"), 0, 3);
  rankingGrid->addWidget(Caption(f.PointsLabel, QStringLiteral("Points S/D:")), 1, 0);
  for (int i = 0; i < 3; ++i)
    rankingGrid->addWidget(points[size_t(i)], 1, i + 1);
  rankingGrid->addWidget(Caption(f.RankingProLabel, QStringLiteral("Ranking ATP/WTA:")), 2, 0);
  rankingGrid->addWidget(Edit(f.RankingPro, "edtRankingPro"), 2, 1);
  rankingGrid->addWidget(Caption(f.RankingJuniorLabel, QStringLiteral("Ranking QOR Junior:")), 3, 0);
  rankingGrid->addWidget(Edit(f.RankingJunior, "edtRankingJunior"), 3, 1);
  grid->addWidget(rankings, row++, 0, 1, 5);
  for (size_t i = 0; i < 3; ++i) {
    for (QLineEdit* edit : {ratings[i], points[i]})
      FBinder->OnChange(edit, [this] { FForm.UpdateMarks(); });
  }
  FBinder->AddRefresh([this, ratings, points] {
    for (size_t i = 0; i < 3; ++i) {
      ratings[i]->setStyleSheet(FForm.RatingRed[i] ? QStringLiteral("QLineEdit { color: red; }") : QString());
      points[i]->setStyleSheet(FForm.PointsRed[i] ? QStringLiteral("QLineEdit { color: red; }") : QString());
    }
  });
  auto* categories = new QWidget;
  FBinder->Follow(f.RankingCategoryPanel, categories);
  auto* categoryLayout = new QHBoxLayout(categories);
  categoryLayout->setContentsMargins(0, 0, 0, 0);
  FRankings = new TRowList({QStringLiteral("Category"), QStringLiteral("Rank"), QStringLiteral("Points")});
  FRankings->setObjectName(QStringLiteral("lvRankings"));
  FRankings->OnSelect = [this](int32_t r) { FForm.SelectedRanking = r; };
  FRankings->OnDoubleClick = [this](int32_t r) {
    FForm.SelectedRanking = r;
    FBinder->Run([this] { FForm.EditRanking(); });
  };
  categoryLayout->addWidget(FRankings, 1);
  auto* categoryButtons = new QVBoxLayout;
  categoryButtons->addWidget(Button("Add", "btnAddRanking", [this] { FForm.AddRanking(); }));
  categoryButtons->addWidget(Button("Delete", "btnDeleteRanking", [this] { FForm.DeleteRanking(); }));
  categoryButtons->addStretch();
  categoryLayout->addLayout(categoryButtons);
  grid->addWidget(categories, row++, 0, 1, 5);
  line(Caption(f.RGLabel, QStringLiteral("RGJUAK / RGSEN:")), {Edit(f.RGJUAK, "edtRGJUAK"), Edit(f.RGSEN, "edtRGSEN")});
  line(Caption(f.ZRPLabel, QStringLiteral("ZRP S/D:")),
       {Edit(f.ZRPSingles, "edtZRPSingles"), Edit(f.ZRPDoubles, "edtZRPDoubles")});
  line(Caption(f.CountyLabel, QStringLiteral("Play County:")), {Combo(f.County, "cbCounty")});
  line(Caption(f.ParaClassLabel, QStringLiteral("Para Class:")), {Combo(f.ParaClass, "cbParaClass")});
  line(Caption(f.ParaStatusLabel, QStringLiteral("Para Status:")), {Combo(f.ParaStatus, "cbParaStatus")});
  auto* weighIn = new QWidget;
  FBinder->Follow(f.WeighInPanel, weighIn);
  auto* weighForm = new QFormLayout(weighIn);
  weighForm->addRow(QStringLiteral("Weigh-In 1:"), Edit(f.Weight, "edtWeight"));
  weighForm->addRow(QStringLiteral("Weigh-In 2:"), Edit(f.Weight2, "edtWeight2"));
  weighForm->addRow(QStringLiteral("Entry Weight:"), Edit(f.EntryWeight, "edtEntryWeight"));
  weighForm->addRow(QStringLiteral("Weight Check:"), Check(f.WeightChecked, "chkWeightChecked"));
  grid->addWidget(weighIn, row++, 0, 1, 5);
  grid->setRowStretch(row, 1);
  return page;
}
