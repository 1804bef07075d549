#include "scheduling/gui/frmoopproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Windows colour values keep red in the low byte.
QColor OOPWindowsColor(int32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
}  // namespace

TfrmOOPProperties::TfrmOOPProperties(TTournament& tournament, TSettings& settings, IUserInterface& ui,
                                     QWidget* parent)
    : QDialog(parent), FForm(tournament, settings, ui), FUI(ui) {
  setObjectName(QStringLiteral("frmOOPProperties"));
  setWindowTitle(LoadStr(str::oopprops::Caption));
  FPages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, FPages);

  auto* courtsPage = new QWidget(FPages);
  FCourts = new QListWidget(courtsPage);
  FCourts->setObjectName(QStringLiteral("lvCourts"));
  connect(FCourts, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    FBinder->Run([this, item] {
      FForm.CourtCheckChanged(FCourts->row(item), item->checkState() == Qt::Checked);
    });
  });
  auto* courtsLayout = new QVBoxLayout(courtsPage);
  courtsLayout->addWidget(new QLabel(Program().CourtTerm + QStringLiteral("s:"), courtsPage));
  courtsLayout->addWidget(FCourts);
  FPages->addTab(courtsPage, Program().CourtTerm + QStringLiteral("s"));

  auto* general = new QWidget(FPages);
  auto* rounds = new QSpinBox(general);
  rounds->setObjectName(QStringLiteral("seRounds"));
  auto* releasedDate = new QDateEdit(general);
  auto* releasedTime = new QLineEdit(general);
  auto* now = new QPushButton(QStringLiteral("Now"), general);
  auto* show = new QComboBox(general);
  show->setObjectName(QStringLiteral("cbShow"));
  FColor = new QToolButton(general);
  FColor->setObjectName(QStringLiteral("shpColor"));
  FBinder->Bind(FForm.NumRounds, rounds);
  FBinder->Bind(FForm.ReleasedDate, releasedDate);
  FBinder->Bind(FForm.ReleasedTime, releasedTime);
  FBinder->Bind(FForm.Show, show);
  FBinder->OnClick(now, [this] { FForm.SetNow(); });
  connect(FColor, &QToolButton::clicked, this, [this] {
    FBinder->Run([this] {
      if (const std::optional<int32_t> color = FUI.ChooseColor(FForm.HeaderTextColor))
        FForm.HeaderTextColor = *color;
    });
  });
  FBinder->AddRefresh([this] {
    FColor->setVisible(FForm.HeaderColorVisible);
    FColor->setStyleSheet(
        QStringLiteral("background-color: %1").arg(OOPWindowsColor(FForm.HeaderTextColor).name()));
  });
  auto* released = new QHBoxLayout;
  released->addWidget(releasedDate);
  released->addWidget(releasedTime);
  released->addWidget(now);
  auto* generalForm = new QFormLayout(general);
  generalForm->addRow(QStringLiteral("Rounds:"), rounds);
  generalForm->addRow(QStringLiteral("Released:"), released);
  generalForm->addRow(QStringLiteral("Show:"), show);
  generalForm->addRow(QStringLiteral("Header colour:"), FColor);
  // A caption goes with its field: the editions that fix "Show:" or hide the colour show
  // neither the field nor its label.
  FBinder->Follow(FForm.Show, generalForm->labelForField(show));
  QWidget* colorLabel = generalForm->labelForField(FColor);
  FBinder->AddRefresh([this, colorLabel] { colorLabel->setVisible(FForm.HeaderColorVisible); });
  FPages->addTab(general, QStringLiteral("General"));

  auto* texts = new QWidget(FPages);
  auto* textsForm = new QFormLayout(texts);
  const std::pair<const char*, TTextField*> textFields[] = {
      {"Header:", &FForm.HeaderText}, {"Text 1:", &FForm.Text1}, {"Text 2:", &FForm.Text2}, {"Text 3:", &FForm.Text3}};
  for (const auto& [caption, field] : textFields) {
    auto* edit = new QLineEdit(texts);
    FBinder->Bind(*field, edit);
    textsForm->addRow(QString::fromLatin1(caption), edit);
  }
  FPages->addTab(texts, QStringLiteral("Texts"));

  auto* page = new QWidget(FPages);
  auto* roundsPerPage = new QSpinBox(page);
  auto* courtsPerPage = new QSpinBox(page);
  auto* landscape = new QCheckBox(QStringLiteral("Landscape"), page);
  FBinder->Bind(FForm.MaxRoundsPerPage, roundsPerPage);
  FBinder->Bind(FForm.MaxCourtsPerPage, courtsPerPage);
  FBinder->Bind(FForm.Landscape, landscape);
  auto* pageForm = new QFormLayout(page);
  pageForm->addRow(QStringLiteral("Rounds per page:"), roundsPerPage);
  pageForm->addRow(QStringLiteral("%1 per page:").arg(Program().CourtTerm + QStringLiteral("s")), courtsPerPage);
  pageForm->addRow(QString(), landscape);
  FPages->addTab(page, QStringLiteral("Page"));
  FBinder->AddRefresh([this] { RefreshCourts(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(440, 460);
}

TfrmOOPProperties::~TfrmOOPProperties() = default;

void TfrmOOPProperties::SetOOP(TOrderOfPlay* orderOfPlay) {
  FForm.SetOOP(orderOfPlay);
  FBinder->Refresh();
}

void TfrmOOPProperties::SetPage(int32_t page) {
  if (page >= 0 && page < FPages->count())
    FPages->setCurrentIndex(page);
}

void TfrmOOPProperties::RefreshCourts() {
  ShowCourtChecks(*FCourts, FForm.Courts);
}
