#include "reports/draws/printdrawsform.h"

#include "foundation/configuration.h"
#include "foundation/displayformat.h"
#include "foundation/gui/displaylist.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "reports/draws/drawprinter.h"
#include "reports/draws/drawsectioncutter.h"
#include "reports/draws/printdrawshost.h"
#include "reports/draws/printdrawview.h"
#include "reports/draws/reportdraw.h"
#include "reports/engine/applyprinter.h"

#include <algorithm>
#include <memory>

namespace {
QString YesNo(bool value) {
  return LoadStr(value ? str::printdraws::Yes : str::printdraws::No);
}

void CopySettings(TPrintDraw& d, const TViewPrintFields& f) {
  d.SetZoom(f.PrintZoom);
  d.FitToPage = f.FitToPage;
  d.Center = f.Center;
  d.PaperOrientation = f.PaperOrientation;
}

bool SameEventAndStage(const IPrintDrawView* a, const IPrintDrawView* b) {
  const TDraw* da = a->Draw();
  const TDraw* db = b->Draw();
  return da && db && da->Event() == db->Event() && da->Stage() == db->Stage();
}
}  // namespace

void ClearPrintModified(const std::vector<IPrintDrawView*>& views) {
  for (IPrintDrawView* v : views)
    if (TDraw* d = v->Draw())
      d->SetPrintModified(false);
}

// ---- TScheduledMatchesChoice ------------------------------------------------------------------

void TScheduledMatchesChoice::Fill(const std::vector<TDateTime>& days, const std::vector<QString>& dayTexts) {
  Items = {LoadStr(str::printdraws::All), LoadStr(str::printdraws::None)};
  Days = days;
  for (size_t i = 0; i < days.size(); ++i)
    Items << LoadStr(str::printdraws::Until) + u' ' + dayTexts[i];
  ItemIndex = 0;
}

void TScheduledMatchesChoice::Apply(IPrintDrawView& view) const {
  TViewPrintFields f = view.PrintFields();
  f.PrintScheduledDate = TViewPrintFields::NoScheduledDateLimit();
  if (ItemIndex == 0)
    f.PrintScheduledMatches = true;
  else if (ItemIndex == 1)
    f.PrintScheduledMatches = false;
  else if (ItemIndex - 2 < int(Days.size()))
    f.PrintScheduledDate = Days[size_t(ItemIndex - 2)];
  view.SetPrintFields(f);
}

// ---- TPrintDrawsForm --------------------------------------------------------------------------

TPrintDrawsForm::TPrintDrawsForm(IPrintDrawsHost& host, IUserInterface& ui, TConfiguration& config)
    : FHost(host), FUI(ui), FConfig(config) {}

const std::vector<int>& TPrintDrawsForm::SinglesChoices() {
  static const std::vector<int> choices{16, 32, 64};
  return choices;
}

const std::vector<int>& TPrintDrawsForm::DoublesChoices() {
  static const std::vector<int> choices{16, 32};
  return choices;
}

void TPrintDrawsForm::Create() {
  const std::vector<TDateTime> days = FHost.TournamentDays();
  std::vector<QString> texts;
  for (TDateTime d : days)
    texts.push_back(FormatDayDate(d));
  Days.Fill(days, texts);
  FillDrawList();
  PrinterName = FHost.PrinterName();
  LoadOptions();
}

void TPrintDrawsForm::FillDrawList() {
  Rows.clear();
  for (IPrintDrawView* view : FHost.Views()) {
    TRow row;
    row.View = view;
    row.Checked = view->Draw() && view->Draw()->PrintModified();
    UpdateDrawItem(row);
    Rows.push_back(row);
  }
  Selected = -1;
}

