#include "setup/frmselectevent.h"

#include "controls/dialogbuttons.h"
#include "controls/imagelist.h"
#include "controls/korvellistview.h"
#include "controls/lvsearchedit.h"

#include <QHeaderView>
#include <QVBoxLayout>

TfrmSelectEvent::TfrmSelectEvent(const TTournament& tournament, const TImageList* images, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmSelectEvent"));
  setWindowTitle(LoadStr(str::selectevent::Caption));
  lvEvent = new TKorvelListview(this);
  lvEvent->setObjectName(QStringLiteral("lvEvent"));
  // The rows keep the tournament's order: a click on the header does not sort them.
  lvEvent->header()->setSectionsClickable(false);
  lvEvent->SetColumns({{LoadStr(str::selectevent::Event), 300}});
  lvEvent->SmallImages = const_cast<TImageList*>(images);
  lvEvent->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.Selected = index; };
  lvEvent->OnDblClick = [this](TKorvelListview*, int32_t) { Button1Click(); };
  LVSearchEdit1 = new TLVSearchEdit(this);
  LVSearchEdit1->setObjectName(QStringLiteral("LVSearchEdit1"));
  LVSearchEdit1->SetListview(lvEvent);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LVSearchEdit1);
  layout->addWidget(lvEvent, 1);
  AddPickerButtons(*this, *layout, [this] { Button1Click(); });
  resize(360, 460);
}

void TfrmSelectEvent::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
  LVSearchEdit1->setFocus();
}

void TfrmSelectEvent::FormShow() {
  FForm.Fill();
  lvEvent->BeginUpdate();
  lvEvent->ClearItems();
  for (const TSelectEventForm::TRow& row : FForm.Rows) {
    TListItem item;
    item.Caption = row.Caption;
    item.ImageIndex = row.Picture;
    lvEvent->AddItem(item);
  }
  lvEvent->EndUpdate();
}

void TfrmSelectEvent::Button1Click() {
  FForm.Selected = lvEvent->Selected();
  if (FForm.Choose())
    accept();
}
