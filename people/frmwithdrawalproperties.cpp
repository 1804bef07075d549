#include "people/frmwithdrawalproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmWithdrawalProperties::TfrmWithdrawalProperties(IUserInterface& ui, const IClock& clock, QWidget* parent)
    : QDialog(parent), FForm(clock), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::withdrawal::Caption));
  auto* player = new QComboBox(this);
  player->setObjectName(QStringLiteral("cbPlayer"));
  cbType = new QComboBox(this);
  cbType->setObjectName(QStringLiteral("cbType"));
  auto* round = new QLineEdit(this);
  round->setObjectName(QStringLiteral("edtRound"));
  round->setReadOnly(true);
  auto* reason = new QLineEdit(this);
  reason->setObjectName(QStringLiteral("edtReason"));
  auto* next = new QLineEdit(this);
  next->setObjectName(QStringLiteral("edtNextTournament"));
  auto* medical = new QCheckBox(this);
  medical->setObjectName(QStringLiteral("chkMedical"));
  auto* followUp = new QCheckBox(this);
  followUp->setObjectName(QStringLiteral("chkFollowUp"));
  FBinder->Bind(FForm.Player, player, &listpictures::Images());
  FBinder->Bind(FForm.WithdrawalType, cbType);
  FBinder->Bind(FForm.Round, round);
  FBinder->Bind(FForm.Reason, reason);
  FBinder->Bind(FForm.NextTournamentKey, next);
  FBinder->Bind(FForm.MedicalCertificate, medical);
  FBinder->Bind(FForm.FollowUp, followUp);

  auto* form = new QFormLayout;
  form->addRow(player);
  form->addRow(QStringLiteral("Date:"), DateTimeRow(*FBinder, FForm.Date, &FForm.Time, [this] { FForm.Now(); }));
  form->addRow(QStringLiteral("Type:"), cbType);
  form->addRow(QStringLiteral("Round:"), round);
  form->addRow(QStringLiteral("Reason:"), reason);
  form->addRow(QStringLiteral("Next Tournmnt:"), next);
  form->addRow(QStringLiteral("Medical Issued:"), medical);
  form->addRow(QStringLiteral("Follow up:"), followUp);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmWithdrawalProperties::~TfrmWithdrawalProperties() = default;

void TfrmWithdrawalProperties::SetWithdrawal(TWithDrawal* withdrawal) {
  FBinder->Run([this, withdrawal] { FForm.SetWithdrawal(withdrawal); });
}

TfrmRankingEntryProperties::TfrmRankingEntryProperties(TTournament& tournament, IUserInterface& ui,
                                                       QWidget* parent)
    : QDialog(parent), FForm(tournament), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::withdrawal::RankingCaption));
  cbCategory = new QComboBox(this);
  cbCategory->setObjectName(QStringLiteral("cbCategory"));
  auto* rank = new QLineEdit(this);
  rank->setObjectName(QStringLiteral("edtRank"));
  auto* points = new QLineEdit(this);
  points->setObjectName(QStringLiteral("edtPoints"));
  FBinder->Bind(FForm.Category, cbCategory);
  FBinder->Bind(FForm.Rank, rank);
  FBinder->Bind(FForm.Points, points);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Category:"), cbCategory);
  form->addRow(QStringLiteral("Rank:"), rank);
  form->addRow(QStringLiteral("Points:"), points);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmRankingEntryProperties::~TfrmRankingEntryProperties() = default;

void TfrmRankingEntryProperties::SetRankingEntry(TRankingEntry* entry) {
  FBinder->Run([this, entry] { FForm.SetRankingEntry(entry); });
}
