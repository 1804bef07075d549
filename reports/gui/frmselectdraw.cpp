#include "reports/gui/frmselectdraw.h"

#include "controls/korvellistview.h"
#include "controls/listpictures.h"
#include "controls/lvsearchedit.h"
#include "reports/gui/dialogbuttons.h"

#include <QVBoxLayout>

TfrmSelectDraw::TfrmSelectDraw(const TTournament& tournament, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  namespace d = str::printdialog;
  setObjectName(QStringLiteral("frmSelectDraw"));
  setWindowTitle(LoadStr(str::selectdraw::Caption));
  lvDraw = new TKorvelListview(this);
  lvDraw->setObjectName(QStringLiteral("lvDraw"));
  lvDraw->SetColumns({{LoadStr(str::selectdraw::Draw), 300}});
  lvDraw->SmallImages = &listpictures::Images();
  lvDraw->OnDblClick = [this](TKorvelListview*, int32_t) { TryOk(); };
  edtSearch = new TLVSearchEdit(this);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  edtSearch->SetListview(lvDraw);
  FAll = DialogButton(this, "btnAll", LoadStr(d::All));
  FNone = DialogButton(this, "btnNone", LoadStr(d::None));
  QPushButton* ok = DialogButton(this, "btnOK", LoadStr(d::OK));
  QPushButton* cancel = DialogButton(this, "btnCancel", LoadStr(d::Cancel));
  ok->setDefault(true);
  auto tickAll = [this](bool checked) {
    for (int32_t i = 0; i < lvDraw->ItemCount(); ++i)
      lvDraw->SetChecked(i, checked);
  };
  connect(FAll, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
  connect(FNone, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
  connect(ok, &QPushButton::clicked, this, [this] { TryOk(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edtSearch);
  layout->addWidget(lvDraw, 1);
  auto* allNone = new QHBoxLayout;
  allNone->addWidget(FAll);
  allNone->addWidget(FNone);
  allNone->addStretch(1);
  layout->addLayout(allNone);
  layout->addLayout(ButtonRow({ok, cancel}));
  resize(360, 460);
}

void TfrmSelectDraw::showEvent(QShowEvent* event) {
  Fill();
  QDialog::showEvent(event);
}

void TfrmSelectDraw::Fill() {
  FForm.Show();
  lvDraw->Checkboxes = FForm.MultiSelect;
  FAll->setVisible(FForm.MultiSelect);
  FNone->setVisible(FForm.MultiSelect);
  lvDraw->BeginUpdate();
  lvDraw->ClearItems();
  for (const TSelectDrawForm::TRow& row : FForm.Rows)
    lvDraw->AddItem({row.Caption, {}, row.Checked, row.Draw, listpictures::Draw});
  lvDraw->EndUpdate();
}

void TfrmSelectDraw::ReadList() {
  FForm.SelectedRow = -1;
  const int32_t selected = lvDraw->Selected();
  for (int32_t i = 0; i < lvDraw->ItemCount(); ++i) {
    const TListItem& item = lvDraw->Item(i);
    for (size_t r = 0; r < FForm.Rows.size(); ++r)
      if (FForm.Rows[r].Draw == item.Data) {
        FForm.Rows[r].Checked = FForm.MultiSelect && item.Checked;
        if (i == selected)
          FForm.SelectedRow = int(r);
      }
  }
}

void TfrmSelectDraw::TryOk() {
  ReadList();
  if (FForm.Ok())
    accept();
}