void TPrintDrawsForm::UpdateDrawItem(TRow& row) const {
  const TViewPrintFields f = row.View->PrintFields();
  const TDraw* d = row.View->Draw();
  row.Draw = row.View->GetDrawName();
  row.Stage = d && d->Stage() ? d->Stage()->Name : QString();
  row.Zoom = QString::number(f.PrintZoom);
  row.FitToPage = YesNo(f.FitToPage);
  row.Center = YesNo(f.Center);
  row.Orientation =
      LoadStr(f.PaperOrientation == poLandscape ? str::printdraws::Landscape : str::printdraws::Portrait);
  row.Modified = YesNo(d && d->PrintModified());
}

void TPrintDrawsForm::LoadOptions() {
  Days.Select(FHost.GetSettingInteger(QStringLiteral("PrintSchedulesMatches"), 0));
  PrintColor = FConfig.PrintColorDraw;
  GroupDraws = FConfig.PrintGroupDraws;
  if (FConfig.PrintSections == 0)
    PrintScaledMode = false;
  else if (FConfig.PrintSections == 1)
    PrintScaledMode = true;
  const auto& singles = SinglesChoices();
  MaxSingles = std::count(singles.begin(), singles.end(), FConfig.PrintSectionsSingles)
                   ? FConfig.PrintSectionsSingles
                   : 64;
  const auto& doubles = DoublesChoices();
  MaxDoubles = std::count(doubles.begin(), doubles.end(), FConfig.PrintSectionsDoubles)
                   ? FConfig.PrintSectionsDoubles
                   : 32;
}

void TPrintDrawsForm::SaveOptions() {
  if (Days.ItemIndex >= 0)
    FHost.SetSettingInteger(QStringLiteral("PrintSchedulesMatches"), Days.ItemIndex);
  FConfig.PrintColorDraw = PrintColor;
  FConfig.PrintGroupDraws = GroupDraws;
  FConfig.PrintSections = PrintScaledMode ? 1 : 0;
  FConfig.PrintSectionsSingles = MaxSingles;
  FConfig.PrintSectionsDoubles = MaxDoubles;
}

void TPrintDrawsForm::TickOnly(IPrintDrawView* view) {
  for (size_t i = 0; i < Rows.size(); ++i) {
    Rows[i].Checked = Rows[i].View == view;
    if (Rows[i].Checked)
      Selected = int(i);
  }
}

void TPrintDrawsForm::SetChecked(int row, bool checked) {
  if (row < 0 || row >= int(Rows.size()))
    return;
  Rows[size_t(row)].Checked = checked;
  Selected = row;
}

void TPrintDrawsForm::CheckAll(bool checked) {
  for (TRow& row : Rows)
    row.Checked = checked;
}

void TPrintDrawsForm::PrepareView(IPrintDrawView& view) const {
  TViewPrintFields f = view.PrintFields();
  f.PrintColor = PrintColor;
  view.SetPrintFields(f);
  Days.Apply(view);
}

bool TPrintDrawsForm::PrintsInSections(IPrintDrawView& view) const {
  // A view that section mode would cut into nothing prints scaled rather than not at all.
  return !PrintScaledMode && view.Draw() && CanPrintInSections(*view.Draw()) &&
         !CutIntoSections(view, MaxSingles, MaxDoubles).empty();
}

void TPrintDrawsForm::Ok() {
  std::vector<IPrintDrawView*> work;
  for (const TRow& row : Rows)
    if (row.Checked && !PrintsInSections(*row.View)) {
      PrepareView(*row.View);
      work.push_back(row.View);
    }
  if (!work.empty())
    PrintScaled(work);
  if (PrintScaledMode)
    return;
  for (const TRow& row : Rows)
    if (row.Checked && PrintsInSections(*row.View))
      work.push_back(row.View);
  if (!work.empty())
    PrintSections(work, false);
}

void TPrintDrawsForm::PrintScaled(std::vector<IPrintDrawView*>& Views) {
  TBusyCursor busy(FUI);
  PrintScaledJobs(FHost, Views, GroupDraws, nullptr);
}

void TPrintDrawsForm::PrintSections(const std::vector<IPrintDrawView*>& Views, bool Preview) {
  PrintSectionRun(
      FHost, Views,
      [this](IPrintDrawView& v) {
        PrepareView(v);
        return CutIntoSections(v, MaxSingles, MaxDoubles);
      },
      Preview, nullptr);
}

