#include "reports/printdrawsqorform.h"

#include "foundation/displayformat.h"
#include "foundation/gui/displaylist.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "reports/drawprinter.h"
#include "reports/drawsectioncutter.h"
#include "reports/printdrawshost.h"
#include "reports/printdrawview.h"
#include "reports/reportdraw.h"
#include "reports/reportpicture.h"

#include <algorithm>
#include <memory>

namespace {
void ReplaceFirst(QString& text, const QString& what, const QString& with) {
  const int at = text.indexOf(what);  // case-sensitive, as the captions are compared
  if (at >= 0)
    text.replace(at, what.size(), with);
}

}  // namespace

TPrintDrawsQORForm::TPrintDrawsQORForm(IPrintDrawsHost& host, IUserInterface& ui) : FHost(host), FUI(ui) {}

void TPrintDrawsQORForm::Create() {
  const std::vector<TDateTime> days = FHost.TournamentDays();
  std::vector<QString> texts;
  for (TDateTime d : days)
    texts.push_back(FormatShortDayName(d) + u' ' + FHost.DayText(d));
  Days.Fill(days, texts);
  FillDrawList();
  LoadOptions();
}

QString TPrintDrawsQORForm::ListCaption(const IPrintDrawView& view) {
  const TDraw* d = view.Draw();
  QString text = d ? d->Name : QString();
  const int ed = Edition();
  const QString mainDraw = LoadStr(str::printdrawsqor::MainDraw);
  if (view.DrawSubType() == vdConsolation) {
    text += LoadStr(str::printdrawsqor::Consolation);
    if (ed == edDEZURA || ed == edMVJX || ed == edZIVOVA || ed == edRURODE)
      ReplaceFirst(text, mainDraw, QString());
  }
  if (ed == edMVJX || ed == edRUREDI)
    ReplaceFirst(text, LoadStr(str::printdrawsqor::Consolation), LoadStr(str::printdrawsqor::BonusDraw));
  switch (view.DrawSubType()) {
    case vdPlate5_8:
      ReplaceFirst(text, mainDraw, LoadStr(str::printdrawsqor::Plate5_8));
      break;
    case vdPlate17_32:
      ReplaceFirst(text, mainDraw, LoadStr(str::printdrawsqor::Plate17_32));
      break;
    case vdPlate33_36:
      ReplaceFirst(text, mainDraw, LoadStr(str::printdrawsqor::Plate33_36));
      break;
    case vdPlate37_48:
      ReplaceFirst(text, mainDraw, LoadStr(str::printdrawsqor::Plate37_48));
      break;
    case vdPlate49_64:
      ReplaceFirst(text, mainDraw, LoadStr(str::printdrawsqor::Plate49_64));
      break;
    default:
      break;
  }
  return text;
}

void TPrintDrawsQORForm::FillDrawList() {
  Rows.clear();
  for (IPrintDrawView* v : FHost.Views()) {
    TRow row;
    row.View = v;
    row.Event = v->Draw() && v->Draw()->Event() ? v->Draw()->Event()->Name : QString();
    row.Draw = ListCaption(*v);
    Rows.push_back(row);
  }
}

void TPrintDrawsQORForm::LoadOptions() {
  DrawNationalLogo = FHost.GetSettingMemoFirstLine(QStringLiteral("DrawNationalLogo")).left(MaxTextLength);
  Website = FHost.GetSettingMemoFirstLine(QStringLiteral("Website")).left(MaxTextLength);
  Days.Select(FHost.GetSettingInteger(QStringLiteral("PrintSchedulesMatches"), 0));
}

void TPrintDrawsQORForm::SaveOptions() {
  FHost.SetSettingMemoText(QStringLiteral("DrawNationalLogo"), DrawNationalLogo);
  FHost.SetSettingMemoText(QStringLiteral("Website"), Website);
  if (Days.ItemIndex >= 0)
    FHost.SetSettingInteger(QStringLiteral("PrintSchedulesMatches"), Days.ItemIndex);
}

void TPrintDrawsQORForm::TickOnly(IPrintDrawView* view) {
  for (TRow& r : Rows)
    r.Checked = r.View == view;
}

void TPrintDrawsQORForm::CheckAll(bool checked) {
  for (TRow& r : Rows)
    r.Checked = checked;
}

void TPrintDrawsQORForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::printdrawsqor::LogoFilter);
  choice.ConfirmOverwrite = false;
  if (ReportPictureFileExists(DrawNationalLogo))
    choice.FileName = DrawNationalLogo;
  const QString chosen = FUI.ChooseOpenFile(choice);
  if (!chosen.isEmpty())
    DrawNationalLogo = chosen.left(MaxTextLength);
}

void TPrintDrawsQORForm::PrepareView(IPrintDrawView& view) const {
  TViewPrintFields f = view.PrintFields();
  f.PrintColor = false;
  f.PrintOfficials = ShowOfficials;
  view.SetPrintFields(f);
  Days.Apply(view);
}

bool TPrintDrawsQORForm::Run(bool preview) {
  const bool ticked =
      std::any_of(Rows.begin(), Rows.end(), [](const TRow& row) { return row.Checked && row.View->Draw(); });
  if (!ticked) {
    FUI.ShowMessage(TMessageKind::Information,
                    LoadStr(Rows.empty() ? str::printdraws::NoDraws : str::printdraws::NotTicked));
    return false;
  }
  ButtonsEnabled = false;
  struct TEnable {
    bool& flag;
    ~TEnable() { flag = true; }
  } enable{ButtonsEnabled};
  std::vector<IPrintDrawView*> sectioned, scaled;
  for (const TRow& row : Rows) {
    if (!row.Checked || !row.View->Draw())
      continue;
    TDraw* d = row.View->Draw();
    if (TTournament* t = d->Tournament()) {
      t->DrawNationalLogo = DrawNationalLogo;
      t->TournamentWebsite = Website;
    }
    const int ed = Edition();
    if ((ed == edRERUD || ed == edDEZURA || ed == edMVJX) && d->LastDirectAcceptance.isEmpty())
      FHost.ShowDrawFooterProperties(d);
    PrepareView(*row.View);
    // A view the federation layout cuts into nothing prints scaled rather than not at all.
    if (CanPrintInSectionsQOR(*d) && !CutIntoSectionsQOR(*row.View).empty())
      sectioned.push_back(row.View);
    else
      scaled.push_back(row.View);
  }
  if (!sectioned.empty())
    PrintSections(sectioned, preview, nullptr);
  if (!scaled.empty()) {
    if (preview)
      PreviewScaled(scaled.front());
    else
      PrintScaled(scaled, nullptr);
  }
  return true;
}

void TPrintDrawsQORForm::PrintSections(const std::vector<IPrintDrawView*>& Views, bool Preview,
                                       TDisplayList* Document) {
  PrintSectionRun(
      FHost, Views,
      [this](IPrintDrawView& v) {
        PrepareView(v);
        return CutIntoSectionsQOR(v);
      },
      Preview, Document);
}

void TPrintDrawsQORForm::PrintScaled(std::vector<IPrintDrawView*>& Views, TDisplayList* Document) {
  // The views of one event and stage always print together here.
  PrintScaledJobs(FHost, Views, true, Document);
}

void TPrintDrawsQORForm::PreviewScaled(IPrintDrawView* view) {
  PageSetupView(FHost, view);
}
