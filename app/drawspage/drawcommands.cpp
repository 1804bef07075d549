#include "app/drawspage/drawcommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "controls/korveldraw.h"
#include "foundation/programcontext.h"
#include "reports/engine/previewexports.h"

void RegisterDrawCommands(TMainCommands& commands, TMainSession& session,
                          std::function<TKorvelDraw*()> activeView) {
  IDialogFactory& dialogs = session.Dialogs();
  IMainView& view = session.View();
  const auto active = [activeView] { return activeView ? activeView() : nullptr; };

  commands.Register(
      QStringLiteral("DrawClear"),
      [&dialogs, &view, active] {
        dialogs.ShowDrawClear();
        if (active())
          view.Refresh(TViewRefresh::RepaintDraws);
      },
      TDialog::DrawClear);
  // Both open on the active view's draw; the menu's command leaves the views as they are.
  const auto links = [&dialogs, &view, active](bool refresh) {
    TKorvelDraw* shown = active();
    dialogs.ShowLinks(shown ? shown->Draw() : nullptr);
    if (!refresh)
      return;
    view.Refresh(TViewRefresh::ShowEntries);
    if (shown)
      view.Refresh(TViewRefresh::RepaintDraws);
  };
  commands.Register(
      QStringLiteral("DrawLinks"), [links] { links(true); }, TDialog::Links);
  commands.Register(
      QStringLiteral("DrawLinksThis"), [links] { links(false); }, TDialog::Links);
  commands.Register(
      QStringLiteral("DrawExcludePlayers"),
      [&dialogs, &view] {
        dialogs.ShowEntryExclude();
        view.Refresh(TViewRefresh::ShowEntries);
      },
      TDialog::EntryExclude);

  // The federation's print has no workbook or text exports in its preview.
  commands.Register(
      QStringLiteral("DrawPrintQOR"),
      [&dialogs] {
        DisablePreviewExports();
        try {
          dialogs.ShowPrintDrawsQOR(nullptr);
        } catch (...) {
          EnablePreviewExports();
          throw;
        }
        EnablePreviewExports();
      },
      TDialog::PrintDrawsQOR);
  const bool federation = IsFederationEdition();
  commands.Register(
      QStringLiteral("DrawPrintThis"),
      [&dialogs, active, federation] {
        TKorvelDraw* shown = active();
        if (!shown)
          return;
        if (federation)
          dialogs.ShowPrintDrawsQOR(shown);
        else
          dialogs.ShowPrintDraws(shown);
      },
      federation ? TDialog::PrintDrawsQOR : TDialog::PrintDraws);
}