void TPrintDrawsForm::Settings() {
  if (Selected < 0 || Selected >= int(Rows.size())) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::printdraws::SelectDraw));
    return;
  }
  IPrintDrawView* view = Rows[size_t(Selected)].View;
  if (PrintsInSections(*view))
    PrintSections({view}, true);
  else
    PreviewScaled(view);
}

void TPrintDrawsForm::PreviewScaled(IPrintDrawView* view) {
  PrepareView(*view);
  if (PageSetupView(FHost, view))
    for (TRow& row : Rows)
      if (row.View == view)
        UpdateDrawItem(row);
}

// ---- shared by both dialogs ---------------------------------------------------------------------

void PrintScaledJobs(IPrintDrawsHost& host, std::vector<IPrintDrawView*>& Views, bool group,
                     TDisplayList* document) {
  auto resetAll = [&host] {
    for (IPrintDrawView* v : host.Views())
      v->ResetScheduledFields();
  };
  try {
    while (!Views.empty()) {
      TDrawPrinter printer;
      std::vector<IPrintDrawView*> job{Views.front()};
      Views.erase(Views.begin());
      if (group)
        for (auto it = Views.begin(); it != Views.end();) {
          if (SameEventAndStage(*it, job.front())) {
            job.push_back(*it);
            it = Views.erase(it);
          } else {
            ++it;
          }
        }
      for (IPrintDrawView* v : job)
        CopySettings(*printer.Add(v), v->PrintFields());
      if (document)
        printer.PrintPDF(*document);
      else
        host.PrintJob(printer);
      ClearPrintModified(job);
    }
  } catch (...) {
    Views.clear();
    resetAll();
    throw;
  }
  resetAll();
}

bool PageSetupView(IPrintDrawsHost& host, IPrintDrawView* view) {
  bool ok = false;
  try {
    TDrawPrinter printer;
    TPrintDraw* d = printer.Add(view);
    CopySettings(*d, view->PrintFields());
    ok = host.PageSetup(*d);
    if (ok) {
      TViewPrintFields f = view->PrintFields();
      f.PrintZoom = d->Zoom;
      f.FitToPage = d->FitToPage;
      f.Center = d->Center;
      f.PaperOrientation = d->PaperOrientation;
      view->SetPrintFields(f);
      host.SaveKorvelDrawSettings(view);
    }
  } catch (...) {
    view->ResetScheduledFields();
    throw;
  }
  view->ResetScheduledFields();
  return ok;
}

void PrintSectionRun(IPrintDrawsHost& host, const std::vector<IPrintDrawView*>& Views,
                     const std::function<std::vector<TDrawSection>(IPrintDrawView&)>& cut, bool preview,
                     TDisplayList* document) {
  TqrDraw report;
  std::vector<std::unique_ptr<TDrawSection>> sections;
  TDrawSectionList list;
  auto reset = [&] {
    for (IPrintDrawView* v : Views)
      v->ResetScheduledFields();
  };
  try {
    for (IPrintDrawView* v : Views)
      for (const TDrawSection& s : cut(*v)) {
        sections.push_back(std::make_unique<TDrawSection>(s));
        list.Add(sections.back().get());
      }
    ApplyCurrentPrinterToReport(report);
    report.Init(&list);
    if (list.Count() > 0) {
      bool delivered = false;
      if (document) {
        // Each report page becomes one PDF page at its natural size.
        TDisplayList pages = report.Prepare(TReportTarget::Pdf);
        if (document->Title.isEmpty())
          document->Title = pages.Title;
        for (TDisplayPage& p : pages.Pages)
          document->Pages.push_back(std::move(p));
        delivered = true;
      } else {
        delivered = host.RunDrawReport(report, preview);
      }
      if (delivered)
        ClearPrintModified(Views);
    }
  } catch (...) {
    reset();
    throw;
  }
  reset();
}
