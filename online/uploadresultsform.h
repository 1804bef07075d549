#pragma once

#include "online/onlinedesk.h"

#include <QString>
#include <functional>
#include <vector>

class IPublishSettings;
class ISyncTransport;
class IUserInterface;
class TTournament;

// One line of the results submission's report.
struct TReportLine {
  bool Error = false;
  QString Text;
  bool operator==(const TReportLine&) const = default;
};

// What blocks the submission of the results to the platform, line by line; the upload is
// offered only when nothing blocks.
struct TResultsReport {
  std::vector<TReportLine> Lines;
  bool UploadEnabled = false;
};
TResultsReport ResultsSubmissionReport(TTournament& tournament);

// "Submit Results": the report, and the submission with status 101 followed by the backup.
class TUploadResultsForm {
 public:
  struct TServices : TOnlineDesk {
    std::function<bool()> UploadBackup;
  };
  explicit TUploadResultsForm(TServices services);
  void FormShow();
  // True when the platform took the results.
  bool UploadResults();
  TResultsReport Report;

 private:
  TServices S;
};
