#pragma once

#include <QString>

// The copies of requests and replies that the hidden "SaveFiles" switches ask for. They go to a
// folder of this user only (0700, files 0600), never to a fixed drive, and with the secrets a
// document may carry blanked: the item "Password" and the settings 411 (the online-results
// password) and 15004 to 15008 (the payment accounts and keys).
QString BlankDocumentSecrets(const QString& document);
// This user's folder for the copies: "diagnostics" in the program's local data folder.
QString DiagnosticFolder();
// Writes the blanked document as the file name's last part into the folder; false when it could
// not be written (callers go on regardless).
bool SaveDiagnosticCopy(const QString& folder, const QString& name, const QString& document);
