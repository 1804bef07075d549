#include "setup/pickerlayout.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "setup/setupdialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

void LayOutPicker(QDialog& dialog, QWidget* list, TFormBinder& binder, TTextField& fee, std::function<void()> ok) {
  auto* edit = new QLineEdit(&dialog);
  edit->setObjectName(QStringLiteral("edtFee"));
  auto* label = new QLabel(fee.Caption, &dialog);
  binder.Bind(fee, edit);
  binder.Follow(fee, label);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(edit);
  row->addStretch();
  layout->addLayout(row);
  AddPickerButtons(dialog, *layout, std::move(ok));
}

TKorvelListview* PickerList(QWidget* parent, const TImageList* images, const std::vector<TListColumn>& columns) {
  auto* list = new TKorvelListview(parent);
  list->setObjectName(QStringLiteral("lvEvent"));
  list->header()->setSectionsClickable(false);
  list->Checkboxes = true;
  list->SmallImages = const_cast<TImageList*>(images);
  list->SetColumns(columns);
  return list;
}

TKorvelListview* EventRowsList(QWidget* parent, const TImageList* images, const std::vector<TPickedEventRow>& rows,
                               bool levelColumn) {
  std::vector<TListColumn> columns = {{QStringLiteral("Name"), 160}, {QStringLiteral("Gender"), 80},
                                      {QStringLiteral("Type"), 70}};
  if (levelColumn)
    columns.push_back({QStringLiteral("Level"), 80});
  columns.push_back({QStringLiteral("Min"), 40, Qt::AlignRight});
  columns.push_back({QStringLiteral("Max"), 40, Qt::AlignRight});
  TKorvelListview* list = PickerList(parent, images, columns);
  for (const TPickedEventRow& row : rows) {
    TListItem item;
    item.Caption = row.Caption;
    item.SubItems = row.SubItems;
    if (!levelColumn)
      item.SubItems.removeAt(2);
    item.ImageIndex = 118;
    list->AddItem(item);
  }
  return list;
}
