#include "reports/gui/frmmatchsigns.h"

#include "controls/formbinder.h"
#include "reports/gui/matchdayprintwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QRadioButton>

TfrmMatchSigns::TfrmMatchSigns(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                               IUserInterface& ui, TDateTime today, QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(tournament, settings, runner, today),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmMatchSigns"));
  setWindowTitle(LoadStr(str::matchsigns::Caption));
  FWidgets = std::make_unique<TMatchDayPrintWidgets>(*this, FForm, *FBinder);
  auto* order = TMatchDayPrintWidgets::Combo(this, "cbOrder");
  FBinder->Bind(FForm.Order, order);
  const auto box = [this](const char* name, TCheckField& field) {
    auto* check = new QCheckBox(this);
    check->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(field, check);
    return check;
  };
  auto* one = new QRadioButton(this);
  one->setObjectName(QStringLiteral("rb1perPage"));
  auto* two = new QRadioButton(this);
  two->setObjectName(QStringLiteral("rb2perPage"));
  FBinder->Bind(FForm.OnePerPage, one);
  FBinder->Bind(FForm.TwoPerPage, two);
  FBinder->OnChange(one, [this] { FForm.TwoPerPage.Checked = !FForm.OnePerPage.Checked; });
  FBinder->OnChange(two, [this] { FForm.OnePerPage.Checked = !FForm.TwoPerPage.Checked; });
  QFormLayout* rows = FWidgets->Rows;
  rows->addRow(QStringLiteral("Order:"), order);
  rows->addRow(box("chkSkipUnknown", FForm.SkipUnknown));
  rows->addRow(box("chkShowRound", FForm.ShowRound));
  rows->addRow(box("chkShowMatchNr", FForm.ShowMatchNr));
  rows->addRow(QStringLiteral("Show:"), FWidgets->cbShow);
  rows->addRow(one);
  rows->addRow(two);

  FWidgets->Finish(
      *this, FUI, *FBinder, QStringLiteral("OK"), QStringLiteral("Cancel"), [this] { return FForm.Ok(); },
      true);
  FBinder->Refresh();
}

TfrmMatchSigns::~TfrmMatchSigns() = default;
