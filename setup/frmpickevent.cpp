#include "setup/frmpickevent.h"

#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "setup/pickerlayout.h"


TfrmPickEvent::TfrmPickEvent(const TTournament& tournament, const TXLSWorksheet* workbook, IUserInterface& ui,
                             const TImageList* images, QWidget* parent)
    : QDialog(parent), FForm(tournament, workbook), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPickEvent"));
  setWindowTitle(LoadStr(str::pickevent::Caption));
  lvEvent = EventRowsList(this, images, FForm.Rows, FForm.LevelColumn);
  lvEvent->OnCheckItem = [this](TKorvelListview*, int32_t index, bool checked) {
    if (index >= 0 && index < int32_t(FForm.Rows.size()))
      FForm.Rows[size_t(index)].Checked = checked;
  };
  LayOutPicker(*this, lvEvent, *FBinder, FForm.Fee, [this] { Button1Click(); });
  resize(560, 520);
  FBinder->Refresh();
}

TfrmPickEvent::~TfrmPickEvent() = default;

void TfrmPickEvent::Button1Click() {
  if (FBinder->Apply(FForm.Check()))
    accept();
}
