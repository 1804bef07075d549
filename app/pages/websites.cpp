#include "app/pages/websites.h"

#include "foundation/programcontext.h"
#include "foundation/userinterface.h"

#include <QUrl>

QString HelpWebSiteAddress(int edition, const QString& officiatingSite, const QString& website) {
  if (edition == edRERUD || edition == edDEZURA || edition == edRUREDI || edition == edZIVOVA ||
      edition == edRURODE)
    return officiatingSite.trimmed();
  return HelpWebsiteLogoAddress(website);
}

QString HelpWebsiteLogoAddress(const QString& website) {
  return QStringLiteral("http://") + website.trimmed();
}

bool OpenWebAddress(IUserInterface& ui, const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
    return false;
  return ui.OpenUrl(url.toString());
}
