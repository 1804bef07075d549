#pragma once

#include "finance/collectiondialog.h"

// Collects the entry fees into a SEPA direct-debit file.
class TfrmSEPAProperties : public TCollectionDialog {
 public:
  TfrmSEPAProperties(TTournament& tournament, const QString& tournamentName, ICollectionSettings& settings,
                     ICollectionPrompts& prompts, const IClock& clock, QWidget* parent = nullptr)
      : TCollectionDialog(TCollectionKind::Sepa, tournament, tournamentName, settings, prompts, clock,
                          parent) {}
};
