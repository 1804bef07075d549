#pragma once

#include "federation/fileupload.h"

#include <QString>
#include <QStringList>
#include <memory>

class IUserInterface;
class QTemporaryDir;
class SecretStore;
class TTournament;

// The per-tournament settings the association's workbook names.
struct TLTAResultsSettings {
  QString Director;
  QString TournamentNr;
  QString DirectorEmail;
};

// The association's FTPS account, from the ini file's section LTA: "UploadHost", "UploadPort",
// "UploadUser" and "UploadCAFile" (a certificate trusted besides the system's); the password is
// the secret "LTA/Upload/<user>". Nothing is built in.
TFileUpload LTAUploadTarget(const QString& iniFileName, SecretStore& secrets);
QString LTAPasswordKey(const QString& userName);

// The association's results workbook ("Results" and "Offences") without its window: the checks
// listed for the user, the workbook built once into a private temporary file, then saved or
// uploaded from there.
class TLTAResultsForm {
 public:
  TLTAResultsForm(const TTournament& tournament, IUserInterface& ui, TLTAResultsSettings settings);
  ~TLTAResultsForm();

  // The findings of the checks, in order; none blocks anything.
  QStringList Log;
  // Runs the checks and builds the workbook; Save and Upload work once this returned true.
  bool Show();
  bool Built() const { return !FWorkbookFile.isEmpty(); }

  // The tournament name with everything but letters, digits and spaces removed.
  QString DefaultFileName() const;
  // DefaultFileName, "_", the trimmed tournament number and ".xlsx".
  QString RemoteName() const;
  // Copies the built workbook to fileName; false (the error shown) when that failed.
  bool Save(const QString& fileName);
  // Sends the workbook to the association's folder "ASoR" and tells the outcome. A failure
  // before the server took the login is shown with its own text.
  void Upload(TFileUpload target);

  // Writes the two sheets to a new workbook file.
  void WriteWorkbook(const QString& fileName) const;

 private:
  void Check();

  const TTournament& FTournament;
  IUserInterface& FUI;
  TLTAResultsSettings FSettings;
  std::unique_ptr<QTemporaryDir> FFolder;
  QString FWorkbookFile;
};
