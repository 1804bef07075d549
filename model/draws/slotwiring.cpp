#include "model/draws/slotwiring.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {
enum class TMark : uint8_t { Unseen, OnPath, Done };

struct TNode {
  std::vector<int32_t> Next;  // the nodes this slot feeds
  TMark Mark = TMark::Unseen;
  int32_t Depth = 0;  // the longest chain that starts here, once Done
};
}  // namespace

TWiringCheck CheckSlotWiring(const std::vector<TSlotWiring>& wiring) {
  std::unordered_map<int32_t, int32_t> index;  // planning -> the slot whose wiring stands
  index.reserve(wiring.size());
  for (size_t i = 0; i < wiring.size(); ++i)
    if (wiring[i].Planning != 0)
      index[wiring[i].Planning] = int32_t(i);

  std::vector<TNode> nodes(wiring.size());
  auto node = [&](int32_t planning) -> int32_t {
    if (planning == 0)
      return -1;
    const auto it = index.find(planning);
    return it == index.end() ? -1 : it->second;
  };
  for (const auto& [planning, i] : index) {
    const TSlotWiring& slot = wiring[size_t(i)];
    for (int32_t source : {slot.Source1, slot.Source2})
      if (const int32_t from = node(source); from >= 0)
        nodes[size_t(from)].Next.push_back(i);
    for (int32_t target : {slot.WinnerTo, slot.LoserTo})
      if (const int32_t to = node(target); to >= 0)
        nodes[size_t(i)].Next.push_back(to);
  }

  // Depth-first from every slot with an explicit stack: a node met again while it is still on
  // the path closes a loop. A finished node knows the longest chain that starts at it.
  std::vector<std::pair<int32_t, size_t>> path;  // node and the index of its next edge to follow
  for (const auto& [planning, start] : index) {
    if (nodes[size_t(start)].Mark != TMark::Unseen)
      continue;
    nodes[size_t(start)].Mark = TMark::OnPath;
    path.emplace_back(start, 0);
    while (!path.empty()) {
      const int32_t current = path.back().first;
      TNode& n = nodes[size_t(current)];
      if (path.back().second < n.Next.size()) {
        const int32_t next = n.Next[path.back().second++];
        TNode& m = nodes[size_t(next)];
        if (m.Mark == TMark::OnPath)
          return {TWiringFault::Loop, wiring[size_t(next)].Planning};
        if (m.Mark == TMark::Unseen) {
          m.Mark = TMark::OnPath;
          path.emplace_back(next, 0);
        } else {
          n.Depth = std::max(n.Depth, m.Depth + 1);
        }
        continue;
      }
      n.Mark = TMark::Done;
      if (n.Depth + 1 > MaxSlotChain)
        return {TWiringFault::TooDeep, wiring[size_t(current)].Planning};
      path.pop_back();
      if (!path.empty()) {
        TNode& parent = nodes[size_t(path.back().first)];
        parent.Depth = std::max(parent.Depth, n.Depth + 1);
      }
    }
  }
  return {};
}
