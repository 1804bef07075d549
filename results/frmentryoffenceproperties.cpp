#include "results/frmentryoffenceproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmEntryOffenceProperties::TfrmEntryOffenceProperties(TTournament& tournament, IUserInterface& ui,
                                                       const IClock& clock, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, clock), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::entryoffence::Caption));
  auto named = [this](auto* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  cbPlayer = named(new QComboBox(this), "cbPlayer");
  cbOffence = named(new QComboBox(this), "cbOffence");
  cbMethod = named(new QComboBox(this), "cbMethod");
  cbReason = named(new QComboBox(this), "cbReason");
  for (QComboBox* combo : {cbOffence, cbMethod, cbReason})
    combo->setMaxVisibleItems(20);
  auto* edtTournamentKey = named(new QLineEdit(this), "edtTournamentKey");
  edtTournamentKey->setToolTip(QStringLiteral("Relevant Tournament key"));
  auto* edtDescription = named(new QPlainTextEdit(this), "edtDescription");
  auto* chkFollowup = named(new QCheckBox(this), "chkFollowup");

  FBinder->Bind(FForm.Player, cbPlayer, &listpictures::Images());
  FBinder->Bind(FForm.Offence, cbOffence);
  FBinder->Bind(FForm.Method, cbMethod);
  FBinder->Bind(FForm.Reason, cbReason);
  FBinder->Bind(FForm.TournamentKey, edtTournamentKey);
  FBinder->Bind(FForm.Description, edtDescription);
  FBinder->Bind(FForm.FollowUp, chkFollowup);
  FBinder->OnChange(cbPlayer, [this] { FForm.PlayerChanged(); });
  FBinder->OnChange(cbOffence, [this] { FForm.OffenceChanged(); });
  FBinder->OnChange(cbReason, [this] { FForm.ReasonChanged(); });

  auto* form = new QFormLayout;
  form->addRow(QString(), cbPlayer);
  form->addRow(QStringLiteral("Offence:"), cbOffence);
  form->addRow(QStringLiteral("WD Method:"), cbMethod);
  auto addFollowed = [&](const char* caption, QWidget* widget, const TFormField& field) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    form->addRow(label, widget);
    FBinder->Follow(field, label);
  };
  addFollowed("Reason:", cbReason, FForm.Reason);
  addFollowed("Tourn. Key:", edtTournamentKey, FForm.TournamentKey);
  form->addRow(QStringLiteral("Notes:"), edtDescription);
  form->addRow(QStringLiteral("Date:"), DateTimeRow(*FBinder, FForm.Date, nullptr, [this] { FForm.Now(); }));
  addFollowed("Follow up:", chkFollowup, FForm.FollowUp);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmEntryOffenceProperties::~TfrmEntryOffenceProperties() = default;

void TfrmEntryOffenceProperties::SetCodeViolation(TCodeViolation* violation) {
  FBinder->Run([this, violation] { FForm.SetCodeViolation(violation); });
}
