#include "people/frmimport.h"

#include "people/importplayersform.h"

#include <QComboBox>
#include <QGridLayout>

namespace str::frmimport {
inline constexpr TStringEntry Browse{0, "Browse"};
}  // namespace str::frmimport

TfrmImport::TfrmImport(TImportPlayersForm& form, QWidget* owner)
    : TfrmImportWizard(QStringLiteral("frmImport"), LoadStr(str::importplayers::Caption), owner),
      FForm(form) {
  AddFilePage(LoadStr(str::frmimport::Browse), [this] { FForm.Browse(); });
  QWidget* fieldPages[2] = {new QWidget(this), new QWidget(this)};
  QGridLayout* grids[2] = {new QGridLayout(fieldPages[0]), new QGridLayout(fieldPages[1])};
  int32_t placed[2] = {0, 0};
  for (int32_t b = 0; b < ipbCount; ++b) {
    const TImportPlayerBox box = TImportPlayerBox(b);
    if (!form.BoxVisible(box))
      continue;
    const TImportPlayerBoxDef& def = ImportPlayerBoxes()[size_t(b)];
    const int32_t page = def.Page - 1;
    QComboBox* combo =
        AddFieldLinkBox(grids[page], placed[page]++, form.BoxLabel(box), QString::fromLatin1(def.ObjectName));
    FLinks.Bind(form.Boxes[size_t(b)], combo);
  }
  for (int32_t p = 0; p < 2; ++p) {
    grids[p]->setRowStretch(10, 1);
    AddPage(fieldPages[p]);
  }
  AddResultPage(
      form.ResultColumns(), [&form] { return form.Records.Count(); },
      [&form](int32_t row) { return form.ResultRow(row); }, QStringLiteral("lvImportPlayer"));
  AddStatusPage();
  FollowForm(FForm.OnPageShown);
}

void TfrmImport::ShowPage() {
  ShowImportPage(FForm.Page(), FForm.ShownPage(), FForm.Page() == TImportPlayersForm::pgResult, FForm.FileBox,
                 FForm.StatusText, FForm.ProgressMax, FForm.ProgressPosition);
}

void TfrmImport::FormBack() {
  FForm.Back();
}

bool TfrmImport::FormNext() {
  return FForm.Next();
}
