#include "people/frmfederationentryproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"
#include "controls/rowlist.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "people/frmstageentryproperties.h"
#include "people/frmwithdrawalproperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmFederationEntryProperties::TfrmFederationEntryProperties(TTournament& tournament, IUserInterface& ui,
                                                             TFederationMember member, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, member), FTournament(tournament), FUI(ui) {
  setObjectName(QStringLiteral("frmFederationEntryProperties"));
  setWindowTitle(LoadStr(str::federationentry::Caption));
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);
  const auto run = [this](QDialog& dialog) { return RunDialog ? RunDialog(dialog) : dialog.exec(); };
  FForm.EditStageEntry = [this, run](TStageEntry* stageEntry) {
    TfrmStageEntryProperties dialog(FTournament, FUI, this);
    dialog.SetStageEntry(stageEntry);
    return run(dialog) == QDialog::Accepted;
  };
  FForm.EditRankingEntry = [this, run](TRankingEntry* ranking) {
    TfrmRankingEntryProperties dialog(FTournament, FUI, this);
    dialog.SetRankingEntry(ranking);
    return run(dialog) == QDialog::Accepted;
  };

  auto* general = new QWidget;
  auto* rows = new QFormLayout;
  auto* name = new QLineEdit(general);
  name->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.Name, name);
  rows->addRow(QString(), name);
  cbPartner = new QComboBox(general);
  cbPartner->setObjectName(QStringLiteral("cbPartner"));
  FBinder->Bind(FForm.Partner, cbPartner, &listpictures::Images());
  FBinder->OnChange(cbPartner, [this] { FForm.PartnerChanged(); });
  rows->addRow(QStringLiteral("Partner:"), cbPartner);
  cbAccept = new QComboBox(general);
  cbAccept->setObjectName(QStringLiteral("cbAccept"));
  FBinder->Bind(FForm.Accept, cbAccept);
  rows->addRow(
      member == TFederationMember::Regional ? QStringLiteral("MLR Order:") : QStringLiteral("QOR Order:"),
      cbAccept);
  auto* position = new QSpinBox(general);
  position->setObjectName(QStringLiteral("spnPosition"));
  FBinder->Bind(FForm.Position, position);
  rows->addRow(QStringLiteral("Position:"), position);
  auto* tieBreak = new QSpinBox(general);
  FBinder->Bind(FForm.AcceptTieBreak, tieBreak);
  rows->addRow(QStringLiteral("Accept TB:"), tieBreak);
  auto* entered = new QCheckBox(general);
  entered->setObjectName(QStringLiteral("chkEntered"));
  FBinder->Bind(FForm.Entered, entered);
  rows->addRow(QStringLiteral("Entered:"), entered);
  cbSignIn = new QComboBox(general);
  cbSignIn->setObjectName(QStringLiteral("cbSignIn"));
  FBinder->Bind(FForm.SignIn, cbSignIn);
  rows->addRow(QStringLiteral("Signed In:"), cbSignIn);
  lvStageEntries = new TRowList(
      {QStringLiteral("Stage"), QStringLiteral("Status"), QStringLiteral("Seed"), QStringLiteral("TB")},
      general);
  lvStageEntries->setObjectName(QStringLiteral("lvStageEntries"));
  lvStageEntries->OnSelect = [this](int32_t row) { FForm.StageSelected = row; };
  lvStageEntries->OnDoubleClick = [this](int32_t row) {
    FBinder->Run([this, row] { FForm.StageEntryDoubleClicked(row); });
  };
  FBinder->AddRefresh([this] {
    std::vector<TRowList::TRow> shown;
    for (const TStageEntryRow& row : FForm.StageEntries)
      shown.push_back({{row.Stage, row.Status, row.Seed, row.TieBreak}, -1, false});
    lvStageEntries->ShowRows(shown, FForm.StageSelected);
  });
  lvStageEntries->setMaximumHeight(160);
  auto* top = new QHBoxLayout;
  top->addLayout(rows, 1);
  top->addWidget(lvStageEntries, 1);
  auto* players = new QHBoxLayout;
  players->addWidget(PlayerGroup(0), 1, Qt::AlignTop);
  players->addWidget(PlayerGroup(1), 1, Qt::AlignTop);
  auto* page = new QVBoxLayout(general);
  page->addLayout(top);
  page->addLayout(players, 1);
  pages->addTab(general, QStringLiteral("General"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmFederationEntryProperties::~TfrmFederationEntryProperties() = default;

QGroupBox* TfrmFederationEntryProperties::PlayerGroup(int32_t index) {
  TFederationPlayerGroup& group = FForm.Players[size_t(index)];
  auto* box = new QGroupBox;
  box->setObjectName(QStringLiteral("grpPlayer%1").arg(index + 1));
  grpPlayer[index] = box;
  FBinder->Follow(group.Group, box);
  FBinder->AddRefresh([box, &group] { box->setTitle(group.Group.Caption); });
  auto* rows = new QFormLayout(box);
  const std::vector<TRankingFieldDef>& fields = RankingFields(FForm.Member);
  QString heading;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (QString::fromLatin1(fields[i].Group) != heading) {
      heading = QString::fromLatin1(fields[i].Group);
      if (!heading.isEmpty())
        rows->addRow(new QLabel(QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped())));
    }
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("edtRanking%1_%2").arg(index + 1).arg(i));
    FBinder->Bind(group.Numbers[i], edit);
    rows->addRow(QString::fromLatin1(fields[i].Caption), edit);
  }
  if (FForm.HasRankingCountry()) {
    auto* country = new QComboBox;
    FBinder->Bind(group.RankingCountry, country);
    rows->addRow(QStringLiteral("Ranking Country:"), country);
  }
  auto* singles = new QLineEdit;
  singles->setObjectName(QStringLiteral("edtZRPSingles%1").arg(index + 1));
  FBinder->Bind(group.ZRPSingles, singles);
  auto* singlesLabel = new QLabel(QStringLiteral("ZRP Singles:"));
  FBinder->Follow(group.ZRPSingles, singlesLabel);
  rows->addRow(singlesLabel, singles);
  auto* doubles = new QLineEdit;
  FBinder->Bind(group.ZRPDoubles, doubles);
  auto* doublesLabel = new QLabel(QStringLiteral("ZRP Doubles:"));
  FBinder->Follow(group.ZRPDoubles, doublesLabel);
  rows->addRow(doublesLabel, doubles);
  auto* prSingles = new QCheckBox(QStringLiteral("PR/SR for Si:"));
  auto* prDoubles = new QCheckBox(QStringLiteral("PR/SR for Do:"));
  FBinder->Bind(group.ProtectedSingles, prSingles);
  FBinder->Bind(group.ProtectedDoubles, prDoubles);
  rows->addRow(prSingles);
  rows->addRow(prDoubles);
  if (FForm.Member == TFederationMember::Seniors) {
    auto* rankings =
        new TRowList({QStringLiteral("Category"), QStringLiteral("Rank"), QStringLiteral("Points")});
    rankings->setObjectName(QStringLiteral("lvRankings%1").arg(index + 1));
    rankings->OnSelect = [&group](int32_t row) { group.RankingSelected = row; };
    rankings->OnDoubleClick = [this, index, &group](int32_t row) {
      group.RankingSelected = row;
      FBinder->Run([this, index] { FForm.EditRanking(index); });
    };
    FBinder->AddRefresh([rankings, &group] {
      std::vector<TRowList::TRow> shown;
      for (const TRankingEntry* ranking : group.RankingList)
        shown.push_back({{ranking->RankingCategory() ? ranking->RankingCategory()->Name : QString(),
                          QString::number(ranking->Rank), ranking->PointsAsString()},
                         -1,
                         false});
      rankings->ShowRows(shown, group.RankingSelected);
    });
    auto* add = new QPushButton(QStringLiteral("Add"));
    add->setObjectName(QStringLiteral("btnAddRanking%1").arg(index + 1));
    add->setAutoDefault(false);
    auto* remove = new QPushButton(QStringLiteral("Delete"));
    remove->setObjectName(QStringLiteral("btnDeleteRanking%1").arg(index + 1));
    remove->setAutoDefault(false);
    FBinder->OnClick(add, [this, index] { FForm.AddRanking(index); });
    FBinder->OnClick(remove, [this, index] { FForm.DeleteRanking(index); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    rows->addRow(rankings);
    rows->addRow(buttons);
  }
  return box;
}

void TfrmFederationEntryProperties::SetEntry(TEntry* entry) {
  FBinder->Run([&] { FForm.SetEntry(entry); });
}
