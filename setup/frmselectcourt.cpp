#include "setup/frmselectcourt.h"

#include "controls/dialogbuttons.h"
#include "controls/korvellistview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

TfrmSelectCourt::TfrmSelectCourt(const TTournament& tournament, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmSelectCourt"));
  setWindowTitle(FForm.Caption);
  lvCourt = new TKorvelListview(this);
  lvCourt->setObjectName(QStringLiteral("lvCourt"));
  // The rows keep the form's order: a click on the header does not sort them.
  lvCourt->header()->setSectionsClickable(false);
  lvCourt->SetColumns({{FForm.Column, 260}});
  for (const TSelectCourtForm::TRow& row : FForm.Rows) {
    TListItem item;
    item.Caption = row.Caption;
    lvCourt->AddItem(item);
  }
  lvCourt->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.Selected = index; };
  lvCourt->OnDblClick = [this](TKorvelListview*, int32_t) { Choose(); };
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvCourt, 1);
  AddPickerButtons(*this, *layout, [this] { Choose(); });
  resize(320, 380);
}

void TfrmSelectCourt::Choose() {
  FForm.Selected = lvCourt->Selected();
  if (FForm.Choose())
    accept();
}
