#include "reports/gui/frmplayermatchesall.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "foundation/commandguard.h"

#include <QCheckBox>
#include <QVBoxLayout>

TfrmPlayerMatchesAll::TfrmPlayerMatchesAll(IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(runner, ui), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPlayerMatchesAll"));
  setWindowTitle(LoadStr(str::playermatchesall::Caption));
  auto* layout = new QVBoxLayout(this);
  const std::pair<const char*, TCheckField*> boxes[] = {{"chkPage", &FForm.chkPage},
                                                        {"chkWarn", &FForm.chkWarn},
                                                        {"chkSkipNoMatches", &FForm.chkSkipNoMatches},
                                                        {"chkAddress", &FForm.chkAddress}};
  for (const auto& [name, field] : boxes) {
    auto* box = new QCheckBox(field->Caption, this);
    box->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, box);
    layout->addWidget(box);
  }
  // The dialog closes once the preview is closed, also when printing failed.
  AddDialogButtons(
      *this, *layout, *FBinder,
      [this, &ui] {
        RunGuarded(ui, [this] { FForm.Ok(); });
        return TApplyResult::Success();
      },
      false);
  FBinder->Refresh();
}

TfrmPlayerMatchesAll::~TfrmPlayerMatchesAll() = default;
