// Both official dialogs: one page of fields in a form layout, each row hidden with its field.
#include "setup/frmofficialproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The page "General" of an official dialog and the binder that switches to it.
struct TOfficialPage {
  QTabWidget* Pages;
  QFormLayout* Rows;
};

TOfficialPage OfficialPage(QDialog& dialog, std::unique_ptr<TFormBinder>& binder, IUserInterface& ui) {
  dialog.setWindowTitle(LoadStr(str::officialproperties::Caption));
  auto* pages = new QTabWidget(&dialog);
  pages->setObjectName(QStringLiteral("PageControl1"));
  auto* page = new QWidget;
  pages->addTab(page, QStringLiteral("General"));
  binder = std::make_unique<TFormBinder>(ui, pages);
  return {pages, new QFormLayout(page)};
}

// A captioned row whose caption follows the field.
void OfficialRow(TFormBinder& binder, QFormLayout& rows, const TFormField& field, const char* caption,
                 QWidget* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  auto* label = new QLabel(QString::fromLatin1(caption));
  binder.Follow(field, label);
  rows.addRow(label, control);
}

void OfficialText(TFormBinder& binder, QFormLayout& rows, TTextField& field, const char* caption,
                  const char* name) {
  auto* edit = new QLineEdit;
  binder.Bind(field, edit);
  OfficialRow(binder, rows, field, caption, edit, name);
}

void OfficialChoice(TFormBinder& binder, QFormLayout& rows, TChoiceField& field, const char* caption,
                    const char* name) {
  auto* combo = new QComboBox;
  binder.Bind(field, combo);
  OfficialRow(binder, rows, field, caption, combo, name);
}

void OfficialDate(TFormBinder& binder, QFormLayout& rows, TDateField& field, const char* caption,
                  const char* name, const QString& note) {
  auto* picker = new QDateEdit;
  picker->setCalendarPopup(true);
  binder.Bind(field, picker);
  if (note.isEmpty()) {
    OfficialRow(binder, rows, field, caption, picker, name);
    return;
  }
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(picker);
  line->addWidget(new QLabel(note));
  picker->setObjectName(QString::fromLatin1(name));
  rows.addRow(QString::fromLatin1(caption), row);
}

void FinishOfficialDialog(QDialog& dialog, TFormBinder& binder, QTabWidget* pages,
                          std::function<TApplyResult()> apply) {
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(pages, 1);
  AddDialogButtons(dialog, *layout, binder, std::move(apply));
  binder.Refresh();
}
}  // namespace

TfrmOfficialProperties::TfrmOfficialProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmOfficialProperties"));
  const TOfficialPage page = OfficialPage(*this, FBinder, ui);
  TFormBinder& b = *FBinder;
  QFormLayout& rows = *page.Rows;
  OfficialText(b, rows, FForm.Name, "Last Name:", "edtName");
  OfficialText(b, rows, FForm.FirstName, "First Name:", "edtFirstName");
  OfficialText(b, rows, FForm.OfficialID, "Member-ID:", "edtOfficialID");
  auto* asian = new QCheckBox(QStringLiteral("Asian Name Formatting"));
  asian->setObjectName(QStringLiteral("chkAsianName"));
  b.Bind(FForm.HasAsianName, asian);
  rows.addRow(QString(), asian);
  OfficialChoice(b, rows, FForm.Country, "Country:", "cbCountry");
  OfficialChoice(b, rows, FForm.Club, "Club:", "cbClub");
  OfficialText(b, rows, FForm.State, "State:", "edtState");
  OfficialDate(b, rows, FForm.StartDate, "Start Date:", "dtStartDate", {});
  OfficialDate(b, rows, FForm.EndDate, "End Date:", "dtEndDate", {});
  OfficialChoice(b, rows, FForm.Function, "Function:", "cbFunction");
  OfficialChoice(b, rows, FForm.ChairUmpireCertification, "Chair Umpire Certification:", "cbChairUmpire");
  OfficialChoice(b, rows, FForm.ChiefUmpireCertification, "Chief Umpire Certification:", "cbChiefUmpire");
  OfficialChoice(b, rows, FForm.RefereeCertification, "Referee Certification:", "cbReferee");
  FinishOfficialDialog(*this, b, page.Pages, [this] { return FForm.Apply(); });
}

TfrmOfficialProperties::~TfrmOfficialProperties() = default;

void TfrmOfficialProperties::SetOfficial(TOfficial* official) {
  FBinder->Run([this, official] { FForm.SetOfficial(official); });
}

TfrmOfficialPropertiesQOR::TfrmOfficialPropertiesQOR(TTournament& tournament, IUserInterface& ui,
                                                     QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmOfficialPropertiesQOR"));
  const TOfficialPage page = OfficialPage(*this, FBinder, ui);
  TFormBinder& b = *FBinder;
  QFormLayout& rows = *page.Rows;
  OfficialText(b, rows, FForm.Name, "Last Name:", "edtName");
  OfficialText(b, rows, FForm.FirstName, "First Name:", "edtFirstName");
  OfficialChoice(b, rows, FForm.Country, "Country:", "cbCountry");
  OfficialChoice(b, rows, FForm.ChairUmpireCertification, "Chair Umpire Certification:", "cbChairUmpire");
  OfficialChoice(b, rows, FForm.ChiefUmpireCertification, "Chief Umpire Certification:", "cbChiefUmpire");
  OfficialChoice(b, rows, FForm.RefereeCertification, "Referee Certification:", "cbReferee");
  const QString note = QStringLiteral("(Not for Chair Umpires)");
  OfficialDate(b, rows, FForm.StartDate, "Start Date:", "dtStartDate", note);
  OfficialDate(b, rows, FForm.EndDate, "End Date:", "dtEndDate", note);
  OfficialChoice(b, rows, FForm.Function, "Function:", "cbFunction");
  OfficialText(b, rows, FForm.Remarks, "Remarks:", "edtRemarks");
  auto* worked = new QCheckBox;
  worked->setObjectName(QStringLiteral("chkWorkedQualies"));
  b.Bind(FForm.WorkedQualies, worked);
  rows.addRow(QString(), worked);
  FinishOfficialDialog(*this, b, page.Pages, [this] { return FForm.Apply(); });
}

TfrmOfficialPropertiesQOR::~TfrmOfficialPropertiesQOR() = default;

void TfrmOfficialPropertiesQOR::SetOfficial(TOfficial* official) {
  FBinder->Run([this, official] { FForm.SetOfficial(official); });
}
