// A notification with any number of subscribers, each of which ends with its owner.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace recollect {

/// Subscribers are called in order, on a snapshot: a handler may subscribe, unsubscribe, or destroy
/// the signal itself.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  /// Subscribing twice gives two entries.
  void Subscribe(const Referable& owner, Handler handler) {
    auto entries = LiveEntries();
    entries->push_back({owner, std::move(handler)});
    entries_ = std::move(entries);
  }

  template <class Owner, class Result, class Class, class... Params>
  requires std::derived_from<Owner, Class>
  void Subscribe(Owner& owner, Result (Class::*method)(Params...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  /// Removes the owner's latest entry, if it has one.
  void Unsubscribe(const Referable& owner) {
    auto entries = LiveEntries();
    for (auto entry = entries->end(); entry != entries->begin();) {
      if ((--entry)->owner != &owner) continue;
      entries->erase(entry);
      break;
    }
    entries_ = std::move(entries);
  }

  bool HasSubscribers() const { return entries_ && !LiveEntries()->empty(); }

  void Raise(Args... args) const {
    const auto snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.owner) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    Ref<const Referable> owner;
    Handler handler;
  };

  std::shared_ptr<std::vector<Entry>> LiveEntries() const {
    auto live = std::make_shared<std::vector<Entry>>();
    if (!entries_) return live;
    for (const Entry& entry : *entries_) {
      if (entry.owner) live->push_back(entry);
    }
    return live;
  }

  std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace recollect
