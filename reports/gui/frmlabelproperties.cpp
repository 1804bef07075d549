#include "reports/gui/frmlabelproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "foundation/gui/sysarchivegraphics.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmLabelProperties::TfrmLabelProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  namespace t = str::labelproperties;
  setObjectName(QStringLiteral("frmLabelProperties"));
  setWindowTitle(LoadStr(t::Caption));
  auto* pages = new QTabWidget(this);
  auto* general = new QWidget(pages);
  general->setObjectName(QStringLiteral("tsGeneral"));
  pages->addTab(general, LoadStr(t::General));

  auto* sample = new QLabel(general);
  sample->setObjectName(QStringLiteral("imgSample"));
  // The sample is only a picture: without the archive the dialog still opens.
  QImage picture;
  try {
    LoadGraphicFromSysArchive(picture, QStringLiteral("label.bmp"));
  } catch (const std::exception&) {
    picture = QImage();
  }
  if (!picture.isNull())
    sample->setPixmap(QPixmap::fromImage(picture));
  auto* fields = new QFormLayout;
  auto* name = new QLineEdit(general);
  name->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.LabelName, name);
  fields->addRow(LoadStr(t::Name), name);
  const struct {
    const char* Name;
    const TStringEntry& Caption;
    TSpinField& Field;
  } spins[] = {{"seLinkerMarge", t::LeftMargin, FForm.LinkerMarge},
               {"seRechterMarge", t::RightMargin, FForm.RechterMarge},
               {"seBovenMarge", t::TopMargin, FForm.BovenMarge},
               {"seOnderMarge", t::BottomMargin, FForm.OnderMarge},
               {"seKolommen", t::Columns, FForm.Kolommen},
               {"seTussenRuimte", t::Spacing, FForm.TussenRuimte},
               {"seHoogte", t::Height, FForm.Hoogte}};
  for (const auto& spin : spins) {
    auto* box = new QSpinBox(general);
    box->setObjectName(QString::fromLatin1(spin.Name));
    FBinder->Bind(spin.Field, box);
    fields->addRow(LoadStr(spin.Caption), box);
  }
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(LoadStr(t::Measurements), general));
  right->addLayout(fields);
  right->addStretch();
  auto* row = new QHBoxLayout(general);
  row->addWidget(sample, 0, Qt::AlignTop);
  row->addLayout(right);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  AddDialogButtons(
      *this, *layout, *FBinder, [this] { return FForm.Apply(); }, false);
  FBinder->Refresh();
}

TfrmLabelProperties::~TfrmLabelProperties() = default;

void TfrmLabelProperties::Refresh() {
  FBinder->Refresh();
}
