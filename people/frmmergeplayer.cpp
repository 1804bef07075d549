#include "people/frmmergeplayer.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QTreeWidget* MergeEventList(QWidget* parent, const char* name) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QStringLiteral("Event")});
  return list;
}
}  // namespace

TfrmMergePlayer::TfrmMergePlayer(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmMergePlayer"));
  setWindowTitle(LoadStr(str::mergeplayer::Caption));
  auto* label1 = new QLabel(this);
  auto* label2 = new QLabel(this);
  QTreeWidget* events1 = MergeEventList(this, "lvEvent1");
  QTreeWidget* events2 = MergeEventList(this, "lvEvent2");
  auto* keep = new QGroupBox(LoadStr(str::mergeplayer::Keep), this);
  rbKeep1 = new QRadioButton(keep);
  rbKeep2 = new QRadioButton(keep);
  rbKeep1->setObjectName(QStringLiteral("rbKeep1"));
  rbKeep2->setObjectName(QStringLiteral("rbKeep2"));
  auto* keepLayout = new QVBoxLayout(keep);
  keepLayout->addWidget(rbKeep1);
  keepLayout->addWidget(rbKeep2);
  FBinder->AddRefresh([this, label1, label2, events1, events2] {
    label1->setText(QStringLiteral("Events of ") + FForm.Label1.Text);
    label2->setText(QStringLiteral("Events of ") + FForm.Label2.Text);
    rbKeep1->setText(FForm.Label1.Text);
    rbKeep2->setText(FForm.Label2.Text);
    rbKeep1->setChecked(FForm.Keep.ItemIndex == 0);
    rbKeep2->setChecked(FForm.Keep.ItemIndex == 1);
    for (auto [list, names] : {std::pair{events1, &FForm.Events1}, std::pair{events2, &FForm.Events2}}) {
      list->clear();
      for (const QString& name : *names)
        new QTreeWidgetItem(list, {name});
    }
  });
  FBinder->OnClick(rbKeep1, [this] { FForm.Keep.ItemIndex = 0; });
  FBinder->OnClick(rbKeep2, [this] { FForm.Keep.ItemIndex = 1; });
  auto* grid = new QGridLayout;
  grid->addWidget(label1, 0, 0);
  grid->addWidget(label2, 0, 1);
  grid->addWidget(events1, 1, 0);
  grid->addWidget(events2, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(keep);
  AddDialogButtons(
      *this, *layout, *FBinder,
      [this] {
        FForm.Apply();
        return TApplyResult::Success();
      },
      false);
}

TfrmMergePlayer::~TfrmMergePlayer() = default;

void TfrmMergePlayer::SetPlayers(TPlayer* player1, TPlayer* player2) {
  FForm.SetPlayers(player1, player2);
  FBinder->Refresh();
}
