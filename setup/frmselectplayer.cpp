#include "setup/frmselectplayer.h"

#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSelectPlayer::TfrmSelectPlayer(const TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::selectplayer::Caption));
  edtName = new QLineEdit(this);
  edtName->setObjectName(QStringLiteral("edtName"));
  lvPlayer = new TKorvelListview(this);
  lvPlayer->setObjectName(QStringLiteral("lvPlayer"));
  lvPlayer->SetColumns({{LoadStr(str::selectplayer::Player), 220}, {LoadStr(str::selectplayer::MemberID), 100}});
  lvPlayer->SmallImages = &listpictures::Images();
  lvPlayer->SetOwnerData(true);
  lvPlayer->OnData = [this](TKorvelListview*, int32_t index, TListItem& item) {
    const TSelectPlayerForm::TRow row = FForm.Row(index);
    item.Caption = row.Player;
    item.SubItems = {row.MemberID};
    item.ImageIndex = row.Picture;
  };
  lvPlayer->OnDblClick = [this](TKorvelListview*, int32_t) { Choose(); };
  lvPlayer->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.Selected = index; };
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button1, &QPushButton::clicked, this, [this] { Choose(); });

  FBinder->Bind(FForm.Name, edtName);
  FBinder->OnChange(edtName, [this] { FForm.ApplyFilter(); });
  FBinder->AddRefresh([this] { ShowRows(); });
  edtName->installEventFilter(this);
  lvPlayer->installEventFilter(this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Name:"), this));
  top->addWidget(edtName);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lvPlayer, 1);
  layout->addLayout(buttons);
  resize(400, 480);
  FBinder->Refresh();
}

TfrmSelectPlayer::~TfrmSelectPlayer() = default;

void TfrmSelectPlayer::ShowRows() {
  lvPlayer->SetItemCount(int32_t(FForm.FilteredPlayerList().size()));
  lvPlayer->SetSelected(FForm.Selected);
  if (FForm.Selected >= 0)
    lvPlayer->scrollTo(lvPlayer->model()->index(FForm.Selected, 0));
}

void TfrmSelectPlayer::Choose() {
  FForm.Selected = lvPlayer->Selected();
  if (FForm.Choose())
    accept();
}

bool TfrmSelectPlayer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    bool taken = false;
    FBinder->Run([this, event, &taken] { taken = FForm.KeyDown(static_cast<QKeyEvent*>(event)->key()); });
    if (taken)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}
