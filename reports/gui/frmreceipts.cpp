#include "reports/gui/frmreceipts.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "foundation/commandguard.h"

#include <QCheckBox>
#include <QVBoxLayout>

TfrmReceipts::TfrmReceipts(TReceiptsForm::TMakeReceipt makeReceipt, IReportRunner& runner, IUserInterface& ui,
                           QWidget* parent)
    : QDialog(parent), FForm(std::move(makeReceipt), runner), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmReceipts"));
  setWindowTitle(LoadStr(str::receipts::Caption));
  auto* layout = new QVBoxLayout(this);
  for (const auto& [name, field] :
       {std::pair<const char*, TCheckField*>{"chkPage", &FForm.chkPage}, {"chkSort", &FForm.chkSort}}) {
    auto* box = new QCheckBox(field->Caption, this);
    box->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, box);
    layout->addWidget(box);
  }
  AddDialogButtons(
      *this, *layout, *FBinder,
      [this, &ui] {
        RunGuarded(ui, [this] { FForm.Ok(); });
        return TApplyResult::Success();
      },
      false);
  FBinder->Refresh();
}

TfrmReceipts::~TfrmReceipts() = default;
