#pragma once

#include "finance/collectiondialog.h"

// Collects the entry fees into a ClieOp03 file.
class TfrmClieOpProperties : public TCollectionDialog {
 public:
  TfrmClieOpProperties(TTournament& tournament, const QString& tournamentName, ICollectionSettings& settings,
                       ICollectionPrompts& prompts, const IClock& clock, QWidget* parent = nullptr)
      : TCollectionDialog(TCollectionKind::ClieOp, tournament, tournamentName, settings, prompts, clock,
                          parent) {}
};
