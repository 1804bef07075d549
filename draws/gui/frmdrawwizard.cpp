#include "draws/gui/frmdrawwizard.h"

#include "draws/gui/frmmakedrawssettings.h"
#include "foundation/commandguard.h"
#include "foundation/exceptions.h"
#include "foundation/gui/sysarchivegraphics.h"
#include "foundation/userinterface.h"
#include "foundation/wizardpage.h"
#include "model/events/event.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

template <class T>
T* WizNamed(T* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// Refills a combo box with the items and selects the index, without telling the form.
void WizFillCombo(QComboBox* box, const std::vector<TDrawWizardForm::TItem>& items, int32_t index) {
  const QSignalBlocker block(box);
  box->clear();
  for (const TDrawWizardForm::TItem& item : items)
    box->addItem(item.Text, item.Value);
  box->setCurrentIndex(index);
}

void WizFillStages(QComboBox* box, const std::vector<TDrawWizardForm::TStageItem>& items, int32_t index) {
  const QSignalBlocker block(box);
  box->clear();
  for (const TDrawWizardForm::TStageItem& item : items)
    box->addItem(item.Text);
  box->setCurrentIndex(index);
}

template <class W, class V>
void WizSet(W* widget, void (W::*setter)(V), V value) {
  const QSignalBlocker block(widget);
  (widget->*setter)(value);
}

}  // namespace

TfrmDrawWizard::TfrmDrawWizard(TTournament& tournament, IUserInterface& ui, TDM* dm, QWidget* parent)
    : TfrmWizardBase(QStringLiteral("frmDrawWizard"), QStringLiteral("wizard\\makedrawwizard.bmp"), parent),
      FUI(ui),
      FForm(tournament, ui, dm, DefaultDrawColumnChoices()) {
  setWindowTitle(LoadStr(str::drawwizard::Caption));
  BuildPages();
  Connect();
  FForm.OnProgress = [this](int32_t position, int32_t maximum) {
    pbProgress->setMaximum(std::max(maximum, 1));
    pbProgress->setValue(position);
    FUI.ProcessEvents();
  };
  FollowForm(FForm.OnPageShown);
  resize(820, 480);
}

void TfrmDrawWizard::SetEvent(TEvent* event) {
  FForm.SetEvent(event);
  setWindowTitle(LoadStr(str::drawwizard::Caption) +
                 (event ? QStringLiteral(" - ") + event->FullName() : QString()));
  ShowPage();
}

QImage TfrmDrawWizard::StructurePicture(const QString& member, const QStringList& captions) {
  QImage picture;
  try {
    LoadGraphicFromSysArchive(picture, member);
  } catch (const Exception&) {
    // Only a picture: the wizard works without it.
  }
  if (picture.isNull() || captions.size() < 2)
    return picture;
  picture = picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(36, 2, 180, 16), Qt::AlignCenter, captions[0]);
  painter.drawText(QRect(224, 2, 180, 16), Qt::AlignCenter, captions[1]);
  return picture;
}

