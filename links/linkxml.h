#pragma once

#include "foundation/korvelxml.h"

#include <QString>
#include <cstdint>

class TXMLNode;

// The envelope every live-link message shares: the root KORVELXML (VERSION 1.0), a Header
// group with the protocol version, and an Action group that starts with the action's ID.
// The groups are looked up in the tree on each use rather than remembered, so clearing or a
// failed load can never leave a dangling reference. Names and IDs compare ignoring A-Z case.
class TLinkXml : public TKorvelXml {
 public:
  // Number format of every link document: a point as decimal separator, no grouping.
  static constexpr int LinkLocale = 1033;
  // Elements and attributes a received document may hold. A controller's whole court list
  // with every point of every court runs to some hundred thousand; the tree of this many
  // costs about a hundred MB, however small the elements a hostile peer sends.
  static constexpr qsizetype MaxNodes = 1000000;

  TLinkXml();  // empty, to be loaded from received text, at most MaxNodes of it
  explicit TLinkXml(const QString& action);

  TXMLNode* Root() const;      // the first top-level KORVELXML element, or nullptr
  TXMLNode* Header() const;    // nullptr when absent
  TXMLNode* Action() const;    // nullptr when absent
  QString ActionName() const;  // the Action group's ID item; empty without one

  // One item in the Action group; a String item with empty text is left out.
  void AddActionData(const QString& id, const QString& value);
  void AddActionData(const QString& id, int32_t value);
  void AddActionData(const QString& id, bool value);
  void AddActionData(const QString& id, const char* value) = delete;  // would pick the Bool form

  // "Action" (left out when empty), "Result" and "Message" (left out when empty); each raises
  // "No Action Node" without an Action group.
  void AddActionResult(const QString& action, int32_t result);
  void AddActionResult(const QString& action, int32_t result, const QString& message);
  void AddActionResultCode(int32_t code);

  // Replaces whatever Peer group the sender put into Header by the socket's own address and
  // port, so a handler can trust it; nothing happens without a Header group.
  void SetPeer(const QString& ip, int32_t port);

 protected:
  void DocumentLoaded() override;
  // The Action group, or "No Action Node".
  TXMLNode* RequireAction() const;
  // Root, Header with Version Hi 1 / Lo 1, Action with its ID; returns the Action group.
  TXMLNode* BuildEnvelope(const QString& action);
};

// A reply counts as success when it is not empty, has an Action group whose ID is exactly
// "REPLY" (letter case counts) and whose Result is 1.
bool IsLinkReplySuccess(const TLinkXml& reply);
