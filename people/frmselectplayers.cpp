#include "people/frmselectplayers.h"

#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"
#include "controls/lvsearchedit.h"
#include "controls/rowlist.h"
#include "model/people/player.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QPushButton* SmallButton(const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setAutoDefault(false);
  return button;
}
}  // namespace

TfrmSelectPlayers::TfrmSelectPlayers(const TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui) {
  setObjectName(QStringLiteral("frmSelectPlayers"));
  setWindowTitle(LoadStr(str::selectplayers::Caption));
  Pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, Pages);

  lvPlayer = new TKorvelListview(this);
  lvPlayer->setObjectName(QStringLiteral("lvPlayer"));
  lvPlayer->SetColumns({{QStringLiteral("Player"), 220}});
  lvPlayer->Checkboxes = true;
  lvPlayer->SmallImages = &listpictures::Images();
  for (const TPlayer* player : FForm.Players)
    lvPlayer->AddItem({player->LFName(), {}, false, const_cast<TPlayer*>(player),
                       listpictures::PlayerPicture(player->Gender)});
  lvPlayer->OnCheckItem = [this](TKorvelListview*, int32_t row, bool checked) {
    FBinder->Run([this, row, checked] { FForm.CheckPlayer(row, checked); });
  };
  edtSearch = new TLVSearchEdit(this);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  edtSearch->SetListview(lvPlayer);
  lblCount = new QLabel(this);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  FBinder->Bind(FForm.CountLabel, lblCount);

  // Properties.
  auto* properties = new QWidget;
  auto* grid = new QGridLayout(properties);
  const std::pair<const char*, TCheckField*> boxes[] = {
      {"Men", &FForm.Men},
      {"Women", &FForm.Women},
      {"Players with e-mail", &FForm.WithEmail},
      {"Players without e-mail", &FForm.WithoutEmail},
      {"Players with mobile", &FForm.WithMobile},
      {"Players without mobile", &FForm.WithoutMobile},
      {"Manual entries", &FForm.ManualEntries},
      {"Internet entries", &FForm.InternetEntries},
      {"Paid", &FForm.Paid},
      {"Not paid", &FForm.NotPaid}};
  int row = 0;
  for (const auto& [caption, field] : boxes) {
    auto* box = new QCheckBox(QString::fromLatin1(caption));
    FBinder->Bind(*field, box);
    grid->addWidget(box, row / 2, row % 2);
    ++row;
  }
  auto* minAge = new QLineEdit;
  minAge->setObjectName(QStringLiteral("edtMinAge"));
  auto* maxAge = new QLineEdit;
  maxAge->setObjectName(QStringLiteral("edtMaxAge"));
  FBinder->Bind(FForm.MinAge, minAge);
  FBinder->Bind(FForm.MaxAge, maxAge);
  auto* ages = new QFormLayout;
  ages->addRow(QStringLiteral("Age From:"), minAge);
  ages->addRow(QStringLiteral("Age To:"), maxAge);
  grid->addLayout(ages, row / 2 + 1, 0, 1, 2);
  grid->setRowStretch(row / 2 + 2, 1);
  Pages->addTab(properties, QStringLiteral("Properties"));

  Pages->addTab(CheckPage(FForm.Clubs, QStringLiteral("Club"), "lvClub"), QStringLiteral("Clubs"));
  Pages->addTab(CheckPage(FForm.Countries, QStringLiteral("Country"), "lvCountry"), QStringLiteral("Countries"));
  auto* partner = new QCheckBox(QStringLiteral("Only without partner"));
  FBinder->Bind(FForm.OnlyWithoutPartner, partner);
  Pages->addTab(CheckPage(FForm.Events, QStringLiteral("Event"), "lvEvent", partner), QStringLiteral("Events"));
  auto* levels = new QWidget;
  auto* levelsLayout = new QHBoxLayout(levels);
  const char* levelNames[] = {"lvLevel1", "lvLevel2", "lvLevel3"};
  const char* levelCaptions[] = {"Single", "Double", "Mixed"};
  for (int kind = 0; kind < 3; ++kind) {
    QWidget* page = CheckPage(FForm.Levels[kind], QString::fromLatin1(levelCaptions[kind]), levelNames[kind]);
    page->setVisible(kind < 2 || FForm.MixedLevelVisible);
    levelsLayout->addWidget(page);
  }
  Pages->addTab(levels, QStringLiteral("Level"));
  auto* warned = new QWidget;
  auto* warnedLayout = new QVBoxLayout(warned);
  warnedLayout->setContentsMargins(0, 0, 0, 0);
  auto* warnedBox = new QCheckBox(QStringLiteral("Warned"));
  auto* notWarnedBox = new QCheckBox(QStringLiteral("Not Warned - not played"));
  FBinder->Bind(FForm.Warned, warnedBox);
  FBinder->Bind(FForm.NotWarnedNotPlayed, notWarnedBox);
  warnedLayout->addWidget(warnedBox);
  warnedLayout->addWidget(notWarnedBox);
  Pages->addTab(CheckPage(FForm.Days, QStringLiteral("Day"), "lvDay", warned), QStringLiteral("Days"));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = SmallButton("Cancel");
  auto* select = SmallButton("Select");
  select->setObjectName(QStringLiteral("btnSelect"));
  auto* all = SmallButton("All");
  all->setObjectName(QStringLiteral("btnAll"));
  auto* none = SmallButton("None");
  none->setObjectName(QStringLiteral("btnNone"));
  FBinder->OnClick(select, [this] { FForm.Select(); });
  FBinder->OnClick(all, [this] { FForm.All(); });
  FBinder->OnClick(none, [this] { FForm.None(); });
  FBinder->OnClick(ok, [this] {
    if (FForm.Ok())
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  FBinder->AddRefresh([this] { ShowPlayers(); });

  auto* left = new QVBoxLayout;
  left->addWidget(lvPlayer, 1);
  left->addWidget(lblCount);
  left->addWidget(edtSearch);
  auto* allNone = new QHBoxLayout;
  allNone->addWidget(all);
  allNone->addWidget(none);
  left->addLayout(allNone);
  auto* right = new QVBoxLayout;
  right->addWidget(Pages, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(select);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 2);
  layout->addLayout(right, 3);
  resize(760, 480);
  FBinder->Refresh();
}

TfrmSelectPlayers::~TfrmSelectPlayers() = default;

QWidget* TfrmSelectPlayers::CheckPage(std::vector<TCheckRow>& rows, const QString& column, const char* name,
                                      QWidget* extra) {
  auto* page = new QWidget;
  auto* list = new TRowList({column}, page);
  list->setObjectName(QString::fromLatin1(name));
  list->Checkable = true;
  list->OnCheck = [&rows](int32_t row, bool checked) {
    if (row >= 0 && row < int32_t(rows.size()))
      rows[size_t(row)].Checked = checked;
  };
  auto* all = SmallButton("All");
  auto* none = SmallButton("None");
  FBinder->OnClick(all, [&rows] { TSelectPlayersForm::CheckRows(rows, true); });
  FBinder->OnClick(none, [&rows] { TSelectPlayersForm::CheckRows(rows, false); });
  FCheckLists.emplace_back(list, &rows);
  FBinder->AddRefresh([list, &rows] {
    std::vector<TRowList::TRow> shown;
    for (const TCheckRow& row : rows)
      shown.push_back({{row.Caption}, row.Picture, row.Checked});
    list->ShowRows(shown, list->SelectedRow());
  });
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(list, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(all);
  buttons->addWidget(none);
  buttons->addStretch();
  layout->addLayout(buttons);
  if (extra)
    layout->addWidget(extra);
  return page;
}

// Only the rows whose tick changed, so the list keeps its selection and scroll position.
void TfrmSelectPlayers::ShowPlayers() {
  for (int32_t row = 0; row < lvPlayer->ItemCount(); ++row)
    if (lvPlayer->Item(row).Checked != FForm.Checked[size_t(row)])
      lvPlayer->SetChecked(row, FForm.Checked[size_t(row)]);
}

void TfrmSelectPlayers::reject() {
  FForm.Cancel();
  QDialog::reject();
}
