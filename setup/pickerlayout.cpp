#include "setup/pickerlayout.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QDialog>
#include <QHBoxLayout>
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
