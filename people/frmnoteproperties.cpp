#include "people/frmnoteproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"
#include "setup/frmselectplayer.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNoteProperties::TfrmNoteProperties(const TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                       QWidget* parent)
    : QDialog(parent),
      FForm(clock,
            [this, &tournament, &ui]() -> TPlayer* {
              TfrmSelectPlayer picker(tournament, ui, this);
              return picker.exec() == QDialog::Accepted ? picker.Player() : nullptr;
            }),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::note::Caption));
  auto* player = new QLabel(this);
  player->setObjectName(QStringLiteral("lblPlayer"));
  auto* choose = new QPushButton(QStringLiteral("..."), this);
  choose->setObjectName(QStringLiteral("btnPlayer"));
  auto* clear = new QPushButton(QStringLiteral("clr"), this);
  clear->setObjectName(QStringLiteral("btnClear"));
  for (QPushButton* button : {choose, clear})
    button->setAutoDefault(false);
  auto* due = new QDateEdit(this);
  due->setObjectName(QStringLiteral("dtDueDate"));
  due->setCalendarPopup(true);
  auto* text = new QPlainTextEdit(this);
  text->setObjectName(QStringLiteral("memNote"));
  FBinder->Bind(FForm.PlayerName, player);
  FBinder->Bind(FForm.DueDate, due);
  FBinder->Bind(FForm.Text, text);
  FBinder->OnChange(due, [this] { FForm.Changed(); });
  FBinder->OnChange(text, [this] { FForm.Changed(); });
  FBinder->OnClick(choose, [this] { FForm.ChoosePlayer(); });
  FBinder->OnClick(clear, [this] { FForm.ClearPlayer(); });
  auto* who = new QHBoxLayout;
  who->addWidget(player, 1);
  who->addWidget(choose);
  who->addWidget(clear);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Player:"), who);
  form->addRow(QStringLiteral("Due date:"), due);
  form->addRow(text);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmNoteProperties::~TfrmNoteProperties() = default;

void TfrmNoteProperties::SetNote(TNote* note) {
  FBinder->Run([this, note] { FForm.SetNote(note); });
}

// ---- pickers -------------------------------------------------------------------------------------

TfrmFindPlayerPlaces::TfrmFindPlayerPlaces(TPlayerPlaceKind kind, QWidget* parent) : QDialog(parent), FForm(kind) {
  setWindowTitle(FForm.Caption());
  FList = new TKorvelListview(this);
  FList->setObjectName(QStringLiteral("lvPlaces"));
  std::vector<TListColumn> columns;
  for (const QString& caption : FForm.Columns())
    columns.push_back({caption, FForm.Columns().size() == 1 ? 300 : 200});
  FList->SetColumns(columns);
  FList->SmallImages = &listpictures::Images();
  FList->OnDblClick = [this](TKorvelListview*, int32_t row) {
    FForm.SelectRow(row);
    Choose();
  };
  FList->OnSelectItem = [this](TKorvelListview*, int32_t row) { FForm.SelectRow(row); };
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  connect(ok, &QPushButton::clicked, this, [this] {
    FForm.SelectRow(FList->Selected());
    Choose();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FList, 1);
  layout->addLayout(buttons);
  resize(420, 300);
}

TfrmFindPlayerPlaces::~TfrmFindPlayerPlaces() = default;

void TfrmFindPlayerPlaces::ShowRows() {
  FList->ClearItems();
  for (const TFindPlayerForm::TRow& row : FForm.Rows)
    FList->AddItem({row.Captions.value(0), row.Captions.mid(1), false, row.Object, row.Picture});
  FList->SetSelected(FForm.Rows.empty() ? -1 : 0);
  FForm.SelectRow(FForm.Rows.empty() ? -1 : 0);
}

void TfrmFindPlayerPlaces::Choose() {
  if (FForm.Choose())
    accept();
}

TMatch* TfrmFindPlayerInDraw::Match() const {
  return result() == QDialog::Accepted ? static_cast<TMatch*>(Form().Chosen) : nullptr;
}

TOrderOfPlayItem* TfrmFindPlayerInOOP::OOPItem() const {
  return result() == QDialog::Accepted ? static_cast<TOrderOfPlayItem*>(Form().Chosen) : nullptr;
}

TStageEntry* TfrmFindPlayerInEntryLists::StageEntry() const {
  return static_cast<TStageEntry*>(Form().Chosen);
}
