#include "scheduling/gui/frmswapmatch.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TfrmSwapMatch::TfrmSwapMatch(QWidget* parent) : QDialog(parent) {
  namespace t = str::planform;
  setObjectName(QStringLiteral("frmSwapMatch"));
  setWindowTitle(LoadStr(t::SwapCaption));
  for (QLabel*& label : FLabels)
    label = new QLabel(this);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QGroupBox(this);
  auto* topGrid = new QGridLayout(top);
  topGrid->addWidget(FLabels[0], 0, 0, 1, 2);
  topGrid->addWidget(FLabels[1], 1, 0, 1, 2);
  topGrid->addWidget(FLabels[2], 2, 0, 1, 2);
  topGrid->addWidget(new QLabel(LoadStr(t::From), top), 3, 0);
  topGrid->addWidget(FLabels[3], 3, 1);
  topGrid->addWidget(new QLabel(LoadStr(t::To), top), 4, 0);
  topGrid->addWidget(FLabels[4], 4, 1);
  layout->addWidget(top);
  auto* bottom = new QGroupBox(this);
  auto* bottomGrid = new QGridLayout(bottom);
  bottomGrid->addWidget(FLabels[5], 0, 0, 1, 2);
  bottomGrid->addWidget(FLabels[6], 1, 0, 1, 2);
  bottomGrid->addWidget(FLabels[7], 2, 0, 1, 2);
  bottomGrid->addWidget(new QLabel(LoadStr(t::ShiftTo), bottom), 3, 0);
  bottomGrid->addWidget(FLabels[8], 3, 1);
  layout->addWidget(bottom);
  auto* explanation = new QLabel(LoadStr(t::SwapExplanation), this);
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSwapMatch::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TfrmSwapMatch::SetSwapMatches(TMatch* match, TSwapMatch* candidate) {
  FForm.SetSwapMatches(match, candidate);
  const QString texts[] = {FForm.FromTitle,  FForm.FromTeam1,  FForm.FromTeam2,  FForm.FromTime, FForm.ToTime,
                           FForm.ShiftTitle, FForm.ShiftTeam1, FForm.ShiftTeam2, FForm.ShiftTime};
  for (int i = 0; i < 9; ++i)
    FLabels[i]->setText(texts[i]);
}

void TfrmSwapMatch::accept() {
  FForm.Apply();
  QDialog::accept();
}
