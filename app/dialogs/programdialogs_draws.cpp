#include "app/dialogs/programdialogs.h"

#include "app/dialogs/programsetupdialogs.h"
#include "app/icons/smallimages.h"
#include "app/session/mainsession.h"
#include "controls/drawviewset.h"
#include "controls/htmlhelp.h"
#include "controls/imagelist.h"
#include "controls/korveldraw.h"
#include "controls/htmlhelp.h"
#include "draws/drawsimulation.h"
#include "draws/gui/frmautoaccept.h"
#include "draws/gui/frmautoloot.h"
#include "draws/gui/frmmakedrawqor.h"
#include "draws/gui/frmmakedrawqualifiers.h"
#include "foundation/commandguard.h"
#include "draws/gui/frmautoseed.h"
#include "draws/gui/frmcalculation.h"
#include "draws/gui/frmdrawlayout.h"
#include "draws/gui/frmdrawproperties.h"
#include "draws/gui/frmdrawwizard.h"
#include "draws/gui/frmmakealldraws.h"
#include "draws/gui/frmmakeswissladder.h"
#include "draws/gui/frmselectentry.h"
#include "model/kernel/itemlist.h"
#include "draws/makedrawssettingsform.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "scheduling/courtusagetotals.h"
#include "scheduling/gui/frmmatchnumbers.h"
#include "storage/dm.h"

namespace {

// The window's small pictures as an image list, for the status pictures of the draw tools.
const TImageList& DrawToolImages() {
  static const TImageList images = [] {
    TImageList list;
    for (int32_t i = 0; i < 320; ++i)
      list.Add(smallimages::Image(i));
    return list;
  }();
  return images;
}

// The draw-format dialog of the set-up dialogs, as the make-draws settings open it.
class TSetupDrawFormatEditor final : public IDrawFormatEditor {
 public:
  explicit TSetupDrawFormatEditor(ISetupDialogs& dialogs) : FDialogs(dialogs) {}
  bool Edit(TDrawFormat* format) override { return FDialogs.EditDrawFormat(format); }

 private:
  ISetupDialogs& FDialogs;
};

}  // namespace

int32_t TournamentCapacity(TTournament& tournament) {
  TCourtUsageTotals totals;
  totals.SetTournament(&tournament);
  return totals.Capacity;
}

void TProgramDialogs::ShowAutoAccept(TEvent* event) {
  TfrmAutoAccept dialog(FSession->Tournament(), *Program().Random, *FUI, FOwner);
  dialog.SetEvent(event);
  Run(dialog);
}

void TProgramDialogs::ShowAutoSeed(TEvent* event, TStage* stage) {
  TfrmAutoSeed dialog(FSession->Tournament(), *Program().Random, *FUI, &FSession->DM().Settings(), FOwner);
  dialog.SetEvent(event);
  dialog.SetStage(stage);
  Run(dialog);
}