void TfrmDrawWizard::BuildPages() {
  // Page 0: the structure.
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  lbStructures = WizNamed(new QListWidget(page), "lbStructures");
  // Wide enough for the longest structure caption.
  lbStructures->setMinimumWidth(lbStructures->fontMetrics().horizontalAdvance(QStringLiteral(
                                    "Elimination qualifying stage with elimination main draw")) +
                                24);
  layout->addWidget(lbStructures, 0);
  auto* right = new QVBoxLayout;
  imgStructure = WizNamed(new QLabel(page), "imgStructure");
  lblDescription = WizNamed(new QLabel(page), "lblDescription");
  lblDescription->setWordWrap(true);
  right->addWidget(imgStructure);
  right->addWidget(lblDescription, 1);
  layout->addLayout(right, 1);
  AddPage(page);

  // Page 1: groups.
  page = new QWidget(this);
  auto* form = new QFormLayout(page);
  spnGroups = WizNamed(new QSpinBox(page), "spnGroups");
  spnGroups->setRange(0, 128);
  cbGroupSize = WizNamed(new QComboBox(page), "cbGroupSize");
  lblGroupInfo = WizNamed(new QLabel(page), "lblGroupInfo");
  edtGroupName = WizNamed(new QLineEdit(page), "edtGroupName");
  edtGroupName->setMaxLength(20);
  rbLetters = WizNamed(new QRadioButton(QStringLiteral("Letters"), page), "rbLetters");
  rbNumbers = WizNamed(new QRadioButton(QStringLiteral("Numbers"), page), "rbNumbers");
  lblSample = WizNamed(new QLabel(page), "lblSample");
  cbGroupStage = WizNamed(new QComboBox(page), "cbGroupStage");
  form->addRow(QStringLiteral("Number of groups:"), spnGroups);
  form->addRow(QStringLiteral("Group size:"), cbGroupSize);
  form->addRow(QString(), lblGroupInfo);
  form->addRow(QStringLiteral("Name:"), edtGroupName);
  auto* naming = new QHBoxLayout;
  naming->addWidget(rbLetters);
  naming->addWidget(rbNumbers);
  form->addRow(QStringLiteral("Naming:"), naming);
  form->addRow(QString(), lblSample);
  form->addRow(QStringLiteral("Stage:"), cbGroupStage);
  AddPage(page);

  // Page 2: qualifying draw.
  page = new QWidget(this);
  form = new QFormLayout(page);
  cbQualifyingSize = WizNamed(new QComboBox(page), "cbQualifyingSize");
  edtQualifyingName = WizNamed(new QLineEdit(page), "edtQualifyingName");
  edtQualifyingName->setMaxLength(20);
  cbQualifyingStage = WizNamed(new QComboBox(page), "cbQualifyingStage");
  form->addRow(QStringLiteral("Size:"), cbQualifyingSize);
  form->addRow(QStringLiteral("Name:"), edtQualifyingName);
  form->addRow(QStringLiteral("Stage:"), cbQualifyingStage);
  AddPage(page);

  // Page 3: links.
  page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  rbOnePerGroup = WizNamed(new QRadioButton(QStringLiteral("1 per group"), page), "rbOnePerGroup");
  rbTwoPerGroup = WizNamed(new QRadioButton(QStringLiteral("2 per group"), page), "rbTwoPerGroup");
  cbBestNr2 = WizNamed(new QCheckBox(QStringLiteral("Best nr 2"), page), "cbBestNr2");
  cbBestNr3 = WizNamed(new QCheckBox(QStringLiteral("Best nr 3"), page), "cbBestNr3");
  cbExtraPlayoff = WizNamed(new QCheckBox(page), "cbExtraPlayoff");
  cbSetupLinks =
      WizNamed(new QCheckBox(QStringLiteral("Create links from groups to playoff"), page), "cbSetupLinks");
  for (QWidget* w : std::initializer_list<QWidget*>{rbOnePerGroup, rbTwoPerGroup, cbBestNr2, cbBestNr3,
                                                    cbExtraPlayoff, cbSetupLinks})
    column->addWidget(w);
  column->addStretch(1);
  AddPage(page);

  // Page 4: main draw.
  page = new QWidget(this);
  form = new QFormLayout(page);
  edtMainName = WizNamed(new QLineEdit(page), "edtMainName");
  edtMainName->setMaxLength(20);
  cbMainSize = WizNamed(new QComboBox(page), "cbMainSize");
  cbPlayOff = WizNamed(new QComboBox(page), "cbPlayOff");
  cbAddDraws = WizNamed(new QCheckBox(QStringLiteral("Add draws for nr's 2, 3 etc."), page), "cbAddDraws");
  lblRounds = WizNamed(new QLabel(QStringLiteral("Rounds:"), page), "lblRounds");
  cbRounds = WizNamed(new QComboBox(page), "cbRounds");
  cbMainStage = WizNamed(new QComboBox(page), "cbMainStage");
  spnPosition = WizNamed(new QSpinBox(page), "spnPosition");
  spnPosition->setRange(1, 1000);
  form->addRow(QStringLiteral("Name:"), edtMainName);
  form->addRow(QStringLiteral("Size:"), cbMainSize);
  form->addRow(QStringLiteral("Play-off:"), cbPlayOff);
  form->addRow(QString(), cbAddDraws);
  form->addRow(lblRounds, cbRounds);
  form->addRow(QStringLiteral("Stage:"), cbMainStage);
  form->addRow(QStringLiteral("Position"), spnPosition);
  AddPage(page);

  // Page 5: consolation.
  page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  static const char* const captions[] = {"None",         "First Round", "First Match",
                                         "Full Feed In", "Custom",      "Triple Plate"};
  static const char* const names[] = {"rbConsNone",       "rbConsFirstRound", "rbConsFirstMatch",
                                      "rbConsFullFeedIn", "rbConsCustom",     "rbConsTriplePlate"};
  for (int i = 0; i < 6; ++i) {
    rbConsolation[size_t(i)] = WizNamed(new QRadioButton(QLatin1String(captions[i]), page), names[i]);
    lblConsolation[size_t(i)] = new QLabel(FForm.ConsolationExplanations.value(i), page);
    lblConsolation[size_t(i)]->setWordWrap(true);
    grid->addWidget(rbConsolation[size_t(i)], i, 0);
    grid->addWidget(lblConsolation[size_t(i)], i, 1);
  }
  lblLastFeedIn = new QLabel(QStringLiteral("Last feed-in:"), page);
  cbLastFeedIn = WizNamed(new QComboBox(page), "cbLastFeedIn");
  lblConsPlayOff = new QLabel(QStringLiteral("Cons. Playoff:"), page);
  cbConsPlayOff = WizNamed(new QComboBox(page), "cbConsPlayOff");
  grid->addWidget(lblLastFeedIn, 6, 0);
  grid->addWidget(cbLastFeedIn, 6, 1);
  grid->addWidget(lblConsPlayOff, 7, 0);
  grid->addWidget(cbConsPlayOff, 7, 1);
  grid->setColumnStretch(1, 1);
  AddPage(page);

  // Page 6: layout.
  page = new QWidget(this);
  form = new QFormLayout(page);
  cbFooter = WizNamed(new QComboBox(page), "cbFooter");
  lvColumns = WizNamed(new QListWidget(page), "lvColumns");
  form->addRow(QStringLiteral("Footer:"), cbFooter);
  form->addRow(QStringLiteral("Columns:"), lvColumns);
  AddPage(page);

  // Page 7: the draws to be made.
  page = new QWidget(this);
  column = new QVBoxLayout(page);
  lvDraws = WizNamed(new QTreeWidget(page), "lvDraws");
  lvDraws->setRootIsDecorated(false);
  lvDraws->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Size"),
                            QStringLiteral("Stage"), QStringLiteral("Playoff"), QStringLiteral("Consolation"),
                            QStringLiteral("Cons.Playoff")});
  column->addWidget(lvDraws);
  AddPage(page);

  // Page 8: progress.
  page = new QWidget(this);
  column = new QVBoxLayout(page);
  lblStatus = WizNamed(new QLabel(LoadStr(str::drawwizard::Creating), page), "lblStatus");
  pbProgress = WizNamed(new QProgressBar(page), "pbProgress");
  column->addWidget(lblStatus);
  column->addWidget(pbProgress);
  column->addStretch(1);
  AddPage(page);

  // Lists that never change.
  for (const auto& item : FForm.Structures)
    lbStructures->addItem(item.Text);
  WizFillCombo(cbRounds, FForm.Rounds, FForm.RoundsIndex);
  WizFillCombo(cbLastFeedIn, FForm.LastFeedIns, FForm.LastFeedInIndex);
  WizFillCombo(cbConsPlayOff, FForm.ConsolationPlayOffs, FForm.ConsolationPlayOffIndex);
  WizFillCombo(cbFooter, FForm.Footers, FForm.FooterIndex);
}

