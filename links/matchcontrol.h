#pragma once

#include <QString>
#include <cstdint>

class TConfiguration;
class TCourt;
class TJXMCBase;
class TJXMCXml;
class TMatch;
class TSettings;
class TTournament;
class TXMLNode;

// What the match-control link asks of the main window.
class IMatchControlWindow {
 public:
  virtual ~IMatchControlWindow() = default;
  // Frees every court holding the match (and tells the court controller).
  virtual void MatchOffCourt(TMatch* match) = 0;
  // Puts the match on the court without the desk's questions.
  virtual void MatchToCourt(TMatch* match, TCourt* court) = 0;
  // Clears the court without asking.
  virtual void FreeCourt(TCourt* court) = 0;
  virtual void UpdateWeightScreen() = 0;
  // A line of the day's log.
  virtual void WriteLog(const QString& line) = 0;
};

// What the planner does with the match-control program's requests: answers "SENDTOURNAMENTINFO"
// with a snapshot of the whole tournament, applies the updates it sends ("SENDUPDATE", queued
// and applied on the main thread), stores new warnings and payments ("ADDRECORD") and answers
// "PING" and "LOGIN". The snapshot and the stored records are made on the main thread too: the
// connection's thread hands them over and waits, so nothing reads the model while it changes.
//
// A record that names an id the tournament does not hold is skipped with a line in the day's
// log. A warning or payment that "ADDRECORD" sends with the id of a stored one updates that one;
// with 0 or an unknown id it becomes a new row, returned with the GUID it was sent with.
class TMatchControl {
 public:
  // The organizations that forward links only in round robins after an update.
  static bool ForwardsOnlyRoundRobins(int32_t organization);

  TMatchControl(TTournament& tournament, const TConfiguration& configuration);
  TMatchControl(const TMatchControl&) = delete;
  TMatchControl& operator=(const TMatchControl&) = delete;

  // Installs the receive handler and the update routine on the link.
  void Connect(TJXMCBase& link);
  // The open file's settings ("UniCode"); none while no file is open.
  void SetSettings(TSettings* settings) { FSettings = settings; }
  IMatchControlWindow* Window = nullptr;

  // The receive handler; on the connection's thread.
  void ReceiveData(TJXMCBase& link, const QString& action, TJXMCXml& request, TJXMCXml& reply);
  // Main thread.
  void WriteMCTournament(TXMLNode* tournament, TJXMCXml& reply) const;
  void ProcessMCUpdate(TJXMCXml& update);
  void ApplyMCWarningsAndPayments(TXMLNode* tournament, TJXMCXml& request, TJXMCXml& reply);

 private:
  void WriteSettings(TXMLNode* node, TJXMCXml& reply) const;
  void WriteMatches(TXMLNode* node, TJXMCXml& reply) const;
  void UpdateMatches(TJXMCXml& update, TXMLNode* group);
  void UpdateCourts(TJXMCXml& update, TXMLNode* group);
  void UpdatePlayers(TJXMCXml& update, TXMLNode* group);
  void UpdateWarnings(TJXMCXml& update, TXMLNode* group);
  void ForwardLinks(TMatch& match);
  void Skip(const QString& kind, int32_t id) const;

  TTournament& FTournament;
  const TConfiguration& FConfiguration;
  TSettings* FSettings = nullptr;
};
