#include "setup/frmcreatecourts.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmCreateCourts::TfrmCreateCourts(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament), FBinder(std::make_unique<TFormBinder>(ui)) {
  using namespace str::createcourts;
  setObjectName(QStringLiteral("frmCreateCourts"));
  setWindowTitle(LoadStr(Caption));
  auto* count = new QSpinBox(this);
  count->setObjectName(QStringLiteral("seCount"));
  auto* prefix = new QLineEdit(this);
  prefix->setObjectName(QStringLiteral("edtPrefix"));
  rbNumbers = new QRadioButton(LoadStr(Numbers), this);
  rbNumbers->setObjectName(QStringLiteral("rbNumbers"));
  rbLetters = new QRadioButton(LoadStr(Letters), this);
  rbLetters->setObjectName(QStringLiteral("rbLetters"));
  auto* surfaceCaption = new QLabel(QStringLiteral("Surface:"), this);
  auto* surface = new QComboBox(this);
  surface->setObjectName(QStringLiteral("cbSurface"));
  auto* sample = new QLabel(this);
  sample->setObjectName(QStringLiteral("lblSample"));
  sample->setWordWrap(true);
  FBinder->Bind(FForm.Count, count);
  FBinder->Bind(FForm.Prefix, prefix);
  FBinder->Bind(FForm.Surface, surface);
  FBinder->Follow(FForm.Surface, surfaceCaption);
  FBinder->Bind(FForm.Sample, sample);
  FBinder->OnChange(count, [this] { FForm.UpdateSample(); });
  FBinder->OnChange(prefix, [this] { FForm.UpdateSample(); });
  for (auto [button, naming] : {std::pair{rbNumbers, TCreateCourtsForm::cnNumbers},
                                std::pair{rbLetters, TCreateCourtsForm::cnLetters}})
    connect(button, &QRadioButton::toggled, this, [this, naming = naming](bool on) {
      if (on)
        FBinder->Run([this, naming] {
          FForm.Naming.SelectCode(naming);
          FForm.UpdateSample();
        });
    });
  FBinder->AddRefresh([this] {
    const bool letters = FForm.Naming.SelectedCode() == TCreateCourtsForm::cnLetters;
    const QSignalBlocker numbers(rbNumbers), lettered(rbLetters);
    rbNumbers->setChecked(!letters);
    rbLetters->setChecked(letters);
  });
  auto* naming = new QHBoxLayout;
  naming->addWidget(rbNumbers);
  naming->addWidget(rbLetters);
  naming->addStretch();
  auto* form = new QFormLayout;
  form->addRow(LoadStr(HowMany), count);
  form->addRow(LoadStr(Prefix), prefix);
  form->addRow(QString(), naming);
  form->addRow(surfaceCaption, surface);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(sample);
  layout->addStretch();
  AddDialogButtons(
      *this, *layout, *FBinder, [this] { return FForm.CreateCourts(); }, false);
  resize(460, 240);
  FBinder->Refresh();
}

TfrmCreateCourts::~TfrmCreateCourts() = default;