void TfrmDrawWizard::Connect() {
  const auto after = [this](auto change) {
    return [this, change](auto value) {
      change(value);
      ShowPage();
    };
  };
  connect(lbStructures, &QListWidget::currentRowChanged, this,
          after([this](int row) { FForm.SelectStructure(row); }));
  connect(spnGroups, &QSpinBox::valueChanged, this, after([this](int v) { FForm.SetNumGroups(v); }));
  connect(cbGroupSize, &QComboBox::currentIndexChanged, this,
          after([this](int i) { FForm.SetGroupSizeIndex(i); }));
  connect(edtGroupName, &QLineEdit::textChanged, this,
          after([this](const QString& t) { FForm.SetGroupName(t); }));
  connect(rbNumbers, &QRadioButton::toggled, this, after([this](bool on) { FForm.SetNumbers(on); }));
  connect(cbGroupStage, &QComboBox::currentIndexChanged, this,
          after([this](int i) { FForm.SetStageIndex(FForm.GroupStageIndex, i); }));
  connect(cbQualifyingSize, &QComboBox::currentIndexChanged, this,
          after([this](int i) { FForm.SetQualifyingSizeIndex(i); }));
  connect(edtQualifyingName, &QLineEdit::textChanged, this,
          [this](const QString& t) { FForm.QualifyingName = t; });
  connect(cbQualifyingStage, &QComboBox::currentIndexChanged, this,
          after([this](int i) { FForm.SetStageIndex(FForm.QualifyingStageIndex, i); }));
  connect(rbTwoPerGroup, &QRadioButton::toggled, this, after([this](bool on) { FForm.SetTwoPerGroup(on); }));
  connect(cbExtraPlayoff, &QCheckBox::toggled, this, after([this](bool on) { FForm.SetExtraPlayoff(on); }));
  connect(cbBestNr2, &QCheckBox::toggled, this, [this](bool on) { FForm.BestNr2 = on; });
  connect(cbBestNr3, &QCheckBox::toggled, this, [this](bool on) { FForm.BestNr3 = on; });
  connect(cbSetupLinks, &QCheckBox::toggled, this, [this](bool on) { FForm.SetupLinks = on; });
  connect(edtMainName, &QLineEdit::textChanged, this, [this](const QString& t) { FForm.MainName = t; });
  connect(cbMainSize, &QComboBox::currentIndexChanged, this,
          after([this](int i) { FForm.SetMainSizeIndex(i); }));
  connect(cbPlayOff, &QComboBox::currentIndexChanged, this,
          after([this](int i) { FForm.SetPlayOffIndex(i); }));
  connect(cbAddDraws, &QCheckBox::toggled, this, [this](bool on) { FForm.AddDraws = on; });
  connect(cbRounds, &QComboBox::currentIndexChanged, this, [this](int i) { FForm.RoundsIndex = i; });
  connect(cbMainStage, &QComboBox::currentIndexChanged, this,
          after([this](int i) { FForm.SetStageIndex(FForm.MainStageIndex, i); }));
  connect(spnPosition, &QSpinBox::valueChanged, this, [this](int v) { FForm.Position = v; });
  for (int i = 0; i < 6; ++i)
    connect(rbConsolation[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) {
        FForm.SetConsolation(i);
        ShowPage();
      }
    });
  connect(cbLastFeedIn, &QComboBox::currentIndexChanged, this, [this](int i) { FForm.LastFeedInIndex = i; });
  connect(cbConsPlayOff, &QComboBox::currentIndexChanged, this,
          [this](int i) { FForm.ConsolationPlayOffIndex = i; });
  connect(cbFooter, &QComboBox::currentIndexChanged, this, [this](int i) { FForm.FooterIndex = i; });
  connect(lvColumns, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = lvColumns->row(item);
    if (row >= 0 && row < int(FForm.Columns.size()))
      FForm.Columns[size_t(row)].Checked = item->checkState() == Qt::Checked;
  });
}

