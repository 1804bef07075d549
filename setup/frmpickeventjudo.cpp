#include "setup/frmpickeventjudo.h"

#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "setup/pickerlayout.h"
#include "foundation/userinterface.h"
#include "model/vocabulary/vocabulary.h"


TfrmPickEventJudo::TfrmPickEventJudo(TTournament& tournament, const TXLSWorksheet* sheet, IUserInterface& ui,
                                     const TImageList* images, QWidget* parent)
    : QDialog(parent), FForm(tournament, sheet), FUI(ui), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPickEventJudo"));
  setWindowTitle(LoadStr(str::pickeventjudo::Caption));
  lvEvent = PickerList(this, images,
                       {{QStringLiteral("Name"), 160},
                        {QStringLiteral("Gender"), 80},
                        {QStringLiteral("Min"), 40, Qt::AlignRight},
                        {QStringLiteral("Max"), 40, Qt::AlignRight},
                        {QStringLiteral("Contest Time"), 80, Qt::AlignRight}});
  for (const TPickEventJudoForm::TRow& row : FForm.Rows) {
    TListItem item;
    item.Caption = row.Name;
    item.SubItems = {GenderToText(row.Gender), row.MinAge ? QString::number(row.MinAge) : QString(),
                     row.MaxAge ? QString::number(row.MaxAge) : QString(), QString::number(row.ContestTime)};
    item.ImageIndex = 60;
    lvEvent->AddItem(item);
  }
  lvEvent->OnCheckItem = [this](TKorvelListview*, int32_t index, bool checked) {
    if (index >= 0 && index < int32_t(FForm.Rows.size()))
      FForm.Rows[size_t(index)].Checked = checked;
  };
  LayOutPicker(*this, lvEvent, *FBinder, FForm.Fee, [this] { Button1Click(); });
  resize(480, 460);
  FBinder->Refresh();
}

TfrmPickEventJudo::~TfrmPickEventJudo() = default;

void TfrmPickEventJudo::Button1Click() {
  TApplyResult result;
  {
    const TBusyCursor busy(FUI);
    result = FForm.Apply();
  }
  if (FBinder->Apply(result))
    accept();
}
