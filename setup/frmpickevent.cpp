#include "setup/frmpickevent.h"

#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "setup/pickerlayout.h"

#include <QHeaderView>

TfrmPickEvent::TfrmPickEvent(const TTournament& tournament, const TXLSWorksheet* workbook, IUserInterface& ui,
                             const TImageList* images, QWidget* parent)
    : QDialog(parent), FForm(tournament, workbook), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPickEvent"));
  setWindowTitle(LoadStr(str::pickevent::Caption));
  lvEvent = new TKorvelListview(this);
  lvEvent->setObjectName(QStringLiteral("lvEvent"));
  lvEvent->header()->setSectionsClickable(false);
  lvEvent->Checkboxes = true;
  lvEvent->SmallImages = const_cast<TImageList*>(images);
  // The columns show name, gender, type, level and the two ages; the other sub-items ride along.
  std::vector<TListColumn> columns = {{QStringLiteral("Name"), 160}, {QStringLiteral("Gender"), 80},
                                      {QStringLiteral("Type"), 70}};
  if (FForm.LevelColumn)
    columns.push_back({QStringLiteral("Level"), 80});
  columns.push_back({QStringLiteral("Min"), 40, Qt::AlignRight});
  columns.push_back({QStringLiteral("Max"), 40, Qt::AlignRight});
  lvEvent->SetColumns(columns);
  for (const TPickedEventRow& row : FForm.Rows) {
    TListItem item;
    item.Caption = row.Caption;
    item.SubItems = row.SubItems;
    if (!FForm.LevelColumn)
      item.SubItems.removeAt(2);
    item.ImageIndex = 118;
    lvEvent->AddItem(item);
  }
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
