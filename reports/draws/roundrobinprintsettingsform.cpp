#include "reports/draws/roundrobinprintsettingsform.h"

#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "reports/draws/printdrawsform.h"
#include "reports/draws/printdrawshost.h"
#include "reports/draws/printdrawview.h"

TRoundRobinPrintSettingsForm::TRoundRobinPrintSettingsForm(IPrintDrawsHost& host, IUserInterface& ui)
    : FHost(host), FUI(ui) {}

const QStringList& TRoundRobinPrintSettingsForm::ZoomItems() {
  static const QStringList items{"10", "25", "50", "75", "100", "200", "400"};
  return items;
}

void TRoundRobinPrintSettingsForm::Create() {
  Rows.clear();
  for (IPrintDrawView* v : FHost.Views()) {
    TDraw* d = v->Draw();
    if (!d || !d->IsRoundRobin())
      continue;
    bool listed = false;
    for (const TRow& r : Rows)
      listed = listed || r.Draw == d;
    if (!listed)
      Rows.push_back({d, d->DrawName(), false});
  }
  if (Rows.empty())
    return;
  // The first view of the last round-robin draw shows its settings.
  for (IPrintDrawView* v : FHost.Views())
    if (v->Draw() == Rows.back().Draw) {
      const TViewPrintFields f = v->PrintFields();
      ZoomText = QString::number(f.PrintZoom);
      Center = f.Center;
      FitToPage = f.FitToPage;
      OrientationIndex = f.PaperOrientation == poLandscape ? 1 : 0;
      break;
    }
}

void TRoundRobinPrintSettingsForm::CheckAll(bool checked) {
  for (TRow& r : Rows)
    r.Checked = checked;
}

bool TRoundRobinPrintSettingsForm::Ok() {
  bool any = false;
  for (const TRow& r : Rows)
    any = any || r.Checked;
  if (!any) {
    FUI.AskOkCancel(TMessageKind::Information, LoadStr(str::printdraws::NotTicked));
    return false;
  }
  bool ok = false;
  const int zoom = ZoomText.trimmed().toInt(&ok);
  TBusyCursor busy(FUI);
  {
    for (IPrintDrawView* v : FHost.Views()) {
      bool ticked = false;
      for (const TRow& r : Rows)
        ticked = ticked || (r.Checked && r.Draw == v->Draw());
      if (!ticked)
        continue;
      TViewPrintFields f = v->PrintFields();
      f.Center = Center;
      f.FitToPage = FitToPage;
      f.PaperOrientation = OrientationIndex == 1 ? poLandscape : poPortrait;
      f.PrintZoom = ok ? zoom : 100;
      v->SetPrintFields(f);
      FHost.SaveKorvelDrawSettings(v);
    }
  }
  return true;
}
