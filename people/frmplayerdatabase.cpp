#include "people/frmplayerdatabase.h"

#include "controls/formbinder.h"
#include "controls/rowlist.h"
#include "people/frmplayerdbproperties.h"
#include "people/playerdatabasemodel.h"
#include "people/playerdatabaseview.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TfrmPlayerDatabase::TfrmPlayerDatabase(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                                       const IClock& clock, QWidget* parent)
    : QDialog(parent), FDatabase(database), FTournament(tournament), FForm(tournament, database, ui, clock) {
  setObjectName(QStringLiteral("frmPlayerDatabase"));
  setWindowTitle(LoadStr(str::playerdatabase::Caption));
  FBinder = std::make_unique<TFormBinder>(ui);
  FForm.EditRecord = [this, &ui](int64_t id) {
    TfrmPlayerDBProperties record(FTournament, FDatabase, ui, this);
    if (!record.SetPlayer(id))
      return false;
    return (RunDialog ? RunDialog(record) : record.exec()) == QDialog::Accepted;
  };

  // ---- the search page
  auto* search = new QWidget;
  auto* filters = new QFormLayout;
  edtMinDob = new QLineEdit(search);
  edtMinDob->setObjectName(QStringLiteral("edtMinDob"));
  edtMaxDob = new QLineEdit(search);
  edtMaxDob->setObjectName(QStringLiteral("edtMaxDob"));
  FBinder->Bind(FForm.Filters.MinDob, edtMinDob);
  FBinder->Bind(FForm.Filters.MaxDob, edtMaxDob);
  filters->addRow(QStringLiteral("Dob From:"), edtMinDob);
  filters->addRow(QStringLiteral("Dob To:"), edtMaxDob);
  auto* left = new QVBoxLayout;
  left->addLayout(filters);
  const std::pair<const char*, TCheckField*> boxes[] = {{"Men", &FForm.Filters.Men},
                                                        {"Women", &FForm.Filters.Women},
                                                        {"Players with e-mail", &FForm.WithEmail},
                                                        {"Players without e-mail", &FForm.WithoutEmail},
                                                        {"Players with mobile", &FForm.WithMobile},
                                                        {"Players without mobile", &FForm.WithoutMobile},
                                                        {"Not Entered", &FForm.Filters.NotEntered}};
  for (const auto& [caption, field] : boxes) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), search);
    FBinder->Bind(*field, box);
    FBinder->OnChange(box, [this] { FForm.Refresh(); });
    left->addWidget(box);
  }
  for (QLineEdit* date : {edtMinDob, edtMaxDob})
    FBinder->OnChange(date, [this] { FForm.Refresh(); });
  lblCount = new QLabel(search);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  FBinder->Bind(FForm.CountLabel, lblCount);
  left->addWidget(lblCount);
  left->addStretch();

  edtSearchName = new QLineEdit(search);
  edtSearchName->setObjectName(QStringLiteral("edtSearchName"));
  edtSearchNr = new QLineEdit(search);
  edtSearchNr->setObjectName(QStringLiteral("edtSearchNr"));
  FBinder->Bind(FForm.SearchName, edtSearchName);
  FBinder->Bind(FForm.SearchNr, edtSearchNr);
  FBinder->OnChange(edtSearchName, [this] { FForm.SearchChanged(); });
  FBinder->OnChange(edtSearchNr, [this] { FForm.SearchChanged(); });
  edtSearchName->installEventFilter(this);
  edtSearchNr->installEventFilter(this);

  FModel = new TPlayerDatabaseTableModel(
      FForm.Columns(), [this] { return FForm.Count(); }, [this](int32_t row) { return FForm.Row(row); },
      this);
  FModel->Alignments = {Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignLeft, Qt::AlignLeft,
                        Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft};
  lvMember = new TPlayerDatabaseView(FModel, true, search);
  lvMember->setObjectName(QStringLiteral("lvMember"));
  lvMember->SetColumnWidths({150, 70, 70, 100, 30, 30, 50});
  lvMember->OnSelectionChanged = [this] {
    FBinder->Run([this] {
      FForm.Selected = lvMember->SelectedRows();
      FForm.Focused = lvMember->CurrentRow();
    });
  };
  lvMember->OnDoubleClick = [this](int32_t row) {
    FBinder->Run([this, row] {
      FForm.Select(row);
      FForm.Edit();
    });
  };
  lvMember->OnFind = [this](const QString& text) { return FForm.FindRow(text); };
  FBinder->AddRefresh([this] {
    if (FShownGeneration != FForm.Generation) {
      FShownGeneration = FForm.Generation;
      FModel->Reset();
    }
    lvMember->ShowSelection(FForm.Selected, FForm.Focused);
    ShowDateColour(edtMinDob, FForm.Filters.MinDobRed);
    ShowDateColour(edtMaxDob, FForm.Filters.MaxDobRed);
  });

  auto* middle = new QVBoxLayout;
  auto* searches = new QHBoxLayout;
  searches->addWidget(edtSearchName, 2);
  searches->addWidget(edtSearchNr, 1);
  middle->addLayout(searches);
  middle->addWidget(lvMember, 1);

  lvPlayer = new TRowList({QStringLiteral("Name")}, search);
  lvPlayer->setObjectName(QStringLiteral("lvPlayer"));
  lvPlayer->OnSelect = [this](int32_t row) { FForm.AddSelected = row; };
  FBinder->AddRefresh([this] {
    std::vector<TRowList::TRow> rows;
    for (const TPlayerDBListRow& item : FForm.AddList)
      rows.push_back({{item.Caption}, item.Picture, false});
    lvPlayer->ShowRows(rows, FForm.AddSelected);
  });
  btnAdd = PlayerDBButton(QStringLiteral("Add ->"), "btnAdd");
  btnAdd->setDefault(true);
  btnRemove = PlayerDBButton(QStringLiteral("<- Remove"), "btnRemove");
  FBinder->OnClick(btnAdd, [this] {
    FForm.Add();
    FocusSearch();
  });
  FBinder->OnClick(btnRemove, [this] { FForm.Remove(); });
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Add to tournament:"), search));
  auto* addButtons = new QHBoxLayout;
  addButtons->addWidget(btnAdd);
  addButtons->addWidget(btnRemove);
  right->addLayout(addButtons);
  right->addWidget(lvPlayer, 1);

  auto* searchLayout = new QHBoxLayout(search);
  searchLayout->addLayout(left);
  searchLayout->addLayout(middle, 3);
  searchLayout->addLayout(right, 1);

  // ---- the event page
  auto* eventsPage = new QWidget;
  lvEvent = new TRowList({QStringLiteral("Event")}, eventsPage);
  lvEvent->setObjectName(QStringLiteral("lvEvent"));
  lvEvent->Checkable = true;
  lvEvent->OnCheck = [this](int32_t row, bool checked) {
    if (row >= 0 && row < int32_t(FForm.Events.size()))
      FForm.Events[size_t(row)].Checked = checked;
  };
  FBinder->AddRefresh([this] {
    std::vector<TRowList::TRow> rows;
    for (const TCheckRow& row : FForm.Events)
      rows.push_back({{row.Caption}, row.Picture, row.Checked});
    lvEvent->ShowRows(rows, lvEvent->SelectedRow());
  });
  auto* eventsLayout = new QVBoxLayout(eventsPage);
  eventsLayout->addWidget(new QLabel(LoadStr(str::playerdatabase::SelectEvents), eventsPage));
  eventsLayout->addWidget(lvEvent, 1);

  Pages = new QStackedWidget(this);
  Pages->addWidget(search);
  Pages->addWidget(eventsPage);
  FBinder->AddRefresh([this] { Pages->setCurrentIndex(FForm.Page); });

  // ---- the buttons
  btnDelete = PlayerDBButton(QString(), "btnDelete");
  btnClear = PlayerDBButton(QString(), "btnClear");
  btnEdit = PlayerDBButton(QString(), "btnEdit");
  const TWizardButtons buttons = AddWizardButtons(
      *this, *FBinder, 12100, FForm.BackButton, FForm.NextButton, [this] { FForm.Back(); },
      [this] { FForm.Next(); }, [this] { return FForm.Finished; }, {btnDelete, btnClear, btnEdit});
  btnBack = buttons.Back;
  btnNext = buttons.Next;
  FBinder->Follow(FForm.EditButton, btnEdit);
  FBinder->Follow(FForm.DeleteButton, btnDelete);
  FBinder->Follow(FForm.ClearButton, btnClear);
  FBinder->AddRefresh([this] {
    btnEdit->setText(FForm.EditButton.Caption);
    btnDelete->setText(FForm.DeleteButton.Caption);
    btnClear->setText(FForm.ClearButton.Caption);
  });
  FBinder->OnClick(btnEdit, [this] { FForm.Edit(); });
  FBinder->OnClick(btnDelete, [this] { FForm.DeletePlayer(); });
  FBinder->OnClick(btnClear, [this] { FForm.ClearDB(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages, 1);
  layout->addLayout(buttons.Row);
  resize(980, 560);
  FBinder->Refresh();
}

TfrmPlayerDatabase::~TfrmPlayerDatabase() = default;

void TfrmPlayerDatabase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Run([this] { FForm.Refresh(); });
  if (edtSearchName->isEnabled())
    edtSearchName->setFocus();
}

void TfrmPlayerDatabase::FocusSearch() {
  QLineEdit* box = FForm.NameFocus ? edtSearchName : edtSearchNr;
  box->setFocus();
  box->selectAll();
}

bool TfrmPlayerDatabase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == edtSearchName)
      FForm.NameFocus = true;
    else if (watched == edtSearchNr)
      FForm.NameFocus = false;
  } else if (event->type() == QEvent::KeyPress && watched == edtSearchName) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      bool used = false;
      FBinder->Run([&] { used = FForm.NameKey(key == Qt::Key_Down ? 1 : -1); });
      if (used)
        return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