void TProgramDialogs::ShowMakeAllDraws() {
  TTournament& tournament = FSession->Tournament();
  TProgramSetupDialogs setupDialogs(tournament, FSession->DM(), *FUI, FOwner, RunDialog);
  TSetupDrawFormatEditor formatEditor(setupDialogs);
  IDrawFormatEditor* editor = setupDialogs.Has(TSetupDialog::DrawFormatProperties) ? &formatEditor : nullptr;
  TfrmMakeAllDraws dialog(tournament, FSession->DM(), *Program().Random, *FUI, TournamentCapacity(tournament),
                          editor, &FSession->DM().Settings(), &DrawToolImages(), FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowCalculation() {
  TTournament& tournament = FSession->Tournament();
  TfrmCalculation dialog(tournament, FSession->DM(), FSession->Configuration(), *FUI,
                         TournamentCapacity(tournament), &DrawToolImages(), FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowMatchNumbers() {
  TfrmMatchNumbers dialog(FSession->Tournament(), *Program().Clock, *FUI, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowMakeSwissLadder(TDraw* draw, int32_t round) {
  if (!draw)
    return;
  TfrmMakeSwissLadder dialog(FSession->Tournament(), *Program().Random, *FUI, FOwner);
  dialog.SetDraw(draw);
  dialog.SetRound(round);
  Run(dialog);
}

void TProgramDialogs::ShowDrawLayout() {
  TDrawViewSet* views = FDrawViews;
  // Every view showing a changed draw takes its columns, header and footer.
  const auto drawChanged = [views](TDraw* draw) {
    if (!views)
      return;
    for (TKorvelDraw* view : views->KorvelDraws(draw)) {
      view->DrawColumns.SetVisibleColumns(draw->Columns);
      view->SetHeaderType(draw->Header);
      view->FooterType = draw->Footer;
    }
  };
  TfrmDrawLayout dialog(FSession->Tournament(), *FUI, drawChanged, &DrawToolImages(), FOwner);
  Run(dialog);
}

std::optional<TSelectEntryChoice> TProgramDialogs::ShowSelectEntry(TMatch* position,
                                                                   const std::vector<TStageEntry*>& stageEntries,
                                                                   const std::vector<TStageEntry*>* allEntries,
                                                                   const std::vector<TLink*>& links) {
  const auto itemList = [](const auto& rows) {
    TItemList<std::remove_pointer_t<typename std::decay_t<decltype(rows)>::value_type>> list;
    for (auto* row : rows)
      list.Add(row);
    return list;
  };
  TfrmSelectEntry dialog(FSession->Tournament(), *FUI, &DrawToolImages(), FOwner);
  dialog.SetMatch(position);
  dialog.SetStageEntries(itemList(stageEntries));
  // A consolation position offers no entries from outside its stage.
  dialog.SetAllEntries(allEntries ? itemList(*allEntries) : TItemList<TStageEntry>{});
  const auto linkList = itemList(links);
  dialog.SetLinks(&linkList);
  if (Run(dialog) != QDialog::Accepted)
    return std::nullopt;
  const TSelectEntryForm& form = dialog.Form();
  return TSelectEntryChoice{form.Entry, form.Link, form.ByeSelected, form.SwitchPlayer12};
}

void TProgramDialogs::ShowDrawWizard(TEvent* event) {
  if (!event)
    return;
  TfrmDrawWizard dialog(FSession->Tournament(), *FUI, &FSession->DM(), FOwner);
  dialog.SetEvent(event);
  dialog.SetShowHelp([](int32_t context) { HTMLHelp().ShowContext(context); });
  Run(dialog);
}

TDrawPropertiesResult TProgramDialogs::ShowDrawProperties(TDraw* draw) {
  if (!draw)
    return {};
  TfrmDrawProperties dialog(FSession->Tournament(), *FUI, &FSession->DM(), FOwner);
  dialog.SetDraw(draw);
  const bool ok = Run(dialog) == QDialog::Accepted;
  const TDrawPropertiesForm& form = dialog.Form();
  return {ok, form.Applied, form.ConsolationChanged};
}

namespace {
// The draw wizards share the topic of their first page.
constexpr int32_t DrawWizardHelpContext = 4100;
void ShowDrawWizardHelp(int32_t context) {
  HTMLHelp().ShowContext(context);
}
}  // namespace

void TProgramDialogs::ShowAutoLoot(TStage* stage) {
  TfrmAutoLoot dialog(FSession->Tournament(), *Program().Random, *FUI, &FSession->DM().Settings(),
                      &DrawToolImages(), FOwner);
  dialog.SetPageHelp(ShowDrawWizardHelp);
  if (stage)
    dialog.SetStage(stage);
  Run(dialog);
}

void TProgramDialogs::ShowFederationDrawWizard(TStage* stage) {
  if (!stage)
    return;
  TfrmMakeDrawQOR dialog(FSession->Tournament(), *Program().Random, *FUI, &FSession->DM().Settings(), FOwner);
  dialog.SetHelp(ShowDrawWizardHelp, DrawWizardHelpContext);
  dialog.SetStage(stage);
  Run(dialog);
}

void TProgramDialogs::ShowMakeDrawQualifiers(TDraw* draw) {
  TfrmMakeDrawQualifiers dialog(FSession->Tournament(), *Program().Random, *FUI, &DrawToolImages(), FOwner);
  dialog.SetDraw(draw);
  Run(dialog);
}

void TProgramDialogs::RunDrawSimulation(TDraw* draw) {
  if (!draw)
    return;
  TAutoLootForm form(FSession->Tournament(), *Program().Random, *FUI, &FSession->DM().Settings());
  form.SetDraw(draw);
  const QString workbook = SimulationWorkbookName(FSession->DM().FileName(), QStringLiteral("-BWFDRAW.xlsx"));
  RunGuarded(*FUI, [&] { RunBWFSimulation(form, workbook, FSession->TournamentName()); });
}

void TProgramDialogs::RunFederationDrawSimulation(TStage* stage) {
  if (!stage)
    return;
  TMakeDrawQORForm form(FSession->Tournament(), *Program().Random, *FUI, &FSession->DM().Settings());
  form.SetStage(stage);
  const QString workbook = SimulationWorkbookName(FSession->DM().FileName(), QStringLiteral("-QORDRAW.xlsx"));
  const TBusyCursor busy(*FUI);
  RunGuarded(*FUI, [&] { RunQORSimulation(form, workbook, 8000); });
}
