#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

struct TSystemFacts;

namespace str::systeminfo {
inline constexpr TStringEntry Caption{0, "System Info"};
inline constexpr TStringEntry SQLite{0, "SQLite Database Engine"};
inline constexpr TStringEntry SQLiteRequired{0, "SQLite 3.27 or later is required to run this software."};
inline constexpr TStringEntry Tls{0, "Secure connections (TLS)"};
inline constexpr TStringEntry TlsRequired{
    0, "Secure connections are required to send mail and to exchange data with the online platform."};
inline constexpr TStringEntry InstalledVersion{0, "Installed version"};
inline constexpr TStringEntry MoreInformation{0,
                                              "Double click here to visit the website for more information."};
}  // namespace str::systeminfo

// One line of the system-information tree. Pictures: 0 sufficient, 1 link, 2 insufficient.
struct TInfoNode {
  enum { imSufficient = 0, imLink = 1, imInsufficient = 2, imNone = -1 };
  QString Text;
  int Image = imNone;
  bool Bold = false;
  bool Expanded = false;
  int Faq = 0;  // the FAQ page a double click opens; 0 none
  std::vector<TInfoNode> Children;
};

struct TSystemInfoTree {
  std::vector<TInfoNode> Nodes;
  bool Sufficient = false;  // every top node is
};

// The two facts that matter to the user: the database engine (3.27 or later, for the
// compacting copy) and secure connections in the transfer library.
TSystemInfoTree BuildSystemInfoTree(const TSystemFacts& facts);
// True for a version "a.b.c" of at least 3.27.
bool SQLiteVersionSufficient(const QString& version);
// The maker's FAQ page of a number, over https.
QString FaqUrl(int faq);
