#pragma once

#include "controls/formfields.h"

#include <functional>

class IReportRunner;
class TPlayer;

// "Print Medical Certificate": a player chosen with "...", then the certificate previewed.
class TPrintMedicalForm {
 public:
  // The player selection; none for Cancel.
  using TSelectPlayer = std::function<TPlayer*()>;

  TPrintMedicalForm(TSelectPlayer selectPlayer, IReportRunner& runner);

  TTextField edtPlayer;
  TFormField btnOK, btnCancel;
  TPlayer* Player = nullptr;

  // "...": the chosen player, shown by first and last name.
  void ChoosePlayer();
  // OK: nothing without a player (false); else the preview, true.
  bool Ok();

  // The certificate of a player in the preview.
  static void PrintMedical(TPlayer* player, IReportRunner& runner);

 private:
  TSelectPlayer FSelectPlayer;
  IReportRunner& FRunner;
};
