#include "exchange/frmimportschedule.h"

#include "exchange/frmimportresults.h"
#include "exchange/importscheduleform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace str::frmimportschedule {
inline constexpr TStringEntry Intro{
    0,
    "If you are running a large tournament you can schedule in a copy of the tournament file. The schedule "
    "and officials can be imported back into the original file."};
inline constexpr TStringEntry DayText{0, "You can select the day for which you want to import the schedule."};
inline constexpr TStringEntry OfficialsText{
    0, "The officials assigned to matches throughout the day can be imported."};
inline constexpr TStringEntry ImportSchedule{0, "Import Schedule"};
inline constexpr TStringEntry ImportOfficials{0, "Import Officials"};
inline constexpr TStringEntry MatchColumn{0, "Match"};
inline constexpr TStringEntry TimeColumn{0, "Time"};
}  // namespace str::frmimportschedule

TfrmImportSchedule::TfrmImportSchedule(TImportScheduleForm& form, QWidget* owner)
    : TfrmWizardBase(QStringLiteral("frmImportSchedule"), QStringLiteral("wizard\\importwizard.bmp"), owner),
      FForm(form) {
  using namespace str::frmimportschedule;
  setWindowTitle(LoadStr(str::importschedule::Caption));
  const TCopyFilePage file = MakeCopyFilePage(this, {Intro, DayText, OfficialsText}, LoadStr(ImportSchedule),
                                              QStringLiteral("chkImportSchedule"), LoadStr(ImportOfficials),
                                              QStringLiteral("chkImportOfficials"));
  Edit1 = file.FileBox;
  chkImportSchedule = file.First;
  chkImportOfficials = file.Second;
  AddPage(file.Page);
  connect(file.Browse, &QPushButton::clicked, this, [this] { FForm.Browse(); });

  auto* days = new QWidget(this);
  auto* daysLayout = new QHBoxLayout(days);
  lvDay = new QListWidget(days);
  lvDay->setObjectName(QStringLiteral("lvDay"));
  lvDay->addItems(form.DayCaptions);
  lvDay->setCurrentRow(form.DayIndex);
  lvLocation = new QListWidget(days);
  lvLocation->setObjectName(QStringLiteral("lvLocation"));
  for (const TImportScheduleForm::TLocationItem& location : form.Locations) {
    auto* item = new QListWidgetItem(location.Caption, lvLocation);
    item->setCheckState(location.Checked ? Qt::Checked : Qt::Unchecked);
  }
  daysLayout->addWidget(lvDay, 1);
  daysLayout->addWidget(lvLocation, 1);
  AddPage(days);

  auto* list = new QWidget(this);
  auto* listLayout = new QVBoxLayout(list);
  lblNumMatches = new QLabel(list);
  lblNumMatches->setObjectName(QStringLiteral("lblNumMatches"));
  lvMatch = new QTreeWidget(list);
  lvMatch->setObjectName(QStringLiteral("lvMatch"));
  lvMatch->setRootIsDecorated(false);
  lvMatch->setHeaderLabels({LoadStr(MatchColumn), LoadStr(TimeColumn)});
  lvMatch->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  listLayout->addWidget(lblNumMatches);
  listLayout->addWidget(lvMatch, 1);
  AddPage(list);
  FollowForm(FForm.OnPageShown);
}

void TfrmImportSchedule::ShowPage() {
  ApplyPage(FForm.Page(), FForm.ShownPage());
  Edit1->setText(FForm.Copy.FileBox);
  if (lvMatch->topLevelItemCount() != int(FForm.Lines.size())) {
    lvMatch->clear();
    for (const TImportScheduleForm::TMatchLine& line : FForm.Lines)
      lvMatch->scrollToItem(new QTreeWidgetItem(lvMatch, {line.Match, line.Time}));
  }
}

void TfrmImportSchedule::ReadChoices() {
  FForm.ImportSchedule = chkImportSchedule->isChecked();
  FForm.ImportOfficials = chkImportOfficials->isChecked();
  FForm.DayIndex = lvDay->currentRow();
  for (int i = 0; i < lvLocation->count() && size_t(i) < FForm.Locations.size(); ++i)
    FForm.Locations[size_t(i)].Checked = lvLocation->item(i)->checkState() == Qt::Checked;
}

void TfrmImportSchedule::FormBack() {
  ReadChoices();
  FForm.Back();
}

bool TfrmImportSchedule::FormNext() {
  ReadChoices();
  return FForm.Next();
}
