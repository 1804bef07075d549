#include "reports/lists/labelpropertiesform.h"

#include "foundation/labeldata.h"
#include "reports/lists/qrlabels.h"

void TLabelPropertiesForm::Load(const TLabelData& sheet) {
  LabelName.Text = sheet.Name;
  LinkerMarge.SetValue(sheet.MarginLeftMM);
  RechterMarge.SetValue(sheet.MarginRightMM);
  BovenMarge.SetValue(sheet.MarginTopMM);
  OnderMarge.SetValue(sheet.MarginBottomMM);
  Kolommen.SetValue(sheet.NrHorzLabels);
  TussenRuimte.SetValue(sheet.SpaceBetweenLabelsHorzMM);
  Hoogte.SetValue(sheet.LabelHeightMM);
}

void TLabelPropertiesForm::Store(TLabelData& sheet) const {
  sheet.Name = LabelName.Text;
  sheet.MarginLeftMM = LinkerMarge.Value();
  sheet.MarginRightMM = RechterMarge.Value();
  sheet.MarginTopMM = BovenMarge.Value();
  sheet.MarginBottomMM = OnderMarge.Value();
  sheet.NrHorzLabels = Kolommen.Value();
  sheet.SpaceBetweenLabelsHorzMM = TussenRuimte.Value();
  sheet.LabelHeightMM = Hoogte.Value();
}

TApplyResult TLabelPropertiesForm::Apply() const {
  TLabelData sheet;
  Store(sheet);
  if (sheet.NrHorzLabels < 1)
    return TApplyResult::Failure(LoadStr(str::labelsheet::NoColumns), &Kolommen);
  if (sheet.LabelHeightMM < 1)
    return TApplyResult::Failure(LoadStr(str::labelsheet::NoHeight), &Hoogte);
  const QString problem = LabelSheetProblem(sheet, PaperWidth, PaperHeight);
  if (!problem.isEmpty())
    return TApplyResult::Failure(problem, &LinkerMarge);
  return TApplyResult::Success();
}
