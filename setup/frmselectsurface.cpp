#include "setup/frmselectsurface.h"

#include "controls/dialogbuttons.h"
#include "controls/korvellistview.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

TfrmSelectSurface::TfrmSelectSurface(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSelectSurface"));
  setWindowTitle(LoadStr(str::selectsurface::Caption));
  lvSurface = new TKorvelListview(this);
  lvSurface->setObjectName(QStringLiteral("lvSurface"));
  // The rows keep the form's order: a click on the header does not sort them.
  lvSurface->header()->setSectionsClickable(false);
  lvSurface->SetColumns({{LoadStr(str::selectsurface::Surface), 220}});
  for (const TCourtSurface& surface : FForm.Rows) {
    TListItem item;
    item.Caption = surface.Text;
    lvSurface->AddItem(item);
  }
  lvSurface->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.Selected = index; };
  lvSurface->OnDblClick = [this](TKorvelListview*, int32_t) { Choose(); };
  auto* hint = new QLabel(FForm.Hint, this);
  hint->setObjectName(QStringLiteral("lblHint"));
  hint->setWordWrap(true);
  hint->setVisible(!FForm.Hint.isEmpty());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvSurface, 1);
  layout->addWidget(hint);
  AddPickerButtons(*this, *layout, [this] { Choose(); });
  resize(300, 320);
}

void TfrmSelectSurface::Choose() {
  FForm.Selected = lvSurface->Selected();
  if (FForm.Choose())
    accept();
}

void TfrmSelectSurface::reject() {
  if (FForm.CanClose())
    QDialog::reject();
}

void TfrmSelectSurface::closeEvent(QCloseEvent* event) {
  if (FForm.CanClose())
    QDialog::closeEvent(event);
  else
    event->ignore();
}
