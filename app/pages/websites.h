#pragma once

#include <QString>

class IUserInterface;

// The help menu's web addresses. Only a well-formed http or https address is opened: the
// tournament's web address is typed by the organiser and the officiating one comes from the
// installation's settings.

// The federation editions but one open the officiating site, the others "http://" + the
// tournament's web address.
QString HelpWebSiteAddress(int edition, const QString& officiatingSite, const QString& website);
// "http://" + the tournament's web address in every edition.
QString HelpWebsiteLogoAddress(const QString& website);
// Opens the address when it is a valid http or https address with a host; false otherwise.
bool OpenWebAddress(IUserInterface& ui, const QString& address);