void TfrmDrawWizard::ShowStructure() {
  WizSet<QListWidget, int>(lbStructures, &QListWidget::setCurrentRow, FForm.StructureIndex);
  imgStructure->setPixmap(QPixmap::fromImage(StructurePicture(FForm.PictureMember, FForm.PictureCaptions)));
  lblDescription->setText(FForm.Description);
}

void TfrmDrawWizard::ShowPage() {
  ApplyPage(FForm.Page(), FForm.PageInfo());
  btnCancel->setEnabled(!FForm.Finishing());
  const int32_t context = FForm.HelpContext();
  SetHelp(context > 0 ? FShowHelp : nullptr, context);
  btnHelp->setEnabled(btnHelp->isEnabled() && context > 0 && !FForm.Finishing());
  ShowStructure();
  WizSet<QSpinBox, int>(spnGroups, &QSpinBox::setValue, FForm.NumGroups);
  spnGroups->setEnabled(FForm.NumGroupsEnabled);
  WizFillCombo(cbGroupSize, FForm.GroupSizes, FForm.GroupSizeIndex);
  lblGroupInfo->setText(FForm.GroupInfo);
  if (edtGroupName->text() != FForm.GroupName)
    WizSet<QLineEdit, const QString&>(edtGroupName, &QLineEdit::setText, FForm.GroupName);
  WizSet<QRadioButton, bool>(FForm.Numbers ? rbNumbers : rbLetters, &QRadioButton::setChecked, true);
  lblSample->setText(FForm.SampleText);
  WizFillStages(cbGroupStage, FForm.StageItems, FForm.GroupStageIndex);
  WizFillCombo(cbQualifyingSize, FForm.QualifyingSizes, FForm.QualifyingSizeIndex);
  if (edtQualifyingName->text() != FForm.QualifyingName)
    WizSet<QLineEdit, const QString&>(edtQualifyingName, &QLineEdit::setText, FForm.QualifyingName);
  WizFillStages(cbQualifyingStage, FForm.StageItems, FForm.QualifyingStageIndex);
  WizSet<QRadioButton, bool>(FForm.TwoPerGroup ? rbTwoPerGroup : rbOnePerGroup, &QRadioButton::setChecked,
                             true);
  WizSet<QCheckBox, bool>(cbBestNr2, &QCheckBox::setChecked, FForm.BestNr2);
  cbBestNr2->setEnabled(FForm.BestNr2Enabled);
  WizSet<QCheckBox, bool>(cbBestNr3, &QCheckBox::setChecked, FForm.BestNr3);
  cbBestNr3->setEnabled(FForm.BestNr3Enabled);
  WizSet<QCheckBox, bool>(cbExtraPlayoff, &QCheckBox::setChecked, FForm.ExtraPlayoff);
  cbExtraPlayoff->setVisible(FForm.ExtraPlayoffVisible);
  cbExtraPlayoff->setText(FForm.ExtraPlayoffCaption);
  WizSet<QCheckBox, bool>(cbSetupLinks, &QCheckBox::setChecked, FForm.SetupLinks);
  if (edtMainName->text() != FForm.MainName)
    WizSet<QLineEdit, const QString&>(edtMainName, &QLineEdit::setText, FForm.MainName);
  WizFillCombo(cbMainSize, FForm.MainSizes, FForm.MainSizeIndex);
  WizFillCombo(cbPlayOff, FForm.PlayOffs, FForm.PlayOffIndex);
  cbPlayOff->setEnabled(FForm.PlayOffEnabled);
  WizSet<QCheckBox, bool>(cbAddDraws, &QCheckBox::setChecked, FForm.AddDraws);
  cbAddDraws->setVisible(FForm.AddDrawsVisible);
  lblRounds->setVisible(FForm.RoundsVisible);
  cbRounds->setVisible(FForm.RoundsVisible);
  WizSet<QComboBox, int>(cbRounds, &QComboBox::setCurrentIndex, FForm.RoundsIndex);
  WizFillStages(cbMainStage, FForm.StageItems, FForm.MainStageIndex);
  WizSet<QSpinBox, int>(spnPosition, &QSpinBox::setValue, FForm.Position);
  for (size_t i = 0; i < 6; ++i) {
    rbConsolation[i]->setEnabled(FForm.ConsolationEnabled[i]);
    const bool shown = i != 5 || FForm.TriplePlateVisible;
    rbConsolation[i]->setVisible(shown);
    lblConsolation[i]->setVisible(shown);
  }
  WizSet<QRadioButton, bool>(rbConsolation[size_t(FForm.Consolation)], &QRadioButton::setChecked, true);
  lblLastFeedIn->setEnabled(FForm.LastFeedInEnabled);
  cbLastFeedIn->setEnabled(FForm.LastFeedInEnabled);
  WizSet<QComboBox, int>(cbLastFeedIn, &QComboBox::setCurrentIndex, FForm.LastFeedInIndex);
  lblConsPlayOff->setEnabled(FForm.ConsolationPlayOffEnabled);
  cbConsPlayOff->setEnabled(FForm.ConsolationPlayOffEnabled);
  WizSet<QComboBox, int>(cbConsPlayOff, &QComboBox::setCurrentIndex, FForm.ConsolationPlayOffIndex);
  WizSet<QComboBox, int>(cbFooter, &QComboBox::setCurrentIndex, FForm.FooterIndex);
  {
    const QSignalBlocker block(lvColumns);
    lvColumns->clear();
    for (const TDrawColumnChoice& choice : FForm.Columns) {
      auto* item = new QListWidgetItem(choice.Title, lvColumns);
      item->setCheckState(choice.Checked ? Qt::Checked : Qt::Unchecked);
    }
  }
  lvDraws->clear();
  for (const TDrawWizardForm::TDrawRow& row : FForm.DrawRows)
    new QTreeWidgetItem(lvDraws, {row.Name, row.Type, row.Size, row.Stage, row.Playoff, row.Consolation,
                                  row.ConsolationPlayoff});
  for (int i = 0; i < lvDraws->columnCount(); ++i)
    lvDraws->resizeColumnToContents(i);
}

void TfrmDrawWizard::FormBack() {
  FForm.Back();
}

bool TfrmDrawWizard::FormNext() {
  bool close = false;
  RunGuarded(FUI, [this, &close] { close = FForm.Next(); });
  return close;
}
