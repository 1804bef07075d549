#include "people/frminsertplayer.h"

#include "controls/formbinder.h"
#include "people/playerdatabasemodel.h"
#include "people/playerdatabaseview.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmInsertPlayer::TfrmInsertPlayer(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                                   const IClock& clock, TInsertPlayerServices services, QWidget* parent)
    : QDialog(parent), FForm(tournament, database, ui, clock, std::move(services)) {
  setObjectName(QStringLiteral("frmInsertPlayer"));
  FBinder = std::make_unique<TFormBinder>(ui);
  edtSearch = new QLineEdit(this);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  FBinder->Bind(FForm.Search, edtSearch);
  FBinder->OnChange(edtSearch, [this] { FForm.SearchChanged(); });

  FMasterModel = new TPlayerDatabaseTableModel(
      FForm.MasterColumns(), [this] { return FForm.MasterCount(); },
      [this](int32_t row) { return FForm.MasterRow(row); }, this);
  FPlayerModel = new TPlayerDatabaseTableModel(
      FForm.PlayerColumns(), [this] { return int32_t(FForm.PlayerList.size()); },
      [this](int32_t row) { return FForm.PlayerRow(row); }, this);
  lvMasterlist = new TPlayerDatabaseView(FMasterModel, false);
  lvMasterlist->setObjectName(QStringLiteral("lvMasterlist"));
  lvPlayerList = new TPlayerDatabaseView(FPlayerModel, false);
  lvPlayerList->setObjectName(QStringLiteral("lvPlayerList"));
  for (TPlayerDatabaseView* view : {lvMasterlist, lvPlayerList})
    view->SetColumnWidths({24, 80, 200, 70, 90, 50, 50, 50, 50, 50});
  lvMasterlist->OnSelectionChanged = [this] {
    FBinder->Run([this] { FForm.MasterSelected = lvMasterlist->CurrentRow(); });
  };
  lvPlayerList->OnSelectionChanged = [this] {
    FBinder->Run([this] { FForm.PlayerSelected = lvPlayerList->CurrentRow(); });
  };
  lvMasterlist->OnDoubleClick = [this](int32_t row) {
    FForm.MasterSelected = row;
    InsertChosen();
  };
  lvPlayerList->OnDoubleClick = [this](int32_t row) {
    FForm.PlayerSelected = row;
    InsertChosen();
  };
  Pages = new QTabWidget(this);
  Pages->addTab(lvMasterlist, QStringLiteral("Masterlist"));
  Pages->addTab(lvPlayerList, QStringLiteral("Playerlist"));
  connect(Pages, &QTabWidget::currentChanged, this, [this](int index) {
    if (index != FForm.Page)
      FBinder->Run([this, index] { FForm.SetPage(index); });
  });
  FBinder->AddRefresh([this] {
    setWindowTitle(FForm.Caption);
    Pages->setCurrentIndex(FForm.Page);
    if (FShownGeneration != FForm.Generation) {
      FShownGeneration = FForm.Generation;
      FMasterModel->Reset();
      FPlayerModel->Reset();
    }
    const auto one = [](int32_t row) {
      return row >= 0 ? std::vector<int32_t>{row} : std::vector<int32_t>{};
    };
    lvMasterlist->ShowSelection(one(FForm.MasterSelected), FForm.MasterSelected);
    lvPlayerList->ShowSelection(one(FForm.PlayerSelected), FForm.PlayerSelected);
  });

  btnNext = new QPushButton(this);
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnNext->setDefault(true);
  btnBack = new QPushButton(FForm.BackButton.Caption, this);
  btnBack->setObjectName(QStringLiteral("btnBack"));
  btnBack->setAutoDefault(false);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setAutoDefault(false);
  FBinder->Follow(FForm.BackButton, btnBack);
  FBinder->AddRefresh([this] { btnNext->setText(FForm.NextButton.Caption); });
  connect(btnNext, &QPushButton::clicked, this, [this] { InsertChosen(); });
  FBinder->OnClick(btnBack, [this] { FForm.Back(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edtSearch);
  layout->addWidget(Pages, 1);
  layout->addLayout(buttons);
  resize(820, 480);
  FBinder->Refresh();
}

TfrmInsertPlayer::~TfrmInsertPlayer() = default;

void TfrmInsertPlayer::Init(TEvent* event, int32_t entryList, TStage* stage) {
  FBinder->Run([&] { FForm.Init(event, entryList, stage); });
}

void TfrmInsertPlayer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Run([this] {
    FForm.Activated();
    FForm.SearchChanged();
  });
  FocusSearch();
}

void TfrmInsertPlayer::FocusSearch() {
  edtSearch->setFocus();
  edtSearch->selectAll();
}

void TfrmInsertPlayer::InsertChosen() {
  FBinder->Run([this] { FForm.Insert(); });
  if (FForm.Result == TInsertResult::Ok)
    accept();
  else if (FForm.Result == TInsertResult::Cancel)
    reject();
  else
    FocusSearch();
}
